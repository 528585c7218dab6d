#!/usr/bin/env bash
# sanitized_case.sh PROGRAM ARGS...: runs one sanitized test process. Now and then the leak checker crashes in its own
# scan of a process that drew through the software GL driver, after every case in it passed ("LeakSanitizer has
# encountered a fatal error"). That is the checker failing, not the case, so the process runs once more; a leak that
# the checker finds, or any other failure, fails the case at once.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2; do
    "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    ((status != 0 && attempt == 1)) || exit "$status"
    grep -q "LeakSanitizer has encountered a fatal error" "$output" || exit "$status"
    grep -q "LeakSanitizer: detected memory leaks" "$output" && exit "$status"
    grep -q "^\[  PASSED  \]" "$output" || exit "$status"
    echo "== The leak checker crashed after the cases passed; running them once more."
done
