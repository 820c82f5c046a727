# shellcheck shell=bash
# Sourced by every script that needs a private X display (make run without a display, the
# desktop tests, the start-up benchmark): the one place Xvfb is started.
#
#   start_display [wm]   starts Xvfb on a display number the server picks itself (a guessed
#                        number may be taken by another server), exports DISPLAY, and with
#                        "wm" also the openbox window manager; returns once both answer. The
#                        screen is VARELO_SCREEN (width x height x depth, 1280x1024x24 unless
#                        set), so a test can look at the program on a small laptop screen.
#   stop_display         stops what start_display started.

display_pids=()

start_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${VARELO_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$number_file" \
    >/dev/null 2>&1 &
  display_pids+=($!)
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(tr -d '[:space:]' <"$number_file")
  export DISPLAY
  rm -f "$number_file"
  if [ "${1:-}" = wm ]; then
    openbox >/dev/null 2>&1 &
    display_pids+=($!)
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && return 0
      sleep 0.1
    done
    echo "openbox did not start on $DISPLAY" >&2
    return 1
  fi
}

stop_display() {
  [ ${#display_pids[@]} -eq 0 ] || kill "${display_pids[@]}" 2>/dev/null || true
  display_pids=()
  return 0
}
