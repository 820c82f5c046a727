#!/usr/bin/env bash
# Takes the README's picture of the descent planner from the real program: Varelo on a virtual
# display (Xvfb with openbox) in a scratch folder holding the worked example's entries, the
# planner opened with F9 and a distance typed for the late-descent answer.
#   tools/screenshot-profile.sh [program] [picture]      (build/varelo, docs/profile.png)
# QT_SCALE_FACTOR and the like pass through to the program.
set -euo pipefail

binary=$(realpath "${1:-build/varelo}")
picture=$(realpath -m "${2:-docs/profile.png}")
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
cleanup() {
  [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_display wm

# The entries as Varelo keeps them between runs: one line each, CR LF.
entries=(HeadingEdit1.txt=300 WindDirectionEdit2.txt=25 WindSpeedEdit3.txt=10 IASEdit4.txt=110
         VareloEdit5.txt=20000 TargetEdit6.txt=10000 DescentRateEdit7.txt=1000)
for entry in "${entries[@]}"; do printf '%s\r\n' "${entry#*=}" >"$work/${entry%%=*}"; done

(cd "$work" && exec "$binary" 2>/dev/null) &
app=$!
calculator=$(xdotool search --sync --onlyvisible --name '^Varelo v3\.0\.1\.5$' | head -1)
xdotool windowactivate --sync "$calculator" key F9
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xdotool windowactivate --sync "$profile"
xdotool type --delay 40 20
sleep 0.5 # the last keystroke's repaint
mkdir -p "$(dirname "$picture")"
import -window "$profile" "$picture"
echo "$picture"
