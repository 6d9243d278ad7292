#!/usr/bin/env bash
# Runs accessibility_test.py against the program given, in a private X server and D-Bus session
# bus, where the accessibility bus starts on demand.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"

work=$(mktemp -d)
trap 'stop_session "$(id -un)"; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
start_session "$work"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
timeout 240 /usr/bin/python3 -W ignore::DeprecationWarning "$here/accessibility_test.py" "$program" "$(window_title)"
