#!/usr/bin/env bash
# monkey_steps.sh DRIVE: rough play over the sample scene writes each of its steps to --steps, one a line and in
# order, and a second run of the same seed takes the same road.
set -uo pipefail
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for run in first second; do
    echo 'monkey 40 5' | "$drive" --sample --steps "$folder/$run.log" - >"$folder/$run.out" 2>&1 ||
        { cat "$folder/$run.out"; echo "FAIL: the $run run failed"; exit 1; }
done
lines=$(wc -l <"$folder/first.log")
((lines == 40)) || { cat "$folder/first.log"; echo "FAIL: $lines steps written, not 40"; exit 1; }
for step in 1 40; do
    grep -q "^step $step of 40 (seed 5): " <(sed -n "${step}p" "$folder/first.log") ||
        { cat "$folder/first.log"; echo "FAIL: line $step is not step $step"; exit 1; }
done
cmp -s "$folder/first.log" "$folder/second.log" ||
    { diff "$folder/first.log" "$folder/second.log"; echo "FAIL: the same seed took another road"; exit 1; }
echo "ok: 40 steps written, the same on both runs"
