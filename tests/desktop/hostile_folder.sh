#!/usr/bin/env bash
# Starts the real program in a folder that works against it: a FIFO in place of a caption
# file, leftovers of saves cut short by a killed process, and a file-size limit so small that
# every entry write at Exit fails. Varelo must start (a FIFO opened for reading would block it
# before any window appears), remove only its own leftovers, survive the writes beyond the limit
# (the signal for them would end it), say that the entries were not saved and leave every file
# as it was.
set -euo pipefail

command -v prlimit >/dev/null || { echo "SKIP: prlimit is not installed"; exit 77; }
source "$(dirname "$0")/lib.sh" "$@"

entries=(300 25 10 110 20000 10000 1000)
keep_entries "${entries[@]}"
mkfifo "$work/Title.txt"
for leftover in HeadingEdit1.txt.varelo-save-Ab3xYz TOD_Report.txt.varelo-save-QwErTy \
  Notes.txt.varelo-save-Ab3xYz Title.txt.backup; do
  printf 'partial' >"$work/$leftover"
done

# Files may not grow beyond 2 bytes: each entry of more than two digits fails to be written.
start prlimit --fsize=2 --
if [ -e "$work/HeadingEdit1.txt.varelo-save-Ab3xYz" ] ||
  [ -e "$work/TOD_Report.txt.varelo-save-QwErTy" ]; then
  fail "the leftovers of cut-short saves are still there"
fi
if [ ! -e "$work/Notes.txt.varelo-save-Ab3xYz" ] || [ ! -e "$work/Title.txt.backup" ]; then
  fail "a file that is not the program's own was removed"
fi

close_calculator
ui press Varelo "push button" "Quit Without Saving"
expect_end 1 # not the signal's code: the writes beyond the limit did not end the program

expect_entries "${entries[@]}"
[ -p "$work/Title.txt" ] || fail "Title.txt is no longer the FIFO it was"
leftovers=$(find "$work" -mindepth 1 -maxdepth 1 -printf '%f\n' |
  grep -E '\.varelo-save-|^Varelo\.lock$' | grep -v '^Notes' || true)
[ -z "$leftovers" ] || fail "files left behind: $leftovers"
echo "PASS: a FIFO, leftovers and a file-size limit on display $DISPLAY"
