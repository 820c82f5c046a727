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
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.1; done

# The entries as Varelo keeps them between runs: one line each, CR LF.
entries=(HeadingEdit1.txt=300 WindDirectionEdit2.txt=25 WindSpeedEdit3.txt=10 IASEdit4.txt=110
         VareloEdit5.txt=20000 TargetEdit6.txt=10000 DescentRateEdit7.txt=1000)
for entry in "${entries[@]}"; do printf '%s\r\n' "${entry#*=}" >"$work/${entry%%=*}"; done

(cd "$work" && exec "$binary") &
pids+=($!)
calculator=$(xdotool search --sync --onlyvisible --name '^Varelo v3\.0\.1\.5$' | head -1)
xdotool windowactivate --sync "$calculator" key F9
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xdotool windowactivate --sync "$profile"
xdotool type --delay 40 20
sleep 0.5 # the last keystroke's repaint
mkdir -p "$(dirname "$picture")"
import -window "$profile" "$picture"
echo "$picture"
