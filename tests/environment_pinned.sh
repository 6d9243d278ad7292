#!/usr/bin/env bash
# environment_pinned.sh CTEST BUILD TESTS: runs the tests TESTS (a regular expression) of BUILD
# with the caller's session variables set to nonsense and no locale at all, as a bare container
# has none; one line where they pass, their whole report where one fails. The test run's
# temporary folder stays for the tests after this one.
set -euo pipefail
ctest=$1 build=$2 tests=$3
status=0
report=$(env -u LANG -u LC_ALL -u LANGUAGE DISPLAY=:2468 WAYLAND_DISPLAY=nonsense \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus XDG_RUNTIME_DIR=/nonexistent \
    HOME=/nonexistent "$ctest" --test-dir "$build" --output-on-failure -R "$tests" \
    -FC temporary_folder 2>&1) || status=$?
if [ $status -ne 0 ]; then
    echo "$report"
    echo "FAIL: a test depends on the caller's session or locale" >&2
    exit 1
fi
echo "with nonsense session variables and no locale: $(grep -m 1 'tests passed' <<<"$report")"
