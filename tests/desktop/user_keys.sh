#!/usr/bin/env bash
# Drives the real program on a real X display with the keys and window switches a user reaches
# for: the menu bar by Alt, Alt+F and Escape on a first run, and the calculator and the Save
# window brought in front of each other in turn, by the window manager's keyboard switch and by
# activation.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

# The error report is a message box titled with the program's name.
no_error_box() {
  [ -z "$(xdotool search --onlyvisible --name '^Varelo$' 2>/dev/null)" ] ||
    fail "an error box appeared: $1"
}
# A menu that has dropped down from a menu bar.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --classname varelo 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
# True when window $1 is stacked above window $2 (the window manager lists bottom to top).
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
    while read -r w; do echo $((w)); done)
  [ "$(grep -n -x "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -n -x "$2" <<<"$order" | cut -d: -f1)" ]
}
active() { [ "$(xdotool getactivewindow)" = "$1" ]; }

# First run, the heading field empty and focused: the menu bar is no field, so reaching it leaves
# nothing to check.
start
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
activate "$calculator_title Setup"
no_error_box "File > Set Up by keys"
xdotool key alt+F4
wait_for 'active "$calculator"' || fail "the calculator did not come back"

# A calculation, then the Save window over the calculator.
for entry in 300 25 10 110 20000 10000 1000; do
  xdotool type --delay 30 "$entry"
  xdotool key Return
done
xdotool key Return
ui press "$calculator_title" "push button" "Save to Disk"
save=$(xdotool search --sync --onlyvisible --name '^Save to Disk$' | head -1)
wait_for 'active "$save"' || fail "the Save window did not become active"
above "$save" "$calculator" || fail "the Save window opened behind the calculator"
xprop -id "$save" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the Save window asks for a task-bar button"
ui press "Save to Disk" "push button" "Create/Overwrite TOD File"
# A button pressed through the accessibility bus clicks a moment later.
blocks() { grep -c '^Heading\.* 300 Deg' "$work/TOD_Report.txt" 2>/dev/null || true; }
wait_for '[ "$(blocks)" = 1 ]' || fail "the first save did not happen"

# The window manager's keyboard switch brings the calculator in front, and then the Save window.
xdotool key alt+Tab
wait_for 'active "$calculator"' || fail "Alt+Tab did not reach the calculator"
above "$calculator" "$save" || fail "the active calculator stays behind the Save window"
xdotool key alt+Tab
wait_for 'active "$save"' || fail "Alt+Tab did not reach the Save window"
above "$save" "$calculator" || fail "the active Save window stays behind the calculator"
# Activated anew it is back in its Entry state, its save buttons there to press again.
ui press "Save to Disk" "push button" "Add to Existing TOD File"
wait_for '[ "$(blocks)" = 2 ]' || fail "the second save did not happen"

# The same by activation requests, as a click on either window makes them.
activate "$calculator_title"
above "$calculator" "$save" || fail "the activated calculator stays behind the Save window"
activate "Save to Disk"
above "$save" "$calculator" || fail "the activated Save window stays behind the calculator"
no_error_box "switching windows"

stop # with the Save window open
echo "PASS: menu bar keys on the first run and window switching driven on display $DISPLAY"
