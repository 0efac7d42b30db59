#!/usr/bin/env bash
# Installs dependencies, builds and runs the whole test suite; prints the build and test times and the count of
# tests by outcome, one by one (ctest itself counts one entry per suite).
#
# The tests run under eatmydata when it is installed: the program still asks for every sync, but a test's files
# need not reach the disk, and waiting for them was most of a short test's time.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/install-deps.sh
deps=$(date +%s)
bash scripts/build.sh
built=$(date +%s)
export QT_QPA_PLATFORM=offscreen
results=build/test-results
rm -rf "$results"
nosync=()
command -v eatmydata >/dev/null 2>&1 && nosync=(eatmydata)
status=0
"${nosync[@]}" ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
end=$(date +%s)
# One gtest report per entry; a test counts once, as passed, failed or skipped.
if compgen -G "$results/*.xml" >/dev/null; then
  cat "$results"/*.xml | awk '
    /<testcase / {
      if (name != "") count()
      match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
      match($0, /classname="[^"]*"/); name = substr($0, RSTART + 11, RLENGTH - 12) "." name
      skipped = ($0 ~ /result="skipped"/); notrun = ($0 ~ /status="notrun"/); failed = 0
      next
    }
    /<failure / { failed = 1 }
    function count() {
      if (notrun) disabled++
      else if (failed) { failures++; failedNames = failedNames "\n  " name }
      else if (skipped) { skips++; skippedNames = skippedNames "\n  " name }
      else passed++
      name = ""
    }
    END {
      if (name != "") count()
      printf "tests: %d passed, %d failed, %d skipped, %d disabled%s%s\n", passed, failures, skips, disabled,
        (skips ? "\nskipped:" skippedNames : ""), (failures ? "\nfailed:" failedNames : "")
    }'
fi
echo "times: dependencies $((deps - start)) s, build $((built - deps)) s, tests $((end - built)) s, all $((end - start)) s"
exit "$status"
