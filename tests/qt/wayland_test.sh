#!/usr/bin/env bash
# The real program on a Wayland compositor, weston's headless one, as the protocol log
# (WAYLAND_DEBUG) shows it: no warnings, the app_id koyomimaru also under another file name,
# its caption, also with no locale, one fixed size; and then the maximize test program given.
set -euo pipefail
program=$1
maximize_test=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=koyomimaru-test
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston: $(cat "$work/weston.log")"
title=$(window_title)
export QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1

for name in koyomimaru another-name; do
    cp "$program" "$work/$name"
    log=$work/$name.log
    "$work/$name" >"$log" 2>&1 &
    pid=$!
    wait_for grep -q 'set_app_id' "$log" || fail "$name set no app_id: $(grep -v '^\[' "$log")"
    # Whatever the toolkit said after the window was up is in the log too.
    sleep 1
    # Killed outright: what is checked is what it said while it ran, not how it ends.
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    ! grep -v '^\[' "$log" || fail "$name printed warnings"
    grep -qF 'xdg_toplevel@' "$log" || fail "$name made no window"
    grep -qF '.set_app_id("koyomimaru")' "$log" || fail "$name: $(grep set_app_id "$log")"
    grep -qF ".set_title(\"$title\")" "$log" || fail "$name: caption"
    grep -qF '.set_min_size(534, 284)' "$log" || fail "$name: $(grep set_min_size "$log")"
    grep -qF '.set_max_size(534, 284)' "$log" || fail "$name: $(grep set_max_size "$log")"
done

# Started with no locale at all, as a bare container starts it: the same caption.
env -u LANG -u LC_ALL -u LANGUAGE "$program" >"$work/no-locale.log" 2>&1 &
pid=$!
wait_for grep -q 'set_title' "$work/no-locale.log" || fail "no locale: no caption set"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
grep -qF ".set_title(\"$title\")" "$work/no-locale.log" || fail "no locale: $(grep set_title "$work/no-locale.log")"

# The test draws nothing with OpenGL: without a client buffer integration the toolkit loads no
# EGL driver, whose software renderer leaks at exit where it is loaded under the sanitizers.
QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none timeout 60 "$maximize_test" >"$work/maximize.log" 2>&1 || fail "$(grep -v '^\[' "$work/maximize.log")"
# The window asked the compositor to maximize it, and then to unmaximize it.
grep -qF '.set_maximized()' "$work/maximize.log" || fail "no maximize request was sent"
grep -qF '.unset_maximized()' "$work/maximize.log" || fail "the window stayed maximized"
grep -qF '.set_fullscreen(' "$work/maximize.log" || fail "no fullscreen request was sent"
grep -qF '.unset_fullscreen()' "$work/maximize.log" || fail "the window stayed fullscreen"
echo "wayland: app_id, caption, fixed size, no warnings; a maximize request leaves the window as it is"
