#!/usr/bin/env bash
# damaged_storage.sh DRIVER JOURNEYS [PART]: damages the player's files in the ways a phone does and checks that the next
# start recovers: it reaches the login, with the update in place where one was under way, and leaves no half-written
# file behind. Kills the game in each whole-file write of its first start and of an update, and at moments of an
# update's transfer, then cuts short each file of the save folder in turn; a cut kept account cannot be recovered, and
# the next start must say so. Runs in the folder that holds the update packages (updates/). Prints one line for each
# case and fails when any start does not recover. PART (first-start-writes, update-writes, timed-kills,
# first-start-cuts, update-cuts) runs one group of cases alone, so that the groups can run side by side.
set -uo pipefail
driver=$1 journeys=$2 part=${3:-all}
case $part in
    all | first-start-writes | update-writes | timed-kills | first-start-cuts | update-cuts) ;;
    *) echo "damaged_storage.sh: no part named $part" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
start=$here/storage/start.play
update=$here/storage/update.play
again=$here/storage/update_again.play
lost=$here/storage/account_lost.play
picture=20130603/ResourcesNew/bg_dynamic2.jpg

broken() {  # broken CASE WHY
    echo "NOT RECOVERED: $1: $2"
    failed=1
}

why() {  # why OUTPUT: the driver's line that says what failed, or its last line
    grep -m1 -E '(^start|\.play:[0-9]+|^brenmoor-drive): ' <<<"$1" || tail -n1 <<<"$1"
}

recovers() {  # recovers CASE STATE SCRIPT: the next start, with the same files, runs SCRIPT through
    local output leftovers downloads
    if ! output=$("$driver" --state "$2" "$3" 2>&1); then
        broken "$1" "$(why "$output")"
        return
    fi
    leftovers=$(find "$2/client" -name '*.unfinished-??????')
    [[ -z $leftovers ]] || { broken "$1" "a killed write's temporary is left: $leftovers"; return; }
    downloads=$(find "$2/client" -name addres.db)
    if [[ $3 == "$again" && $(sqlite3 "$downloads" "select count(*) from entries where name = '$picture'") != 1 ]]; then
        broken "$1" "the login shows the new version, but its picture is not among the downloads"
        return
    fi
    echo "recovered: $1"
}

killed_in_writes() {  # killed_in_writes CASE SCRIPT NEXT: kills SCRIPT from a fresh start in its 1st, 2nd, ... write
    local n output state=$work/killed
    for ((n = 1; ; n++)); do
        rm -rf "$state"
        output=$("$driver" --kill-at-write $n --state "$state" "$2" 2>&1) && break
        if ! grep -q 'killed in write' <<<"$output"; then
            broken "$1" "the run failed before write $n: $(why "$output")"
            return
        fi
        recovers "$1, $(grep -m1 -o 'write [0-9]*, of .*' <<<"$output" | sed "s|$state/client/||")" "$state" "$3"
    done
    ((n > 1)) || broken "$1" "the game wrote no file"
}

killed_at() {  # killed_at CASE SCRIPT SECONDS NEXT: starts afresh, kills the game after SECONDS of real time
    local state=$work/$1
    rm -rf "$state"
    # Waited for in the background, so that the shell does not report the kill.
    timeout -s KILL "$3" "$driver" --state "$state" "$2" >/dev/null 2>&1 &
    wait $! 2>/dev/null
    recovers "$1" "$state" "$4"
}

cut_each() {  # cut_each CASE SCRIPT NEXT: SCRIPT's save folder, then each of its files cut to half, and to nothing
    local full=$work/full state=$work/cut file keep size output next
    rm -rf "$full"
    output=$("$driver" --state "$full" "$2" 2>&1) || { broken "$1" "the run to damage failed: $(why "$output")"; return; }
    while IFS= read -r file; do
        for keep in half none; do
            rm -rf "$state" && cp -a "$full" "$state"
            size=$(stat -c %s "$state/client/$file")
            truncate -s $([[ $keep == half ]] && echo $((size / 2)) || echo 0) "$state/client/$file"
            next=$3
            [[ $file == account.* ]] && next=$lost
            recovers "$1: $file cut to $keep of $size bytes" "$state" "$next"
        done
    done < <(cd "$full/client" && find . -type f | sed 's|^\./||' | sort)
}

wanted() { [[ $part == all || $part == "$1" ]]; }

wanted first-start-writes && killed_in_writes "killed in a first start" "$journeys/login_first_start.play" "$start"
wanted update-writes && killed_in_writes "killed in an update" "$update" "$again"
if wanted timed-kills; then
    for seconds in 3 4 5 6; do killed_at "killed ${seconds}s into an update" "$update" $seconds "$again"; done
fi
wanted first-start-cuts && cut_each "after a first start" "$journeys/login_first_start.play" "$start"
wanted update-cuts && cut_each "after an update" "$update" "$again"
exit $failed
