#!/usr/bin/env bash
# The real program on a small laptop's screen (1366x768) with the desktop's own 10-point font
# (KDE's default, set through qt6ct where it is installed): every window opened, its frame on the
# screen; every command on the calculator's menu bar; a Setup write that fails said in a box on
# the screen, after Alt+T, no command any more once the restore has renamed the write button,
# has typed nothing; and Exit Don't Save, clicked after the box for an empty field, ends the
# program with its files emptied.
set -euo pipefail
export VARELO_SCREEN=1366x768x24
source "$(dirname "$0")/lib.sh" "$@"

if [ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so ]; then
  mkdir -p "$work/.desktop/qt6ct"
  printf '[Fonts]\ngeneral="DejaVu Sans,10,-1,5,50,0,0,0,0,0"\n' >"$work/.desktop/qt6ct/qt6ct.conf"
  export XDG_CONFIG_HOME="$work/.desktop" QT_QPA_PLATFORMTHEME=qt6ct
else
  echo "qt6ct is not installed: the desktop's font is Qt's own"
fi

screen_width=1366
screen_height=768
# The window of the program with that exact title that is shown.
window_id() { xdotool search --sync --onlyvisible --name "^${1//./\\.}\$" | head -1; }
# Fails unless the window, with the frame the window manager put around it, lies on the screen.
frame_on_screen() {
  local id x y w h left right top bottom
  id=$(window_id "$1")
  wait_for '[ -n "$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep =)" ]' ||
    fail "'$1' has no frame"
  sleep 0.3 # moved into the work area once framed
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  if ((x - left < 0 || y - top < 0 || x + w + right > screen_width ||
    y + h + bottom > screen_height)); then
    fail "the frame of '$1' reaches beyond the screen: ($((x - left)),$((y - top))) to" \
      "($((x + w + right)),$((y + h + bottom)))"
  fi
}
# Opens a window with the keys given, checks its frame and closes it with Escape.
check_window() {
  local title=$1
  shift
  xdotool key "$@"
  ui wait "$title"
  frame_on_screen "$title"
  xdotool windowactivate --sync "$(window_id "$title")" key Escape
  wait_for "[ -z \"\$(xdotool search --onlyvisible --name '^${title}\$' 2>/dev/null)\" ]" ||
    fail "'$title' did not close"
}

mkdir "$work/WindDir.txt" # a caption file Setup cannot write
keep_entries 300 25 10 110 20000 10000 1000
start
frame_on_screen "$calculator_title"
read -r calculator_x calculator_width < <(xwininfo -id "$calculator" |
  awk '/Absolute upper-left X/ {x = $NF} /Width:/ {w = $NF} END {print x, w}')
for command in File Help About Profile Simulator "Clear All" "Exit Don't Save"; do
  read -r x _ w _ < <(ui extents "$calculator_title" "menu item" "$command")
  ((x >= calculator_x && x + w <= calculator_x + calculator_width)) ||
    fail "'$command' is not on the calculator's menu bar (at $x, $w wide)"
done

check_window "Descent Help" F1
check_window "About" alt+a a
check_window "Descent Profile" F9

# Setup on a first run: Alt+C restores, and the write button, renamed, no longer answers Alt+T.
xdotool key alt+f s
setup_title="$calculator_title Setup"
ui wait "$setup_title"
frame_on_screen "$setup_title"
check_window "Help Setup Page" F1
xdotool windowactivate --sync "$(window_id "$setup_title")" key alt+c
wait_for '[ "$(ui text "$setup_title" text Title.txt)" = "     When to Varelo " ]' ||
  fail "Alt+C did not restore the captions"
ui press "$setup_title" text Title.txt
xdotool key End alt+t
sleep 0.3
[ "$(ui text "$setup_title" text Title.txt)" = "     When to Varelo " ] ||
  fail "Alt+T typed into the title: '$(ui text "$setup_title" text Title.txt)'"
xdotool key alt+w
ui wait Varelo # the box: WindDir.txt could not be written
frame_on_screen Varelo
ui text Varelo label "Captions not all written: $work/WindDir.txt could not be written (Not a regular file)" >/dev/null
xdotool key Return
wait_for '[ -z "$(xdotool search --onlyvisible --name "^Varelo\$" 2>/dev/null)" ]' ||
  fail "the box did not close"
[ "$(cat "$work/Title.txt")" = "     When to Varelo " ] || fail "Title.txt was not written"
xdotool windowactivate --sync "$(window_id "$setup_title")" key Escape

# An air speed of 1001 shows the error window; a calculation, the Save window and its help.
xdotool windowactivate --sync "$calculator"
ui press "$calculator_title" text "Indicated Air Speed"
xdotool key ctrl+a
xdotool type 1001
xdotool key Return
ui wait Error
frame_on_screen Error
xdotool windowactivate --sync "$(window_id Error)" key Escape
xdotool windowactivate --sync "$calculator"
ui press "$calculator_title" text "Indicated Air Speed"
xdotool key ctrl+a
xdotool type 110
xdotool key Return
ui press "$calculator_title" "push button" "Calculate"
ui press "$calculator_title" "push button" "Save to Disk"
ui wait "Save to Disk"
frame_on_screen "Save to Disk"
xdotool windowactivate --sync "$(window_id "Save to Disk")" key F1
ui wait "Write to Disk Help"
frame_on_screen "Write to Disk Help"
ui press "Write to Disk Help" "push button" "Click to See Sample TOD Report"
ui wait Sample
frame_on_screen Sample
for title in Sample "Write to Disk Help" "Save to Disk"; do
  xdotool windowactivate --sync "$(window_id "$title")" key Escape
done

# The heading left empty shows the box; after it, Exit Don't Save clicked on the menu bar ends
# the program with its files emptied.
xdotool windowactivate --sync "$calculator"
ui press "$calculator_title" text "Descent Heading"
xdotool key ctrl+a BackSpace Return
ui wait Varelo
xdotool key Return
wait_for '[ -z "$(xdotool search --onlyvisible --name "^Varelo\$" 2>/dev/null)" ]' ||
  fail "the box for the empty heading did not close"
read -r x y w h < <(ui extents "$calculator_title" "menu item" "Exit Don't Save")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
expect_end 0
expect_entries "" "" "" "" "" "" ""
echo "PASS: every window on a 1366x768 screen, Setup's failed write and Exit Don't Save on display $DISPLAY"
