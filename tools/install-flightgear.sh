#!/usr/bin/env bash
# Installs Debian's FlightGear (about 1.8 GB with its data) for `make test-flightgear`, once;
# quick and silent when it is there.
set -euo pipefail
status=$(dpkg-query -W -f='${db:Status-Status}' flightgear 2>/dev/null || true)
[ "$status" = installed ] && exit 0
echo "Installing flightgear (about 1.8 GB)"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: flightgear" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends flightgear >/dev/null
