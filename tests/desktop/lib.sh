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
start() {
  (cd "$work" && exec "$binary" 2>/dev/null) &
  app=$!
  calculator=$(xdotool search --sync --onlyvisible --name "^${calculator_title//./\\.}\$" | head -1)
  xdotool windowactivate --sync "$calculator"
}
# True once the program has ended (its process gone or waiting to be reaped).
ended() {
  local state
  state=$(ps -o stat= -p "$app" || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}
# Closes the calculator with the window manager's close key: the program ends with it, whatever
# other window is open, with exit code 0.
stop() {
  xdotool windowactivate --sync "$calculator" key alt+F4
  wait_for ended || fail "Varelo goes on running after its calculator closed"
  local code=0
  wait "$app" || code=$?
  app=""
  [ "$code" -eq 0 ] || fail "Varelo exited with $code"
}
# Activates a window of the program by its title, as a click on it would.
activate() { xdotool windowactivate --sync "$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)"; }
