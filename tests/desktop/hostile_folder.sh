#!/usr/bin/env bash
# Starts the real program in a folder that works against it: a FIFO in place of a caption
# file, leftovers of saves cut short by a killed process, and a file-size limit so small that
# every entry write at Exit fails. Varelo must start (a FIFO opened for reading would block it
# before any window appears), remove only its own leftovers, survive the writes beyond the limit
# (the signal for them would end it) and leave every file as it was.
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb openbox xdotool xdpyinfo xprop prlimit; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
source "$(dirname "$0")/../../tools/display.sh"
cleanup() {
  [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_display wm

fail() { echo "FAIL: $*"; exit 1; }

entries=(HeadingEdit1:300 WindDirectionEdit2:25 WindSpeedEdit3:10 IASEdit4:110 VareloEdit5:20000
  TargetEdit6:10000 DescentRateEdit7:1000)
for entry in "${entries[@]}"; do printf '%s' "${entry#*:}" >"$work/${entry%%:*}.txt"; done
mkfifo "$work/Title.txt"
for leftover in HeadingEdit1.txt.Ab3xYz TOD_Report.txt.QwErTy Notes.txt.Ab3xYz; do
  printf 'partial' >"$work/$leftover"
done

# Files may not grow beyond 2 bytes: each entry of more than two digits fails to be written.
(cd "$work" && exec prlimit --fsize=2 -- "$binary") &
app=$!
calculator=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varelo v3\.0\.1\.5$' | head -1) ||
  fail "no calculator window: the start blocked"
[ -n "$calculator" ] || fail "no calculator window"
[ ! -e "$work/HeadingEdit1.txt.Ab3xYz" ] && [ ! -e "$work/TOD_Report.txt.QwErTy" ] ||
  fail "the leftovers of cut-short saves are still there"
[ -e "$work/Notes.txt.Ab3xYz" ] || fail "a file that is not the program's own was removed"

xdotool windowactivate --sync "$calculator" key alt+F4
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "Varelo ended with status $status at Exit"

for entry in "${entries[@]}"; do
  file=$work/${entry%%:*}.txt
  [ "$(cat "$file")" = "${entry#*:}" ] || fail "$(basename "$file") holds '$(cat "$file")'"
done
[ -p "$work/Title.txt" ] || fail "Title.txt is no longer the FIFO it was"
leftovers=$(cd "$work" && ls | grep -E '\.[A-Za-z0-9]{6}$|^Varelo\.lock$' | grep -v '^Notes' || true)
[ -z "$leftovers" ] || fail "files left behind: $leftovers"
echo "PASS: a FIFO, leftovers and a file-size limit on display $DISPLAY"
