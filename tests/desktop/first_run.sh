#!/usr/bin/env bash
# Drives the real program on a real X display as a user does: the first run through Setup, a
# restart, a calculation typed with Enter, two saves into the report, and Exit. Compares the
# files it leaves byte for byte.
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb openbox xdotool xdpyinfo xprop; do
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
# Waits up to ten seconds for a condition; a slow (sanitized) build needs more than a moment.
wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
menu_bar=19 # height of a window's menu bar

start() {
  (cd "$work" && exec "$binary") &
  app=$!
  calculator=$(xdotool search --sync --onlyvisible --name '^Varelo v3\.0\.1\.5$' | head -1)
  xdotool windowactivate --sync "$calculator"
}
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Clicks at a point of a window's client area, below its menu bar.
click() { xdotool mousemove --window "$1" "$2" $(($3 + menu_bar)) click 1; sleep 0.3; }
click_menu() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
stop() {
  xdotool windowactivate --sync "$calculator" key alt+F4
  wait "$app" || fail "Varelo exited with $?"
}

# First run: no captions, the title tells the user to go to Setup.
start
click_menu "$calculator" 18 9        # File
click_menu "$calculator" 50 30       # Set Up
setup=$(window '^Varelo v3\.0\.1\.5 Setup$')
click "$setup" 150 96                # "Click This Button to Create Labels"
click "$setup" 436 96                # "Then Click this Button"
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
sleep 0.3
click "$calculator" 218 397          # Save to Disk
save=$(window '^Save to Disk$')
xdotool windowactivate --sync "$save"
xdotool type --delay 30 "First Fix"
click "$save" 274 116                # Create/Overwrite TOD File
click "$calculator" 218 100          # back to the calculator, then to the save window again
xdotool windowactivate --sync "$save"
xdotool key ctrl+a
xdotool type --delay 30 "Second Fix"
click "$save" 274 147                # Add to Existing TOD File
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
