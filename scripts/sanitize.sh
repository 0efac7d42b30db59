#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan and runs it.
# Any report fails its test: ASan stops at the first error, UB aborts (-fno-sanitize-recover).
# Leak detection is off: Qt, fontconfig and the platform plugin keep memory until exit, so leak reports would
# be exit-time noise, not faults of the program. The build keeps its debug information, for the reports' lines.
# SANITIZE_JOBS sets build and test parallelism (default: the core count, at most 6).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cores=$(nproc)
jobs="${SANITIZE_JOBS:-$((cores < 6 ? cores : 6))}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
start=$(date +%s)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOZA_DEBUG_INFO=-g "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$jobs" --target doza_tests doza_resources
built=$(date +%s)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:print_summary=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:print_summary=1"
log=build-asan/sanitize.log
status=0
# The embedded browser's own library frees some of its objects with a mismatched size (every frame of the
# report lies inside it); its tests run with that one check off, everything else with all checks.
browser='^(WebMapPageTest|FrmMapCapturePageTest)(\.|$)'
ctest --test-dir build-asan --output-on-failure -j"$jobs" -E "$browser" >"$log" 2>&1 || status=$?
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -R "$browser" >>"$log" 2>&1 || status=$?
end=$(date +%s)
echo "== sanitize: build $((built - start)) s, tests $((end - built)) s (log: $log)"
grep -E '^[0-9]+% tests passed' "$log" || true
reports=$(grep -cE 'ERROR: AddressSanitizer|runtime error:' "$log" || true)
echo "sanitizer reports: $reports"
if [ "$status" -ne 0 ]; then
  sed -n '/The following tests FAILED:/,$p' "$log"
  echo "-- first report lines:"
  grep -E 'ERROR: AddressSanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$log" |
    sort | uniq -c | sort -rn | head -40
fi
exit "$status"
