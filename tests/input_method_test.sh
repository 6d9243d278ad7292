#!/usr/bin/env bash
# Runs the input method test program given with a real input method: IBus with Mozc switched
# on in hiragana mode, each in a private X server, D-Bus session bus, home and runtime folder.
# Mozc refuses to run as root, so as root everything runs as the unprivileged user nobody.
set -euo pipefail
test_program=$1

# As root the script runs itself again as nobody, in the same work folder.
work=${INPUT_METHOD_TEST_WORK:-$(mktemp -d)}
export HOME=$work/home
# Whatever the session started is found by its private home and stopped, however it detached.
stop_session() {
    for pid in $(pgrep -u "$(id -u "${session_user:-$(id -un)}")" || true); do
        grep -qzx "HOME=$HOME" "/proc/$pid/environ" 2>/dev/null && kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop_session EXIT
trap 'exit 1' INT TERM

if [ "$(id -u)" -eq 0 ]; then
    session_user=nobody
    cp "$0" "$test_program" "$work/"
    chmod 755 "$work"
    chown -R nobody:nogroup "$work"
    status=0
    timeout 300 setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env INPUT_METHOD_TEST_WORK="$work" \
        bash "$work/$(basename "$0")" "$work/$(basename "$test_program")" || status=$?
    exit $status
fi
[ -n "${INPUT_METHOD_TEST_WORK:-}" ] && trap - EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command for up to 20 seconds.
wait_for() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$work/runtime
export GSETTINGS_BACKEND=memory IBUS_ADDRESS_FILE=$work/ibus-address
mkdir -p "$XDG_CONFIG_HOME/mozc" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Mozc starts in hiragana mode rather than in direct input.
cat >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto" <<'CONFIG'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  layout_variant: ""
  layout_option: ""
  rank: 80
}
active_on_launch: True
CONFIG

timeout 20 dbus-daemon --session --fork --print-address=3 3>"$work/bus" ||
    fail "no D-Bus session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

Xvfb -displayfd 4 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 4>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
wait_for grep -q . "$work/display" || fail "no X server: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY

ibus-daemon --panel=disable --emoji-extension=disable --cache=refresh >"$work/ibus.log" 2>&1 &
wait_for timeout 5 ibus list-engine || fail "IBus did not start: $(cat "$work/ibus.log")"
# Setting the engine can report failure although it took effect: ask which one is on.
timeout 10 ibus engine mozc-jp || true
[ "$(timeout 5 ibus engine)" = mozc-jp ] || fail "no Mozc engine: $(cat "$work/ibus.log")"

QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus timeout 120 "$test_program"
