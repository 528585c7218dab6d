#!/usr/bin/env bash
# damaged_storage.sh DRIVER JOURNEYS: damages the player's files in the ways a phone does and checks that the next
# start reaches the login. Kills the game at moments of its first start and of an update, and cuts short each file
# of the save folder in turn. Prints one line for each case and fails when any start does not recover.
set -uo pipefail
driver=$1 journeys=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

recovers() {  # recovers CASE STATE: the next start, with the same files, must reach the login
    local output
    if output=$("$driver" --state "$2" "$here/storage/start.play" 2>&1); then
        echo "recovered: $1"
    else
        echo "NOT RECOVERED: $1: $(grep -m1 -E '(^start|\.play:[0-9]+): ' <<<"$output")"
        failed=1
    fi
}

killed_at() {  # killed_at CASE SCRIPT SECONDS: starts afresh, kills the game after SECONDS of real time
    local state=$work/$1
    rm -rf "$state"
    (timeout -s KILL "$3" "$driver" --state "$state" "$2" >/dev/null 2>&1) 2>/dev/null
    recovers "$1" "$state"
}

for seconds in 0.3 0.6 1 2 3 4; do killed_at "killed ${seconds}s into the first start" "$journeys/login_first_start.play" $seconds; done
for seconds in 1 2 3 5; do killed_at "killed ${seconds}s into an update" "$here/storage/update.play" $seconds; done

# A save folder that has seen a whole first start, then each of its files cut to half, and to nothing.
full=$work/full
"$driver" --state "$full" "$journeys/login_first_start.play" >/dev/null 2>&1 || { echo "the first start failed"; exit 2; }
while IFS= read -r file; do
    for keep in half none; do
        state=$work/cut
        rm -rf "$state" && cp -a "$full" "$state"
        size=$(stat -c %s "$state/client/$file")
        truncate -s $([[ $keep == half ]] && echo $((size / 2)) || echo 0) "$state/client/$file"
        recovers "$file cut to $keep of $size bytes" "$state"
    done
done < <(cd "$full/client" && find . -type f | sed 's|^\./||' | sort)
exit $failed
