#!/usr/bin/env bash
# interleaved.sh BENCH: the whole benchmark binary, every benchmark twice in a random order, briefly. It must end 0,
# with no benchmark skipped, no error logged, every frame that draws drawing something and every ratio measured.
set -uo pipefail
bench=$1
output=$("$bench" --benchmark_enable_random_interleaving=true --benchmark_repetitions=2 --benchmark_min_time=0.001 \
    --benchmark_report_aggregates_only=false 2>&1)
status=$?
echo "$output"
((status == 0)) || { echo "FAIL: exited $status"; exit 1; }
if grep -E "ERROR OCCURRED|^error:|^warn" <<<"$output"; then
    echo "FAIL: a benchmark was skipped or logged an error"
    exit 1
fi
if grep -E "draw_calls=0( |$)" <<<"$output" | grep -vE "_(stddev|cv) "; then
    echo "FAIL: a frame drew nothing"
    exit 1
fi
if grep -E "(^| )ratio=0( |$)" <<<"$output" | grep -vE "_(stddev|cv) "; then
    echo "FAIL: a ratio was measured against nothing"
    exit 1
fi
echo "ok: every benchmark ran in any order"
