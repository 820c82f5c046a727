#!/usr/bin/env bash
# The simulator link against a real FlightGear (Debian's flightgear, which `make test-flightgear`
# installs), with the real program, on one private X display, as a user links them: FlightGear
# started with its property server on loopback and flown on the c172p's KAP140 autopilot at a
# steady descent; Varelo started with `SimulatorLink.txt` naming it. Checked: the link is made
# within a bound; F5 takes FlightGear's figures (read over the same server at the same moment);
# the live countdown moves on FlightGear's clock; a pause stops that clock, the link reads it and
# the live line stands still, saying so, until FlightGear goes on; with Pause at Top of Descent
# chosen, the countdown reaching the top of descent pauses FlightGear (its clock stops) and the
# line says so; FlightGear killed turns the live line to the reason, with what to check;
# FlightGear started again is followed without a click. Called with the program and, to record a
# new transcript for the fast tests, the transcript's path
# (tests/link/flightgear-2020.3.transcript).
#
# FlightGear renders with Mesa's llvmpipe here. On these machines (Xeon with AVX-512 and AMX,
# Mesa 22.3, LLVM 15) llvmpipe corrupts the heap while compiling the shaders of the airport's
# models and FlightGear dies within two minutes; with the terrain, models and aircraft not
# drawn and the shaders at their lowest quality it flies for as long as the test needs.
set -euo pipefail
fgfs=/usr/games/fgfs
[ -x "$fgfs" ] || { echo "SKIP: FlightGear is not installed (make test-flightgear installs it)"; exit 77; }
source "$(dirname "$0")/lib.sh" "$@"
transcript=${2:+$(realpath -m "$2")}
fg() { /usr/bin/python3 "$desktop_dir/flightgear.py" "$@"; }

port=$(fg port)
fgfs_pid=""
stop_flightgear() {
  [ -z "$fgfs_pid" ] || kill -9 "$fgfs_pid" 2>/dev/null || true
  [ -z "$fgfs_pid" ] || wait "$fgfs_pid" 2>/dev/null || true
  fgfs_pid=""
}
trap 'stop_flightgear; cleanup' EXIT
mkdir -p "$work/fg-home"
start_flightgear() {
  FG_HOME="$work/fg-home" LIBGL_ALWAYS_SOFTWARE=1 "$fgfs" --aircraft=c172p --airport=BIKF \
    --in-air --altitude=7000 --vc=90 --heading=300 --wind=250@25 \
    --telnet=socket,bi,20,localhost,"$port",tcp \
    --disable-sound --disable-random-objects --disable-ai-traffic --disable-real-weather-fetch \
    --fog-fastest --disable-clouds --disable-terrasync --disable-splash-screen \
    --geometry=320x240 --max-fps=15 --disable-hud \
    --prop:/sim/rendering/shaders/quality-level=0 --prop:/sim/rendering/draw-mask/terrain=false \
    --prop:/sim/rendering/draw-mask/models=false --prop:/sim/rendering/draw-mask/aircraft=false \
    >>"$work/fgfs.log" 2>&1 &
  fgfs_pid=$!
  local seconds
  seconds=$(fg wait "$port" 240) ||
    fail "FlightGear's property server did not answer within 240 s: $(tail -3 "$work/fgfs.log")"
  echo "FlightGear answered its property server after $seconds s;" \
    "it listens on $(ss -Hltn "sport = :$port" | awk '{ print $4 }' | tr '\n' ' ')"
}
alive() { kill -0 "$fgfs_pid" 2>/dev/null || fail "FlightGear died: $(tail -3 "$work/fgfs.log")"; }
# Wings level on the heading bug, a steady descent of about 500 fpm (the KAP140's pressure rate
# times -58000), the engine as for a descent at 90 kt.
fly_descent() {
  fg set "$port" /autopilot/settings/heading-bug-deg 300
  fg set "$port" /autopilot/KAP140/settings/target-pressure-rate 0.00862
  fg set "$port" /controls/engines/engine/throttle 0.9
  local lock
  for lock in roll-axis hdg-hold pitch-axis; do fg set "$port" "/autopilot/KAP140/locks/$lock" true; done
}
# True when the numbers differ by at most the tolerance (directions: the shorter way round).
near() { awk -v a="$1" -v b="$2" -v t="$3" -v d="${4:-}" 'BEGIN {
  x = a - b; if (x < 0) x = -x; if (d != "" && x > 180) x = 360 - x; exit !(x <= t) }'; }

# What the program shows: the link's line in the calculator and in the planner, the live line.
link_status() { ui text "$calculator_title" label "Simulator link"; }
strip_status() { ui text "Descent Profile" label "Simulator link"; }
headline() { ui text "Descent Profile" label "Live descent"; }
field() { ui text "$calculator_title" text "$1"; }
# Whether the live line follows the aircraft: before the top of descent or against the path (the
# aircraft descends all the while, so it leaves the plan's level start within a minute).
following() { [[ "$(headline)" =~ ^(Top\ of\ descent\ in\ |On\ the\ path|[0-9]+\ ft\ (above|below)\ the\ path) ]]; }
# FlightGear's simulated clock, which stands still while it is paused.
fg_clock() { fg get "$port" /sim/time/elapsed-sec; }

