# shellcheck shell=bash
# Sourced by the desktop tests: the real program on a private X display with a window manager,
# reached as a user reaches it. Controls are found by their accessible names through the
# desktop's accessibility bus (tests/desktop/ui.py), never by pixel positions; keys go where the
# focus is, through xdotool. Call it as: source lib.sh "$@" (it restarts the test inside a D-Bus
# session of its own when there is none).

if [ -z "${VARELO_DESKTOP_SESSION:-}" ]; then
  for tool in Xvfb openbox xdotool xprop dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
  export VARELO_DESKTOP_SESSION=1
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

desktop_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$desktop_dir/../../tools/display.sh"

binary=$(realpath "$1")
work=$(mktemp -d)
app=""
bus=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_display wm
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The program looks for the accessibility bus once, as it starts: the bus must answer first.
a11y_bus_answers() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
for _ in $(seq 100); do a11y_bus_answers && break; sleep 0.1; done
a11y_bus_answers || { echo "FAIL: the accessibility bus did not start"; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

fail() { echo "FAIL: $*"; exit 1; }
# Waits up to ten seconds for a condition; a slow (sanitized) build needs more than a moment.
wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
ui() { /usr/bin/python3 "$desktop_dir/ui.py" "$@"; }

calculator_title="Varelo v3.0.1.5"

# Starts the program in the test's working folder and waits for the calculator to be active.
# Words given come before the program on its command line (a limit: prlimit --fsize=2 --).
start() {
  (cd "$work" && exec "$@" "$binary" 2>/dev/null) &
  app=$!
  calculator=$(timeout 20 xdotool search --sync --onlyvisible \
    --name "^${calculator_title//./\\.}\$" | head -1) || true
  [ -n "$calculator" ] || fail "no calculator window within 20 s: the start blocked"
  xdotool windowactivate --sync "$calculator"
}
entry_files=(HeadingEdit1.txt WindDirectionEdit2.txt WindSpeedEdit3.txt IASEdit4.txt
  VareloEdit5.txt TargetEdit6.txt DescentRateEdit7.txt)
# Keeps the seven entries in the working folder as the program keeps them between runs.
keep_entries() {
  local i
  for i in "${!entry_files[@]}"; do printf '%s' "${@:i+1:1}" >"$work/${entry_files[i]}"; done
}
# Fails unless the seven entry files hold these entries.
expect_entries() {
  local i held expected
  for i in "${!entry_files[@]}"; do
    held=$(cat "$work/${entry_files[i]}")
    expected=${*:i+1:1}
    [ "$held" = "$expected" ] || fail "${entry_files[i]} holds '$held'"
  done
}
# True once the program has ended (its process gone or waiting to be reaped).
ended() {
  local state
  state=$(ps -o stat= -p "$app" || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}
# Closes the calculator with the window manager's close key.
close_calculator() { xdotool windowactivate --sync "$calculator" key alt+F4; }
# Waits for the program to end, with exit code 0 or the one given.
expect_end() {
  wait_for ended || fail "Varelo goes on running after its calculator closed"
  local code=0
  wait "$app" || code=$?
  app=""
  [ "$code" -eq "${1:-0}" ] || fail "Varelo exited with $code"
}
# Closes the calculator: the program ends with it, whatever other window is open, with exit
# code 0.
stop() {
  close_calculator
  expect_end
}
# Activates a window of the program by its title, as a click on it would. On a loaded machine
# the window manager may not have taken the request yet ("XGetWindowProperty[_NET_ACTIVE_WINDOW]
# failed"): asked again until the window is the active one.
activate() {
  local id
  id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  for _ in $(seq 25); do
    xdotool windowactivate --sync "$id" 2>/dev/null
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && return 0
    sleep 0.2
  done
  fail "the window '$1' did not become active"
}
