#!/usr/bin/env bash
# Runs CI as the smallest machine CI may run on would: a fresh clone of a commit (default HEAD) in a temporary
# folder, pinned to two processors, with the compiler cache off, through .ci/run. Prints the build and test
# times (scripts/test.sh) and the whole run's time, and removes the clone afterwards.
# Usage: bash scripts/ci-small.sh [commit]
# DOZA_CI_CPUS names the processors (taskset's list, default the last two); DOZA_CI_KEEP=1 keeps the clone.
set -euo pipefail
cd "$(dirname "$0")/.."
commit="$(git rev-parse "${1:-HEAD}")"
last=$(($(nproc --all) - 1))
cpus="${DOZA_CI_CPUS:-$((last > 0 ? last - 1 : 0)),$last}"
work="$(mktemp -d)"
[ "${DOZA_CI_KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT
git clone -q --no-local . "$work/clone"
git -C "$work/clone" checkout -q "$commit"
echo "== ci-small: $commit on processors $cpus, compiler cache off, in $work/clone"
start=$(date +%s)
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 taskset -c "$cpus" bash .ci/run) 2>&1 | tee "$work/ci.log" || status=$?
end=$(date +%s)
grep -E '^(times|tests):' "$work/ci.log" || true
echo "== ci-small: exit $status, $((end - start)) s in all"
exit "$status"
