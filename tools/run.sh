#!/usr/bin/env bash
# Starts Varelo in its working folder. Without a display, starts a private one (Xvfb with the
# openbox window manager) and a VNC server on loopback only, and says how to reach it.
set -euo pipefail

binary=$(realpath "$1")
workdir=${2:-$HOME/Varelo}
mkdir -p "$workdir"
cd "$workdir"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

display=:${VARELO_DISPLAY_NUMBER:-55}
port=${VARELO_VNC_PORT:-5900}
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): starting Varelo on a virtual display $display, reachable with a VNC viewer at localhost:$port."

pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; }
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do DISPLAY=$display wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
x11vnc -display "$display" -localhost -nopw -forever -quiet -rfbport "$port" >/dev/null 2>&1 &
pids+=($!)

echo "From another machine: ssh -L $port:localhost:$port <this host>, then open localhost:$port in a VNC viewer."
echo "Varelo's files are in $workdir. Close the Varelo window (or press Ctrl+C here) to stop."
DISPLAY=$display "$binary"
