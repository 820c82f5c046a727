#!/usr/bin/env bash
# The real program in a working folder on a full disk (a small tmpfs): the entries typed in the
# session cannot be saved at Exit, and the program says so before it ends instead of losing
# them quietly. Once there is room again, Try Again saves them and the program ends as usual.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

mount -t tmpfs -o size=256k tmpfs "$work" 2>/dev/null ||
  { echo "SKIP: a small tmpfs cannot be mounted here (needs root)"; exit 77; }
trap 'umount "$work" 2>/dev/null || true; cleanup' EXIT

keep_entries 300 25 10 110 20000 10000 1000 # the worked example
# Every block of the folder taken: no new file, and so no save, fits.
dd if=/dev/zero of="$work/filler" bs=4k 2>/dev/null || true

# The box of the failed save, as the window manager knows it.
box() { xdotool search --onlyvisible --name '^Varelo$' 2>/dev/null | head -1; }

start
xdotool type --delay 30 270 # the kept heading is selected: the typed one replaces it
close_calculator
wait_for '[ -n "$(box)" ]' || fail "no box said that the entries were not saved"
first_box=$(box)
# A button pressed through the accessibility bus clicks a moment later: the save is tried again
# once the first box has gone and a second one stands in its place, and only then may the disk
# have room again.
ui press Varelo "push button" "Try Again" # the disk is still full: the same box again
another_box() {
  local now
  now=$(box)
  [ -n "$now" ] && [ "$now" != "$first_box" ]
}
wait_for another_box || fail "no second box after Try Again on a full disk"
ended && fail "the program ended although its entries were not saved"
expect_entries 300 25 10 110 20000 10000 1000

rm "$work/filler"
ui press Varelo "push button" "Try Again"
expect_end 0
expect_entries 270 25 10 110 20000 10000 1000
echo "PASS: a full disk at Exit is shown, and Try Again saves once there is room, on display $DISPLAY"
