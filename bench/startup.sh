#!/usr/bin/env bash
# Start-up time and peak memory of Varelo against a bare Qt window built by the same project,
# and against a bare window showing one line of text (what any window with text pays to the
# font system). They start in turn, RUNS times each, under the offscreen platform and under
# Xvfb; prints the median time from process start to the first painted main window, the median
# peak resident memory, and Varelo's ratios to both.
set -euo pipefail

build=${1:-build}
runs=${RUNS:-30}
varelo=$(realpath "$build/bench/startup_varelo")
bare=$(realpath "$build/bench/startup_bare")
text=$(realpath "$build/bench/startup_text")

work=$(mktemp -d)
source "$(dirname "$0")/../tools/display.sh"
cleanup() { stop_display; rm -rf "$work"; }
trap cleanup EXIT

# A working folder as a user has it: captions written by Setup and saved entries.
"$build/bench/seed_folder" "$work"

# One start: prints "milliseconds kilobytes".
measure() {
  local start out
  start=$(date +%s%N)
  out=$(cd "$work" && "$1" 2>/dev/null)
  awk -v s="$start" '{ printf "%.2f %d\n", ($1 - s) / 1e6, $2 }' <<<"$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_platform() {
  local name=$1 probe
  declare -A times mems
  for _ in $(seq "$runs"); do
    for probe in varelo bare text; do
      read -r t m < <(measure "${!probe}")
      times[$probe]+="$t "; mems[$probe]+="$m "
    done
  done
  local vt bt tt vm bm tm
  vt=$(tr ' ' '\n' <<<"${times[varelo]}" | grep . | median)
  bt=$(tr ' ' '\n' <<<"${times[bare]}" | grep . | median)
  tt=$(tr ' ' '\n' <<<"${times[text]}" | grep . | median)
  vm=$(tr ' ' '\n' <<<"${mems[varelo]}" | grep . | median)
  bm=$(tr ' ' '\n' <<<"${mems[bare]}" | grep . | median)
  tm=$(tr ' ' '\n' <<<"${mems[text]}" | grep . | median)
  awk -v n="$name" -v vt="$vt" -v bt="$bt" -v tt="$tt" -v vm="$vm" -v bm="$bm" -v tm="$tm" 'BEGIN {
    printf "%-9s time to first paint: Varelo %6.1f ms, bare %6.1f ms (ratio %.2f), text %6.1f ms (ratio %.2f)\n",
      n, vt, bt, vt / bt, tt, vt / tt
    printf "%-9s peak RSS:            Varelo %6.1f MiB, bare %5.1f MiB (ratio %.2f), text %5.1f MiB (ratio %.2f)\n",
      "", vm / 1024, bm / 1024, vm / bm, tm / 1024, vm / tm }'
}

echo "median of $runs starts each, in turn"
QT_QPA_PLATFORM=offscreen run_platform offscreen

if command -v Xvfb >/dev/null && start_display; then
  QT_QPA_PLATFORM=xcb run_platform xvfb
fi
