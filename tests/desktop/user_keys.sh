#!/usr/bin/env bash
# Drives the real program on a real X display with the keys and window switches a user reaches
# for: the menu bar by Alt, Alt+F and Escape on a first run, and the calculator and the Save
# window brought in front of each other in turn.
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
wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
menu_bar=19 # height of a window's menu bar

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# The error report is a message box titled with the program's name.
no_error_box() { ! visible '^Varelo$' || fail "an error box appeared: $1"; }
# A menu that has dropped down from a menu bar.
menu_open() {
  for w in $(xdotool search --onlyvisible --classname varelo 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
# True when window $1 is stacked above window $2 (the list runs from bottom to top).
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r w; do echo $((w)); done)
  [ "$(echo "$order" | grep -n -x "$1" | cut -d: -f1)" -gt "$(echo "$order" | grep -n -x "$2" | cut -d: -f1)" ]
}
active() { [ "$(xdotool getactivewindow)" = "$1" ]; }
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
click() { xdotool mousemove --window "$1" "$2" $(($3 + menu_bar)) click 1; sleep 0.3; }

(cd "$work" && exec "$binary") &
app=$!
calculator=$(window '^Varelo v3\.0\.1\.5$')
xdotool windowactivate --sync "$calculator"

# First run, the heading field empty and focused: the menu bar is no field, so reaching it leaves
# nothing to check.
xdotool key alt+f
wait_for menu_open || fail "Alt+F did not open the File menu"
no_error_box "Alt+F on the first run"
xdotool key Escape Escape
wait_for '! menu_open' || fail "Escape did not close the File menu"
xdotool key alt
sleep 0.3
xdotool key alt
sleep 0.3
no_error_box "Escape or Alt on the first run"
xdotool key alt+f s                  # File > Set Up, as the first-run title asks
setup=$(window '^Varelo v3\.0\.1\.5 Setup$')
no_error_box "File > Set Up by keys"
xdotool windowactivate --sync "$setup" key alt+F4
wait_for 'active "$calculator"' || fail "the calculator did not come back"

# A calculation, then the Save window over the calculator.
for entry in 300 25 10 110 20000 10000 1000; do
  xdotool type --delay 30 "$entry"
  xdotool key Return
done
xdotool key Return
sleep 0.3
click "$calculator" 218 397          # Save to Disk
save=$(window '^Save to Disk$')
wait_for 'active "$save"' || fail "the Save window did not become active"
above "$save" "$calculator" || fail "the Save window opened behind the calculator"
xprop -id "$save" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the Save window asks for a task-bar button"
click "$save" 274 116                # Create/Overwrite TOD File: the Saved state

# The window manager's keyboard switch brings the calculator in front, and then the Save window.
xdotool key alt+Tab
wait_for 'active "$calculator"' || fail "Alt+Tab did not reach the calculator"
above "$calculator" "$save" || fail "the active calculator stays behind the Save window"
xdotool key alt+Tab
wait_for 'active "$save"' || fail "Alt+Tab did not reach the Save window"
above "$save" "$calculator" || fail "the active Save window stays behind the calculator"
# Activated anew it is back in its Entry state: the save buttons are there to press again.
click "$save" 274 147                # Add to Existing TOD File

# The same by activation requests, as a click on either window or a task bar makes them.
xdotool windowactivate --sync "$calculator"
above "$calculator" "$save" || fail "the activated calculator stays behind the Save window"
xdotool windowactivate --sync "$save"
above "$save" "$calculator" || fail "the activated Save window stays behind the calculator"
no_error_box "switching windows"

# Closing the calculator ends the program, the Save window open or not.
xdotool windowactivate --sync "$calculator" key alt+F4
ended() { local state; state=$(ps -o stat= -p "$app" || true); [ -z "$state" ] || [[ $state == Z* ]]; }
wait_for ended || fail "Varelo goes on running after its calculator closed"
wait "$app" || fail "Varelo exited with $?"
app=
[ "$(grep -c 'Heading............ 300 Deg' "$work/TOD_Report.txt")" -eq 2 ] ||
  fail "the Save window was not back in its Entry state after being activated again"
echo "PASS: menu bar keys on the first run and window switching driven on display $DISPLAY"
