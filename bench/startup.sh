#!/usr/bin/env bash
# Start-up time and memory of Varelo against the floor: two standalone Qt Widgets programs
# built on their own with plain Release flags (reference/): one line of text in a window of the
# calculator's size, and an empty window. The programs start in turn, RUNS times each, under
# the offscreen platform and under Xvfb (no window manager). For each it prints the medians of
# - mapped: process start to the X server's MapNotify for its window (map_watch), Xvfb only;
# - painted: process start to the first paint of its main window;
# - peak RSS at that paint, and one second later, when Varelo has made all its windows;
# and the ratios to the one-line window. The real program (build/varelo) is timed to its map
# and its peak memory one second later read from outside.
#
#   RUNS=25 bench/startup.sh build
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${RUNS:-25}
here=$(cd "$(dirname "$0")" && pwd)
probe=$build/bench/startup_varelo
program=$build/varelo
watch=$build/bench/map_watch

work=$(mktemp -d)
source "$here/../tools/display.sh"
cleanup() { stop_display; rm -rf "$work"; }
trap cleanup EXIT

cmake -S "$here/reference" -B "$work/reference" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/reference" >/dev/null
text=$work/reference/reference_text
empty=$work/reference/reference_empty

# A working folder as a user has it: captions written by Setup and saved entries.
mkdir "$work/folder"
"$build/bench/seed_folder" "$work/folder"

maps=$work/maps
# The first window mapped after a start (microseconds since the epoch), in milliseconds; "-"
# when none was (or there is no X server to map one).
mapped_after() {
  [ -s "$maps" ] || { echo -; return; }
  awk -v s="$1" '$1 != "ready" && $1 / 1000 > s { printf "%.2f\n", ($1 / 1000 - s) / 1000; found = 1; exit }
                 END { if (!found) print "-" }' "$maps"
}

# One start of a program that reports itself: "mapped painted rssAtPaint rssOneSecondLater"
# (ms, ms, KiB, KiB; mapped "-" without an X server). The start is taken in the very process
# that then becomes the program.
run_reporting() {
  local out start paint rss later
  out=$(cd "$work/folder" && echo "${EPOCHREALTIME/./}" && exec "$1" 2>/dev/null)
  read -r start paint rss later <<<"$(tr '\n' ' ' <<<"$out")"
  echo "$(mapped_after "$start") $(awk -v s="$start" -v p="$paint" 'BEGIN { printf "%.2f", (p / 1000 - s) / 1000 }') $rss $later"
}

# One start of the real program: "mapped - - rssOneSecondLater", read from outside. Its map is
# awaited on the watcher's output (tail follows it by inotify), so that waiting costs nothing.
run_program() {
  local start_file=$work/start pid offset later
  offset=$(($(stat -c %s "$maps") + 1))
  (cd "$work/folder" && echo "${EPOCHREALTIME/./}" >"$start_file" && exec "$program" 2>/dev/null) &
  pid=$!
  read -r -t 30 _ < <(tail -c "+$offset" --pid="$pid" -f "$maps") || true
  sleep 1
  later=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo -1)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(mapped_after "$(cat "$start_file")") - - $later"
  rm -f "$start_file"
}

# The median of the figures on standard input, skipping "-"; "-" when there is none.
median() {
  awk '$1 != "-"' | sort -n |
    awk '{ v[NR] = $1 } END { if (!NR) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs every program in turn, RUNS times, and prints the table of medians and ratios.
run_platform() {
  local name=$1 with_map=$2 round who line
  local -a names=(varelo text empty)
  [ "$with_map" = yes ] && names+=(program)
  local -A results
  for round in $(seq "$runs"); do
    for who in "${names[@]}"; do
      case $who in
        varelo) line=$(run_reporting "$probe") ;;
        text) line=$(run_reporting "$text") ;;
        empty) line=$(run_reporting "$empty") ;;
        program) line=$(run_program) ;;
      esac
      results[$who]+="$line"$'\n'
    done
    printf '\r%s: %d of %d' "$name" "$round" "$runs" >&2
  done
  printf '\r%30s\r' '' >&2
  local column
  declare -A med
  for who in "${names[@]}"; do
    for column in 1 2 3 4; do
      med[$who.$column]=$(awk -v c="$column" 'NF { print $c }' <<<"${results[$who]}" | median)
    done
  done
  echo "$name, median of $runs interleaved starts (ratio to the one-line window):"
  printf '  %-36s %18s %18s %20s %24s\n' "" "mapped, ms" "painted, ms" "peak RSS at paint" "peak RSS 1 s later"
  for who in "${names[@]}"; do
    local label
    case $who in
      varelo) label="Varelo (bench/startup_varelo)" ;;
      text) label="one line of text (reference)" ;;
      empty) label="empty window (reference)" ;;
      program) label="Varelo (build/varelo)" ;;
    esac
    awk -v l="$label" \
        -v m="${med[$who.1]}" -v p="${med[$who.2]}" -v r="${med[$who.3]}" -v s="${med[$who.4]}" \
        -v tm="${med[text.1]}" -v tp="${med[text.2]}" -v tr="${med[text.3]}" -v ts="${med[text.4]}" '
      function cell(v, ref, scale, unit) {
        if (v == "-" || v < 0) return sprintf("%18s", "-")
        return sprintf("%9.1f%s (%4.2f)", v / scale, unit, v / ref)
      }
      BEGIN {
        printf "  %-36s %18s %18s %20s %24s\n", l, cell(m, tm, 1, ""), cell(p, tp, 1, ""),
          cell(r, tr, 1024, " MiB"), cell(s, ts, 1024, " MiB")
      }'
  done
}

QT_QPA_PLATFORM=offscreen run_platform offscreen no

if command -v Xvfb >/dev/null && start_display; then
  "$watch" >"$maps" &
  display_pids+=($!)
  until grep -q ready "$maps" 2>/dev/null; do sleep 0.05; done
  QT_QPA_PLATFORM=xcb run_platform xvfb yes
fi