# Until the autopilot has damped the start's swings: the track steady, descending steadily.
flight() {
  fg get "$port" /instrumentation/airspeed-indicator/indicated-speed-kt \
    /velocities/vertical-speed-fps /orientation/track-deg | tr '\n' ' '
}
settle() {
  local seconds now ias fps track last_track=-999
  for seconds in $(seq 0 2 180); do
    alive
    # The c172p's own start-up may still switch the autopilot off: on again until it holds.
    [ "$(fg get "$port" /autopilot/KAP140/locks/pitch-axis)" = true ] || fly_descent
    now=$(flight)
    read -r ias fps track <<<"$now"
    if near "$track" "$last_track" 1 direction && near "$fps" -9 4 && near "$ias" 85 20; then
      echo "the autopilot flies steadily after $seconds s: IAS, ft/s, track $now"
      return
    fi
    last_track=$track
    sleep 2
  done
  fail "the autopilot did not settle within 180 s: IAS, ft/s, track $now"
}

start_flightgear
settle

printf 'FlightGear 127.0.0.1 %s\r\n' "$port" >"$work/SimulatorLink.txt"
keep_entries 0 0 0 0 0 3000 500
# The link's log, which says when the simulator pauses.
printf '#!/bin/sh\nexec "$@" 2>>"%s"\n' "$work/varelo.log" >"$work/logged"
chmod +x "$work/logged"
started=$(date +%s%N)
start env QT_LOGGING_RULES="varelo.link.info=true" "$work/logged"
# Linked: the calculator's line says the figures arrive.
wait_for '[ "$(link_status)" = "FlightGear 127.0.0.1:$port: receiving" ]' || fail "not linked: $(link_status)"
linked_ms=$((($(date +%s%N) - started) / 1000000))
echo "linked $linked_ms ms after Varelo started"
[ "$linked_ms" -le 10000 ] || fail "linking took $linked_ms ms"

# F5 takes FlightGear's figures: compared with the properties read right after it.
xdotool key F5
mapfile -t truth < <(fg get "$port" /orientation/track-deg /environment/wind-from-heading-deg \
  /environment/wind-speed-kt /instrumentation/airspeed-indicator/indicated-speed-kt \
  /instrumentation/altimeter/indicated-altitude-ft /position/altitude-ft)
wait_for '[ "$(field "Descent Heading")" != 0 ]' || fail "F5 took nothing"
heading=$(field "Descent Heading")
wind_from=$(field "Wind Direction")
wind_kt=$(field "Wind Speed")
ias=$(field "Indicated Air Speed")
altitude=$(field "Start Altitude")
echo "F5: heading $heading, wind $wind_from/$wind_kt, IAS $ias, altitude $altitude;" \
  "FlightGear: track ${truth[0]}, wind ${truth[1]}/${truth[2]}, IAS ${truth[3]}," \
  "altimeter ${truth[4]}, true altitude ${truth[5]}"
near "$heading" "${truth[0]}" 1 direction || fail "heading $heading, track ${truth[0]}"
near "$wind_from" 250 1 direction || fail "wind from $wind_from, set 250"
near "$wind_kt" 25 1 || fail "wind $wind_kt kt, set 25"
near "$ias" "${truth[3]}" 1 || fail "IAS $ias, FlightGear ${truth[3]}"
near "$altitude" "${truth[4]}" 20 || fail "altitude $altitude, altimeter ${truth[4]}"
[ "$(field "Target Altitude")" = 3000 ] || fail "F5 changed the target altitude"

# The live countdown, from a typed distance: FlightGear's GPS has no active waypoint.
xdotool key F9
ui wait "Descent Profile"
ui press "Descent Profile" "combo box" "Distance to the fix from"
sleep 0.5
xdotool key Down Return
ui press "Descent Profile" text "Distance to the fix now"
xdotool type --delay 30 20
wait_for following || fail "the live line reads '$(headline)'"
first=$(headline)
sleep 3
second=$(headline)
echo "counting down: '$first', 3 s later '$second'"
[ "$first" != "$second" ] || fail "the countdown stood still at '$first'"

# A pause stops FlightGear's clock; the link reads it, and the live line says so and stands still
# until FlightGear goes on.
fg run "$port" pause force-pause=true
paused_at=$(date +%s%N)
clock_paused=$(fg_clock)
wait_for '[[ "$(headline)" == "Simulator paused: "* ]]' ||
  fail "FlightGear paused, the live line reads '$(headline)'"
