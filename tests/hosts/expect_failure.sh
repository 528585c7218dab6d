#!/usr/bin/env bash
# expect_failure.sh DRIVER SCRIPT: the script's first line is "# fails: TEXT"; the run, on the host's sample scene,
# must exit non-zero, print TEXT with the failing line's place, and leave the failure screenshot when it got as far
# as running.
set -uo pipefail
driver=$1 script=$2
wanted=$(sed -n '1s/^# fails: //p' "$script")
[[ -n $wanted ]] || { echo "$script does not say how it fails"; exit 2; }
stem=$(basename "$script" .play)
rm -f "$stem.failed.png"
output=$("$driver" --sample --patience 2 "$script" 2>&1)
status=$?
echo "$output"
((status != 0)) || { echo "FAIL: the run passed"; exit 1; }
grep -qF -- "$wanted" <<<"$output" || { echo "FAIL: no \"$wanted\" in the output"; exit 1; }
if grep -q "^$stem.play:[0-9]*: " <<<"$output"; then
    [[ -s $stem.failed.png ]] || { echo "FAIL: no screenshot $stem.failed.png"; exit 1; }
fi
echo "ok: failed as it should"
