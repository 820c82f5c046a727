#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need (or those named on the
# command line), once; quick and silent when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev
  googletest libgtest-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev shellcheck
  fonts-dejavu-core fonts-liberation
  xvfb openbox xdotool x11-utils wmctrl x11vnc imagemagick xclip poppler-utils qt6ct
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils dpkg-dev file xdg-utils
)

[ $# -eq 0 ] || packages=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
