#!/usr/bin/env bash
# end_on_signal.sh DRIVER GAME: SIGTERM and SIGINT end a driver's run in the middle of a long command, and the game's
# window, within a few seconds and cleanly: the driver says where it stopped and leaves no scratch folder behind, the
# game exits 0. The window needs a display; without one only the driver is tried.
set -uo pipefail
# Job control, so that the runs in the background take SIGINT as a foreground process does instead of ignoring it.
set -m
driver=$1 game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait SampleTitle\nrun 1000000\n' >"$work/long.play"

# Sends the signal once the process has had the time to start, and waits up to 20 s for it to end.
ended() {
    local pid=$1 signal=$2
    sleep 3
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: it ended before the signal"; return 1; }
    kill -"$signal" "$pid"
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "FAIL: still running 20 s after SIG$signal"
    kill -KILL "$pid"
    return 1
}

status=0
for signal in TERM INT; do
    mkdir -p "$work/tmp-$signal"
    TMPDIR="$work/tmp-$signal" "$driver" --sample "$work/long.play" >"$work/out-$signal" 2>&1 &
    pid=$!
    ended "$pid" "$signal" || status=1
    wait "$pid"
    cat "$work/out-$signal"
    grep -q "long.play:2: stopped" "$work/out-$signal" || { echo "FAIL: the driver did not say it stopped"; status=1; }
    [[ -z $(ls -A "$work/tmp-$signal") ]] || { echo "FAIL: the driver left $(ls "$work/tmp-$signal")"; status=1; }

    [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || continue
    env -u SDL_VIDEODRIVER "$game" --sample --state "$work/state-$signal" >"$work/game-$signal" 2>&1 &
    pid=$!
    ended "$pid" "$signal" || status=1
    wait "$pid"
    code=$?
    cat "$work/game-$signal"
    ((code == 0)) || { echo "FAIL: the game exited $code on SIG$signal"; status=1; }
done
((status == 0)) && echo "ok: ended on both signals"
exit $status