echo "the live line said the pause $((($(date +%s%N) - paused_at) / 1000000)) ms after it: '$(headline)'"
frozen=$(headline)
sleep 3
[ "$(fg_clock)" = "$clock_paused" ] || fail "FlightGear's clock ran on"
[ "$(headline)" = "$frozen" ] || fail "paused, the live line moved from '$frozen' to '$(headline)'"
wait_for 'grep -q "says it is paused" "$work/varelo.log"' || fail "the link did not log the pause"
fg run "$port" pause
wait_for following || fail "FlightGear running again, the live line reads '$(headline)'"
resumed=$(headline)
sleep 3
[ "$(headline)" != "$resumed" ] || fail "running again, the countdown stood still at '$resumed'"
echo "paused: '$frozen' for 3 s; running again: '$resumed', 3 s later '$(headline)'"
wait_for 'grep -q "says it is running" "$work/varelo.log"' || fail "the link did not log the resume"

if [ -n "$transcript" ]; then
  mapfile -t properties < <(sed -n 's|^ *{"\(/[^"]*\)", .*|\1|p' "$desktop_dir/../../link/FlightGearProtocol.cpp")
  fg record "$port" "$transcript" "${properties[@]}"
  echo "recorded $transcript"
fi

# Pause at Top of Descent. The entries taken again, the aircraft is at the plan's start altitude;
# the live line tells how far the top of descent is from a distance typed, and a distance a few
# seconds before it is typed: the countdown reaching it pauses FlightGear, whose clock stops.
ui press "$calculator_title" "menu item" "Pause at Top of Descent"
wait_for '[ "$(cat "$work/PauseAtTopOfDescent.txt" 2>/dev/null)" = 1 ]' ||
  fail "Pause at Top of Descent was not kept"
activate "$calculator_title"
taken=$(field "Start Altitude")
retaken() { [ "$(field "Start Altitude")" != "$taken" ]; }
xdotool key F5
wait_for retaken || fail "F5 took no new altitude"
activate "Descent Profile"
ui press "Descent Profile" text "Distance to the fix now"
xdotool key ctrl+a
xdotool type --delay 30 20
wait_for '[[ "$(headline)" == "Top of descent in "* ]]' || fail "20 nm typed, the live line reads '$(headline)'"
to_top=$(headline | sed -n 's/^Top of descent in \([0-9.]*\) nm.*/\1/p')
typed=$(awk -v d=20 -v t="$to_top" 'BEGIN { printf "%.1f", d - t + 0.2 }')
xdotool key ctrl+a
xdotool type --delay 30 "$typed"
typed_at=$(date +%s%N)
sleep 0.5
echo "typed $typed nm: '$(headline)'"
for _ in $(seq 60); do
  [[ "$(headline)" == "Simulator paused at the top of descent: "* ]] && break
  sleep 1
done
[[ "$(headline)" == "Simulator paused at the top of descent: "* ]] ||
  fail "not paused at the top of descent: the live line reads '$(headline)'"
clock_at_top=$(fg_clock)
echo "paused at the top of descent $((($(date +%s%N) - typed_at) / 1000000)) ms after $typed nm was typed: '$(headline)'"
sleep 3
[ "$(fg_clock)" = "$clock_at_top" ] || fail "FlightGear's clock ran on after the pause at the top of descent"
[ "$(fg get "$port" /sim/freeze/clock)" = true ] || fail "FlightGear's clock is not frozen"
grep -c "FlightGear: asking to pause" "$work/varelo.log" | grep -qx 1 ||
  fail "FlightGear was asked to pause $(grep -c "FlightGear: asking to pause" "$work/varelo.log") times"
fg run "$port" pause

# FlightGear killed: the live line says why, the link's line what to check.
alive
stop_flightgear
wait_for '[[ "$(headline)" =~ ^No\ data\ from\ the\ simulator(\ for\ [0-9]+\ s)?:\ (The\ remote\ host\ closed\ the\ connection|Connection\ refused)$ ]]' ||
  fail "after FlightGear was killed the live line reads '$(headline)'"
wait_for '[[ "$(strip_status)" == *"Start it with --telnet=socket,bi,20,localhost,$port,tcp" ]]' ||
  fail "after FlightGear was killed the strip says '$(strip_status)'"
echo "FlightGear killed: '$(headline)'; '$(strip_status)'"

# FlightGear started again is followed without a click.
start_flightgear
restarted=$(date +%s%N)
for _ in $(seq 30); do [ "$(strip_status)" = "FlightGear 127.0.0.1:$port: receiving" ] && break; sleep 1; done
[ "$(strip_status)" = "FlightGear 127.0.0.1:$port: receiving" ] ||
  fail "FlightGear started again, the strip says '$(strip_status)'"
echo "followed again $((($(date +%s%N) - restarted) / 1000000)) ms after FlightGear answered"
wait_for '[[ "$(headline)" != "No data from"* ]]' || fail "the live line still reads '$(headline)'"
stop
echo "PASS: Varelo linked to FlightGear, took its figures, counted down, stood still through a pause, paused it at the top of descent, followed a kill and a restart on display $DISPLAY"
