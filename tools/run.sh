#!/usr/bin/env bash
# Starts Varelo in its working folder. Without a display, starts a private one (Xvfb with the
# openbox window manager) and a VNC server on loopback only, and says how to reach it.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
binary=$(realpath "$1")
workdir=${2:-$HOME/Varelo}
mkdir -p "$workdir"
cd "$workdir"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

port=${VARELO_VNC_PORT:-5900}
source "$here/display.sh"
vnc=""
cleanup() {
  [ -z "$vnc" ] || kill "$vnc" 2>/dev/null || true
  stop_display
}
trap cleanup EXIT INT TERM
start_display wm
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Varelo runs on the virtual display $DISPLAY, reachable with a VNC viewer at localhost:$port."
x11vnc -display "$DISPLAY" -localhost -nopw -forever -quiet -rfbport "$port" >/dev/null 2>&1 &
vnc=$!

echo "From another machine: ssh -L $port:localhost:$port <this host>, then open localhost:$port in a VNC viewer."
echo "Varelo's files are in $workdir. Close the Varelo window (or press Ctrl+C here) to stop."
"$binary"
