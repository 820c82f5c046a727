#!/usr/bin/env bash
# Takes the README's picture of the descent planner from the real program: Varelo on a virtual
# display (Xvfb with openbox) in a scratch folder holding the worked example's entries, the
# planner opened with F9 and a distance typed for the late-descent answer.
#   tools/screenshot-profile.sh [program] [picture]      (build/varelo, docs/profile.png)
# QT_SCALE_FACTOR and the like pass through to the program.
set -euo pipefail

set -- "${1:-build/varelo}" "${2:-docs/profile.png}"
picture=$(realpath -m "$2")
command -v import >/dev/null || { echo "import is not installed (tools/install-deps.sh)" >&2; exit 1; }
source "$(dirname "$0")/../tests/desktop/lib.sh" "$@"

keep_entries 300 25 10 110 20000 10000 1000 # the worked example
start
xdotool windowactivate --sync "$calculator" key F9
profile=$(xdotool search --sync --onlyvisible --name '^Descent Profile$' | head -1)
xdotool windowactivate --sync "$profile"
xdotool type --delay 40 20
sleep 0.5 # the last keystroke's repaint
mkdir -p "$(dirname "$picture")"
import -window "$profile" "$picture"
echo "$picture"
