#!/usr/bin/env bash
# Builds the benchmarks when needed, runs every one (or those named) and prints one table of their goals:
#   path | goal | wall | processor | met?
# Usage: bash scripts/bench.sh [--runs N] [--no-build] [bench_name ...]
# With several runs the table holds each ratio's median and, in brackets, its lowest and highest. Each run's
# output is kept in build/bench-logs/ (DOZA_BENCH_LOGS names another folder, so that several runs can go side by
# side). Not part of CI: the figures need a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=1
build=1
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --runs=*) runs="${1#--runs=}"; shift ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) names+=("$1"); shift ;;
  esac
done
if [ ${#names[@]} -eq 0 ]; then
  for f in bench/bench_*.cpp; do
    names+=("$(basename "$f" .cpp)")
  done
fi

if [ "$build" = 1 ]; then
  DOZA_BUILD_TARGETS="${names[*]}" bash scripts/build.sh >/dev/null
fi
for n in "${names[@]}"; do
  if [ ! -x "build/$n" ]; then
    echo "build/$n was not built (is libbenchmark-dev installed? bash scripts/install-deps.sh)" >&2
    exit 1
  fi
done

logs="${DOZA_BENCH_LOGS:-build/bench-logs}"
mkdir -p "$logs"
rows="$logs/ratios.tsv"
: >"$rows"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for r in $(seq 1 "$runs"); do
  for n in "${names[@]}"; do
    log="$logs/$n.$r.log"
    echo "run $r/$runs: $n" >&2
    if "build/$n" --benchmark_color=false >"$log" 2>"$logs/$n.$r.err"; then rc=0; else rc=$?; fi
    # Every ratio line: "ratio <what>: <w> wall, <p> processor (goal <g>)", or the older "ratio <what> = <w> (goal <g>)",
    # the form of the peak-memory lines ("… per 1,000 rows read, MB = <m>"), whose figure goes in the wall column.
    awk -v bench="$n" -v rc="$rc" -v logs="$logs" '
      function out(what, w, p, g) { printf "%s: %s\t%s\t%s\t%s\n", bench, what, g, w, p; found = 1 }
      { gsub(/\033\[[0-9;]*m/, "") }
      /^ratio / {
        line = substr($0, 7)
        if (match(line, /: [0-9.]+ wall, ([0-9.]+|-) processor \(goal [^)]*\)$/)) {
          what = substr(line, 1, RSTART - 1); rest = substr(line, RSTART + 2)
          split(rest, f, " "); g = rest; sub(/^.*\(goal /, "", g); sub(/\)$/, "", g)
          out(what, f[1], f[3], g)
        } else if (match(line, / = [0-9.]+ \(goal [^)]*\)$/)) {
          what = substr(line, 1, RSTART - 1); rest = substr(line, RSTART + 3)
          split(rest, f, " "); g = rest; sub(/^.*\(goal /, "", g); sub(/\)$/, "", g)
          out(what, f[1], "-", g)
        }
      }
      END { if (rc != 0) printf "%s: FAILED (exit %s, see %s/%s.*.err)\t-\t-\t-\n", bench, rc, logs, bench }
    ' "$log" >>"$rows"
  done
done

# One row per ratio, in the order first met: medians over the runs, the goal checked on the medians ("yes" when
# both the wall-clock and the processor ratio meet it).
awk -F'\t' '
  function num(x) { return x ~ /^[0-9.]+$/ }
  function meets(v, op, g) { return op == "<=" ? v + 0 <= g + 0 : v + 0 >= g + 0 }
  function med(list,   a, n, i, j, t) {
    n = split(list, a, " ")
    if (n == 0) return "-"
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    if (n == 1) return a[1]
    return sprintf("%s (%s-%s)", a[int((n + 1) / 2)], a[1], a[n])
  }
  function medv(list,   a, n, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n ? a[int((n + 1) / 2)] : ""
  }
  {
    key = $1
    if (!(key in goal)) { order[++count] = key; goal[key] = $2 }
    if (num($3)) wall[key] = wall[key] " " $3
    if (num($4)) cpu[key] = cpu[key] " " $4
  }
  END {
    printf "%-100s | %-6s | %-18s | %-18s | %s\n", "path", "goal", "wall", "processor", "met?"
    for (i = 1; i <= count; i++) {
      k = order[i]; g = goal[k]; w = medv(wall[k]); p = medv(cpu[k]); met = "-"
      if (w != "" && g ~ /^(<=|>=) [0-9.]+$/) {
        split(g, gg, " ")
        mw = meets(w, gg[1], gg[2]); mp = p != "" && meets(p, gg[1], gg[2])
        met = mw && (mp || p == "") ? "yes" : mw ? "wall only" : mp ? "processor only" : "NO"
      }
      printf "%-100s | %-6s | %-18s | %-18s | %s\n", k, g, (wall[k] == "" ? "-" : med(wall[k])), (cpu[k] == "" ? "-" : med(cpu[k])), met
    }
  }
' "$rows"
