#!/usr/bin/env bash
# Installs Debian's FlightGear (about 1.8 GB with its data) for `make test-flightgear`, once;
# quick and silent when it is there.
exec "$(dirname "$0")/install-deps.sh" flightgear
