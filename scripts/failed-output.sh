#!/usr/bin/env bash
# Prints what each failed test of a build folder's last CTest run said about its
# failure (gtest's failure lines, a time-out, a sanitizer report), a few lines each,
# so that the tail of a CI log says why a test failed, not only which.
#   scripts/failed-output.sh <build folder>
set -uo pipefail
folder=$1
log="$folder/Testing/Temporary/LastTest.log"
failed="$folder/Testing/Temporary/LastTestsFailed.log"
[ -f "$log" ] && [ -f "$failed" ] || exit 0
while IFS=: read -r _ name; do
  echo "---- $name"
  # The test's own output: from its "Output:" line to "<end of output>".
  awk -v name="$name" '
    $0 ~ "Testing: " && $NF == name { inside = 1; next }
    inside && /^<end of output>/ { exit }
    inside' "$log" |
    grep -E -A4 'Failure|FAILED|Expected|Which is|Value of|ERROR: |SUMMARY: |runtime error|Timeout|Segmentation|Aborted' |
    grep -v -E '^\[  FAILED  \] [0-9]+ test|^--$' | head -n 24
done <"$failed"
