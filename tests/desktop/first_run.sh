#!/usr/bin/env bash
# Drives the real program on a real X display as a user does: the first run through Setup, a
# restart, a calculation typed with Enter, two saves into the report, and Exit. Compares the
# files it leaves byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

# First run: no captions, the title tells the user to go to Setup.
start
ui press "$calculator_title" "menu item" "Set Up"
ui press "$calculator_title Setup" "push button" "Click This Button to Create Labels"
# The restore gives the write button its everyday caption.
ui press "$calculator_title Setup" "push button" "Write Label Changes to Disk"
wait_for '[ "$(ls "$work" | wc -l)" -eq 21 ]' || fail "expected 21 caption files"
[ "$(cat "$work/Title.txt")" = "     When to Varelo " ] || fail "Title.txt holds '$(cat "$work/Title.txt")'"
stop

# Second run: the worked example, typed field by field with Enter.
start
for entry in 300 25 10 110 20000 10000 1000; do
  xdotool type --delay 30 "$entry"
  xdotool key Return
done
xdotool key Return
[ "$(ui text "$calculator_title" label "Miles From Target")" = 25.42 ] || fail "no distance shown"
ui press "$calculator_title" "push button" "Save to Disk"
activate "Save to Disk"
xdotool type --delay 30 "First Fix"
ui press "Save to Disk" "push button" "Create/Overwrite TOD File"
# The press clicks a moment later: the first save is done before the window is left, or its
# summary would hide the buttons the window offers again once it is back.
wait_for 'grep -q "First Fix" "$work/TOD_Report.txt"' || fail "the first save did not happen"
activate "$calculator_title"         # back to the calculator, then to the save window again
activate "Save to Disk"
xdotool key ctrl+a
xdotool type --delay 30 "Second Fix"
ui press "Save to Disk" "push button" "Add to Existing TOD File"
# A button pressed through the accessibility bus clicks a moment later: the save comes first.
wait_for 'grep -q "Second Fix" "$work/TOD_Report.txt"' || fail "the second save did not happen"
stop

expected=$(mktemp)
for title in "First Fix" "Second Fix"; do
  printf '   %s\r\n\r\n' "$title"
  printf 'Heading............ 300 Deg\r\nwind Direction..... 25 Deg\r\nWind Speed......... 10 Kts\r\n'
  printf 'IAS................ 110 Kts\r\nTOD................ 20000 Ft.\r\nTarget Altitude.... 10000 Ft.\r\n'
  printf 'Descent Rate....... 1000 Ft. Per Min.\r\n\r\nCalculations:\r\n'
  printf 'Varelo...... 25.42 Miles From Target\r\nRate of Descent.... 1000 Ft. Per Min.\r\n'
  printf 'Altitude to Loose.. 10000 Ft.\r\nTime of Descent.... 10.00 Minutes\r\n'
  printf -- '---------------------------------------------------\r\n\r\n'
done > "$expected"
cmp "$expected" "$work/TOD_Report.txt" || fail "TOD_Report.txt differs from the report layout"
[ "$(cat "$work/VareloEdit5.txt")" = 20000 ] || fail "the start altitude was not kept"
[ "$(cat "$work/WhenToStartLabel17.txt")" = 25.42 ] || fail "the distance was not kept"
rm -f "$expected"
echo "PASS: first run, restart, calculation and report driven on display $DISPLAY"
