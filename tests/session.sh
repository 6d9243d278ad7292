# Sourced by the tests that drive the program with outside parties (an input method, the
# accessibility bus): a private home, runtime folder, D-Bus session bus and X server.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for COMMAND...: polls COMMAND for up to 20 seconds.
wait_for() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# start_session WORK: in the folder WORK, a home and a runtime folder, a D-Bus session bus and
# an X server at 96 dpi; exports HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR,
# DBUS_SESSION_BUS_ADDRESS and DISPLAY.
start_session() {
    local work=$1
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    timeout 20 dbus-daemon --session --fork --print-address=3 3>"$work/bus" ||
        fail "no D-Bus session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS

    Xvfb -displayfd 4 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 4>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    wait_for grep -q . "$work/display" || fail "no X server: $(cat "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# stop_session USER: stops every process of USER that runs with the session's home, however
# it detached itself.
stop_session() {
    local pid
    for pid in $(pgrep -u "$(id -u "$1")" || true); do
        grep -qzx "HOME=$HOME" "/proc/$pid/environ" 2>/dev/null && kill "$pid" 2>/dev/null
    done
    return 0
}
