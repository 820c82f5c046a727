#!/usr/bin/env bash
# The simulator link in the real program on a real X display, against the fake X-Plane on
# loopback: a link kept from the last run is made again at start and its state stands in the
# calculator; F5 on a first run (no target altitude, no rate) fills what the simulator knows, with
# no box, and the user goes on to calculate; Pause at Top of Descent is chosen; the planner follows
# the descent; X-Plane quitting is told with the seconds counting up and what to check; X-Plane
# started again, the aircraft now past the top of descent, is paused once with its pause command,
# and the planner says so. Called with the program and the fake X-Plane.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

fake_xplane=$(realpath "$2")
fake=""
# The fake X-Plane with the figures of a jet at 20,000 ft, the GPS distance and the simulator's
# clock given, on the port given (0: one the system picks), writing the commands it receives.
start_fake() {
  rm -f "$work/fake.port"
  "$fake_xplane" --port-file "$work/fake.port" --port "$1" --rate 20 --altitude 20000 --ias 110 \
    --tas 160 --gs 152.5 --track 300 --wind-from 25 --wind-kt 10 --gps-nm "$2" --clock "$3" \
    --commands-file "$work/commands" &
  fake=$!
  wait_for '[ -s "$work/fake.port" ]' || fail "the fake X-Plane did not start"
}
stop_fake() { kill "$fake" 2>/dev/null || true; wait "$fake" 2>/dev/null || true; }
trap 'stop_fake; cleanup' EXIT
start_fake 0 60 100
port=$(cat "$work/fake.port")
printf 'X-Plane 127.0.0.1 %s\r\n' "$port" >"$work/SimulatorLink.txt"
kept=$(cat "$work/SimulatorLink.txt")
keep_entries 0 0 0 0 0 "" ""

# The error report is a message box titled with the program's name.
no_error_box() {
  [ -z "$(xdotool search --onlyvisible --name '^Varelo$' 2>/dev/null)" ] ||
    fail "an error box appeared: $1"
}
link_line() { ui text "$calculator_title" label "Simulator link"; }
# Whether the line holds the words: read whole first, as the line has several.
link_line_has() { grep -q -- "$1" <<<"$(link_line)"; }
heading() { ui text "$calculator_title" text "Descent Heading"; }
headline() { ui text "Descent Profile" label "Live descent"; }
# The seconds the calculator's line says nothing has come for.
quiet() { sed -n 's/.*: no data for \([0-9]*\) s\..*/\1/p' <<<"$(link_line)"; }

start
wait_for '[ "$(link_line)" = "X-Plane 127.0.0.1:$port: receiving" ]' ||
  fail "the calculator's link line says '$(link_line)'"
# Take Entries waits for the first figures; until then F5 does nothing. The target altitude and
# the rate are left for the user, without a box.
wait_for 'xdotool key F5; heading | grep -qx 300' || fail "F5 put '$(heading)' as the heading"
no_error_box "F5 with the target altitude and the rate empty"
wait_for 'link_line_has "Type the Target Altitude, then calculate$"' ||
  fail "after F5 the line says '$(link_line)'"
[ "$(ui focused "$calculator_title")" = "text: Target Altitude" ] ||
  fail "after F5 the focus is on $(ui focused "$calculator_title")"
xdotool type --delay 20 10000
xdotool key Return
xdotool type --delay 20 1000
xdotool key Return Return
ui text "$calculator_title" label "25.42" >/dev/null
no_error_box "calculating after F5"
wait_for '[ "$(link_line)" = "X-Plane 127.0.0.1:$port: receiving" ]' ||
  fail "after calculating the line says '$(link_line)'"

ui press "$calculator_title" "menu item" "Pause at Top of Descent"
wait_for '[ "$(cat "$work/PauseAtTopOfDescent.txt" 2>/dev/null)" = 1 ]' ||
  fail "Pause at Top of Descent was not kept"
xdotool key F9
ui wait "Descent Profile"
wait_for '[[ "$(headline)" == "Top of descent in "* ]]' || fail "the live line reads '$(headline)'"

# X-Plane quits: told in both windows, the seconds counting up, with what to check.
stop_fake
wait_for '[ -n "$(quiet)" ]' || fail "X-Plane gone, the line says '$(link_line)'"
link_line_has "Is X-Plane running, and is $port the port it receives on" ||
  fail "no advice in '$(link_line)'"
first=$(quiet)
sleep 2.5
second=$(quiet)
[ "$second" -ge $((first + 2)) ] || fail "the seconds without data went from $first to $second"
wait_for '[[ "$(headline)" =~ ^No\ data\ from\ the\ simulator\ for\ [0-9]+\ s$ ]]' ||
  fail "X-Plane gone, the live line reads '$(headline)'"
echo "X-Plane gone: '$(headline)'; the line counted $first s, then $second s"
[ ! -e "$work/commands" ] || fail "commands were sent before the top of descent: $(cat "$work/commands")"

# X-Plane started again where it listened, the aircraft now 20 nm from the fix, past the top of
# descent: subscribed again by itself, and paused once.
start_fake "$port" 20 200
wait_for '[ -s "$work/commands" ]' || fail "X-Plane was not paused at the top of descent"
[ "$(cat "$work/commands")" = "sim/operation/pause_on" ] ||
  fail "sent to X-Plane: $(cat "$work/commands")"
wait_for '[[ "$(headline)" == "Simulator paused at the top of descent: "* ]]' ||
  fail "paused at the top of descent, the live line reads '$(headline)'"
echo "paused at the top of descent: '$(headline)'"
sleep 1
[ "$(wc -l <"$work/commands")" -eq 1 ] || fail "X-Plane was asked more than once: $(cat "$work/commands")"
stop
expect_entries 300 25 10 110 20000 10000 1000
[ "$(cat "$work/SimulatorLink.txt")" = "$kept" ] || fail "the kept link changed"
echo "PASS: the kept link, F5 on a first run, a quit X-Plane told and Pause at Top of Descent on display $DISPLAY"
