#!/usr/bin/env bash
# Takes the README's picture of the descent planner from the real program: Varelo on a virtual
# display (Xvfb with openbox) the size of a small laptop's screen, 1366 x 768, in a scratch folder
# holding a jet's entries (280 kt from FL350 to 3,000 ft at 2,000 fpm, calm air) and no planner
# settings, the planner opened with F9 (the descent as flown, with the slow-down at 10,000 ft)
# and a distance typed for the late-descent answer. The picture is the whole screen, so that it
# shows the window's size against it.
#   tools/screenshot-profile.sh [program] [picture]      (build/varelo, docs/profile.png)
# VARELO_SCREEN (another screen size), QT_SCALE_FACTOR and the like pass through.
set -euo pipefail

set -- "${1:-build/varelo}" "${2:-docs/profile.png}"
picture=$(realpath -m "$2")
command -v import >/dev/null || { echo "import is not installed (tools/install-deps.sh)" >&2; exit 1; }
export VARELO_SCREEN=${VARELO_SCREEN:-1366x768x24}
source "$(dirname "$0")/../tests/desktop/lib.sh" "$@"

keep_entries 0 0 0 280 35000 3000 2000 # the jet
start
xdotool windowactivate --sync "$calculator" key F9
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xdotool windowactivate --sync "$profile"
xdotool type --delay 40 90
sleep 0.5 # the last keystroke's repaint
mkdir -p "$(dirname "$picture")"
import -window root "$picture"
echo "$picture"
