#!/usr/bin/env bash
# The descent planner in the real program on a real X display: F9 in the calculator opens it
# with the descent as flown beside the calculator's answer; with the calculator's model kept, it
# opens above the calculator with the calculator's plan for the kept entries, a distance typed
# into its field gets the late-descent answer, Copy puts the card on the desktop's clipboard,
# and Close hides the window while the program runs on.
set -euo pipefail
command -v xclip >/dev/null || { echo "SKIP: xclip is not installed"; exit 77; }
source "$(dirname "$0")/lib.sh" "$@"

keep_entries 0 0 0 280 35000 3000 2000 # a jet from FL350, no planner settings kept
start
xdotool key F9
ui wait "Descent Profile"
headline() { ui text "Descent Profile" label "Top of descent"; }
expected="Top of descent 100.7 nm before the fix, 16:35 to go (calculator: 126.9 nm)"
wait_for '[ "$(headline)" = "$expected" ]' || fail "the headline reads '$(headline)'"
stop

keep_entries 300 25 10 110 20000 10000 1000 # the worked example
printf 'Constant' >"$work/PlanModel.txt"
start
xdotool key F9
ui wait "Descent Profile"
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xprop -id "$profile" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$calculator")" ||
  fail "the planner is not kept above the calculator"

ui press "Descent Profile" text "Distance to the fix now"
xdotool type --delay 30 20
answer() { ui text "Descent Profile" label "Late-descent answer"; }
wait_for 'answer | grep -q "^1270 fpm needed: 270 fpm more than your desired rate\.$"' ||
  fail "the late-descent answer reads '$(answer)'"

ui press "Descent Profile" "push button" "Copy"
card() { xclip -selection clipboard -o 2>/dev/null; }
wait_for 'card | grep -q "^Top of descent  *20000  *25\.4  *10:00  *154  *152  *1000$"' ||
  fail "the clipboard holds no card for the entries: $(card | head -5)"
card | grep -q "^Fix  *10000  *0\.0  *0:00  *154  *152  *1000$" || fail "the card does not end at the fix"

ui press "Descent Profile" "push button" "Close"
wait_for '[ -z "$(xdotool search --onlyvisible --name "^Descent Profile\$")" ]' ||
  fail "Close did not hide the planner"
kill -0 "$app" || fail "closing the planner ended the program"
stop
echo "PASS: F9 opens the planner; its headline, answer, card and Close work on display $DISPLAY"
