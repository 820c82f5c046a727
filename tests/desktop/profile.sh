#!/usr/bin/env bash
# The descent planner in the real program on a real X display: F9 in the calculator opens it
# above the calculator with the plan for the kept entries, Copy (Alt+C) puts the card on the
# desktop's clipboard, and closing it hides it while the program runs on.
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xclip; do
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
window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }

# The worked example's entries, kept as the program keeps them: one line each, CR LF.
entries=(HeadingEdit1.txt=300 WindDirectionEdit2.txt=25 WindSpeedEdit3.txt=10 IASEdit4.txt=110
         VareloEdit5.txt=20000 TargetEdit6.txt=10000 DescentRateEdit7.txt=1000)
for entry in "${entries[@]}"; do printf '%s\r\n' "${entry#*=}" >"$work/${entry%%=*}"; done

(cd "$work" && exec "$binary" 2>/dev/null) &
app=$!
calculator=$(window '^Varelo v3\.0\.1\.5$')
[ -n "$calculator" ] || fail "no calculator"
xdotool windowactivate --sync "$calculator" key F9
profile=$(window '^Descent Profile$')
[ -n "$profile" ] || fail "F9 opened no Descent Profile window"
xprop -id "$profile" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$calculator")" ||
  fail "the planner is not kept above the calculator"

xdotool windowactivate --sync "$profile" key alt+c
card() { xclip -selection clipboard -o 2>/dev/null; }
wait_for 'card | grep -q "^Top of descent  *20000  *25\.42  *10:00$"' ||
  fail "the clipboard holds no card for the entries: $(card | head -5)"
card | grep -q "^Fix  *10000  *0\.00  *0:00$" || fail "the card does not end at the fix"

xdotool key alt+F4
wait_for '[ -z "$(xdotool search --onlyvisible --name "^Descent Profile\$")" ]' ||
  fail "closing did not hide the planner"
kill -0 "$app" || fail "closing the planner ended the program"
xdotool windowactivate --sync "$calculator" key alt+F4
code=0
wait "$app" || code=$?
app=""
[ "$code" -eq 0 ] || fail "Varelo exited with $code"
echo "PASS: F9 opens the planner, its card reaches the clipboard, closing hides it ($DISPLAY)"
