#!/usr/bin/env bash
# expect_refusal.sh TEXT COMMAND...: the command must exit non-zero with TEXT in one line of the standard error.
set -uo pipefail
wanted=$1
shift
errors=$("$@" 2>&1 >/dev/null)
status=$?
echo "$errors"
((status != 0)) || { echo "FAIL: it exited 0"; exit 1; }
grep -qF -- "$wanted" <<<"$errors" || { echo "FAIL: no \"$wanted\""; exit 1; }
echo "ok: refused as it should"
