#!/usr/bin/env bash
# The descent planner in the real program on a real X display the size of a small laptop's
# (1366 x 768): F9 in the calculator opens it with the descent as flown beside the calculator's
# answer, its headline, basis and picture on the screen without scrolling; 999 typed in Descent
# IAS and Tab leave the plan and its file as they were and say why; F1 opens its help. With the
# calculator's model kept, it opens above the calculator with the calculator's plan for the kept
# entries, a distance typed into its field gets the late-descent answer, Copy puts the card on
# the desktop's clipboard, and Close hides the window while the program runs on.
set -euo pipefail
command -v xclip >/dev/null || { echo "SKIP: xclip is not installed"; exit 77; }
export VARELO_SCREEN=1366x768x24
source "$(dirname "$0")/lib.sh" "$@"

keep_entries 0 0 0 280 35000 3000 2000 # a jet from FL350, no planner settings kept
start
xdotool key F9
ui wait "Descent Profile"
headline() { ui text "Descent Profile" label "Top of descent"; }
expected="Top of descent 100.7 nm before the fix, 16:35 to go (calculator: 126.9 nm)"
wait_for '[ "$(headline)" = "$expected" ]' || fail "the headline reads '$(headline)'"
# Wholly on the screen, the window's frame included, and not cut off within the window.
on_screen() { # x y width height
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1366 ] && [ $(($2 + $4)) -le 768 ]
}
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
# The client's place as the X server has it (xdotool's counts the frame twice under openbox).
info=$(xwininfo -id "$profile")
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
read -r left right top bottom < <(xprop -id "$profile" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
on_screen $((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom)) ||
  fail "the planner reaches beyond the screen: $WIDTH x $HEIGHT at $X,$Y"
for shown in "label:Top of descent" "label:Basis of the plan" "image:Descent profile picture" \
  "text:Wind 5 speed"; do
  read -r x y w h < <(ui extents "Descent Profile" "${shown%%:*}" "${shown#*:}")
  if ! { [ "$x" -ge "$X" ] && [ "$y" -ge "$Y" ] && [ $((x + w)) -le $((X + WIDTH)) ] &&
    [ $((y + h)) -le $((Y + HEIGHT)) ]; }; then
    fail "${shown#*:} is out of view: $x $y $w $h in $WIDTH x $HEIGHT at $X,$Y"
  fi
done

ui press "Descent Profile" text "Descent IAS"
xdotool type --delay 30 999
xdotool key Tab
refused() { ui text "Descent Profile" label "Descent IAS problem"; }
wait_for '[ "$(refused)" = "Descent IAS 999 kt is out of range (40 to 450 kt)" ]' ||
  fail "999 kt is not refused beside its field: '$(refused)'"
[ "$(headline)" = "$expected" ] || fail "a refused IAS changed the plan: '$(headline)'"
[ ! -e "$work/PlanSpeed.txt" ] || fail "a refused IAS was kept: $(cat "$work/PlanSpeed.txt")"

xdotool key F1
ui wait "Descent Profile Help"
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
echo "PASS: F9 opens the planner at 1366 x 768 with its headline, basis and picture in view; a refused IAS changes nothing; F1, the answer, the card and Close work on display $DISPLAY"
