#!/usr/bin/env bash
# The first run by keyboard alone, as a user without a mouse goes through it: Alt+F, S opens
# Setup; Tab reaches its two buttons after the fields and Enter presses them; the captions, one
# of them typed, reach their files. Escape then closes Setup, and Ctrl+Q ends the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

setup_title="$calculator_title Setup"
# Presses Tab (or Shift+Tab) a number of times.
tabs() { local i; for i in $(seq "$2"); do xdotool key "$1"; done; }
# Fails unless the focused control's role and name match the pattern.
expect_focus() {
  local now
  now=$(ui focused "$setup_title")
  # shellcheck disable=SC2053 # a pattern on purpose
  [[ $now == $1 ]] || fail "the focus is on '$now', not on '$1'"
}

start
xdotool key alt+f
sleep 0.5
xdotool key s
ui wait "$setup_title"
activate "$setup_title"
expect_focus "text: When to Varelo:"

# After the 21 fields: the button that creates the captions, then the one that writes them.
tabs Tab 21
expect_focus "push button: Click This Button to Create Labels"
xdotool key Return
wait_for '[ "$(ui text "$setup_title" text Title.txt)" = "     When to Varelo " ]' ||
  fail "Enter on the first button did not create the captions"

# Back to the title, typed anew, and on to the write button.
tabs shift+Tab 21
expect_focus "text: When to Varelo*" # the restore renamed the row
xdotool key ctrl+a
xdotool type --delay 30 "Keyboard Only"
tabs Tab 22
expect_focus "push button: Write Label Changes to Disk"
xdotool key Return
wait_for '[ "$(ls "$work" | grep -c "\.txt$")" -ge 21 ]' || fail "expected 21 caption files"
wait_for '[ "$(cat "$work/Title.txt")" = "Keyboard Only" ]' ||
  fail "Title.txt holds '$(cat "$work/Title.txt")'"
[ "$(cat "$work/Heading.txt")" = "Descent Heading:" ] || fail "Heading.txt holds '$(cat "$work/Heading.txt")'"

xdotool key Escape
wait_for '! xdotool search --onlyvisible --name "^${setup_title//./\\.}\$" >/dev/null' ||
  fail "Escape did not close Setup"
xdotool windowactivate --sync "$calculator" key ctrl+q
expect_end 0
echo "PASS: the first run by keyboard alone on display $DISPLAY"
