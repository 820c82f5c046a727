#!/usr/bin/env bash
# The simulator link in the real program on a real X display: a link kept from the last run is
# made again at start, to the fake X-Plane on loopback, and F5 takes the simulator's figures
# into the calculator and calculates, leaving the target altitude and the rate as they were.
# Called with the program and the fake X-Plane.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

fake_xplane=$(realpath "$2")
"$fake_xplane" --port-file "$work/fake.port" --rate 20 --altitude 20000 --ias 110 --tas 160 \
  --gs 152.5 --track 300 --wind-from 25 --wind-kt 10 --gps-nm 30 &
fake=$!
trap 'kill "$fake" 2>/dev/null || true; cleanup' EXIT
wait_for '[ -s "$work/fake.port" ]' || fail "the fake X-Plane did not start"
printf 'X-Plane 127.0.0.1 %s\r\n' "$(cat "$work/fake.port")" >"$work/SimulatorLink.txt"
kept=$(cat "$work/SimulatorLink.txt")
keep_entries 0 0 0 0 0 10000 1000

start
heading() { ui text "$calculator_title" text "Descent Heading"; }
# Take Entries waits for the first figures; until then F5 does nothing.
wait_for 'xdotool key F5; heading | grep -qx 300' || fail "F5 put '$(heading)' as the heading"
ui text "$calculator_title" label "25.42" >/dev/null
stop
expect_entries 300 25 10 110 20000 10000 1000
[ "$(cat "$work/SimulatorLink.txt")" = "$kept" ] || fail "the kept link changed"
echo "PASS: the kept link is made at start and F5 fills the calculator on display $DISPLAY"
