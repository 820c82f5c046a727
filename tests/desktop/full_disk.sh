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

start
xdotool type --delay 30 270 # the kept heading is selected: the typed one replaces it
close_calculator
ui press Varelo "push button" "Try Again" # the disk is still full: the same box again
ui wait Varelo
ended && fail "the program ended although its entries were not saved"
expect_entries 300 25 10 110 20000 10000 1000

rm "$work/filler"
ui press Varelo "push button" "Try Again"
expect_end 0
expect_entries 270 25 10 110 20000 10000 1000
echo "PASS: a full disk at Exit is shown, and Try Again saves once there is room, on display $DISPLAY"
