#!/usr/bin/env bash
# Takes the README's picture of the descent planner along a route from the real program: Varelo
# on a virtual display (Xvfb with openbox) of 1366 x 768, in a scratch folder holding the jet's
# entries (280 kt from FL350 to 3,000 ft at 2,000 fpm, calm air), no planner settings and the
# README's worked arrival in PlanRoute.txt, the planner opened with F9. The picture is the whole
# screen, so that it shows the window's size against it.
#   tools/screenshot-route.sh [program] [picture]      (build/varelo, docs/route.png)
# VARELO_SCREEN (another screen size), QT_SCALE_FACTOR and the like pass through.
set -euo pipefail

set -- "${1:-build/varelo}" "${2:-docs/route.png}"
picture=$(realpath -m "$2")
command -v import >/dev/null || { echo "import is not installed (tools/install-deps.sh)" >&2; exit 1; }
export VARELO_SCREEN=${VARELO_SCREEN:-1366x768x24}
source "$(dirname "$0")/../tests/desktop/lib.sh" "$@"

keep_entries 0 0 0 280 35000 3000 2000 # the jet
# shellcheck disable=SC2154 # lib.sh makes the scratch folder
printf '%s\r\n' "cruise FL350" \
  "waypoint KOPAG 60 nm" \
  "waypoint ROBOS 70 nm below FL240" \
  "waypoint LUPOS 30 nm below 15000 speed 250" \
  "waypoint DENUT 20 nm between 7000 11000" \
  "waypoint CF26 8.5 nm at 3000" \
  "runway 26 elevation 300" >"$work/PlanRoute.txt"
start
xdotool windowactivate --sync "$calculator" key F9
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xdotool windowactivate --sync "$profile"
sleep 0.5 # the last repaint
mkdir -p "$(dirname "$picture")"
import -window root "$picture"
echo "$picture"
