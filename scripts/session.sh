# Sourced by the scripts that drive the real program or an outside party (an X server, an input
# method, the accessibility bus): failing with a message, waiting for a condition, a private
# session (home, runtime folder, D-Bus session bus, X server), and the program's window.

# fail MESSAGE...: says what failed, and what the program said where it was started with a
# log ($KOYOMIMARU_LOG), and ends the script.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "${KOYOMIMARU_LOG:-}" ]; then
        echo "The program said:" >&2
        cat "$KOYOMIMARU_LOG" >&2
    fi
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

    start_x_server "$work"
}

# start_x_server WORK [SIZE [DPI]]: an X server of SIZE (1024x768 by default) at DPI dots per
# inch (96 by default), with its log in the folder WORK, ended with the script's other jobs;
# exports DISPLAY. The server takes a free display number itself, which no other server starting
# at the same moment can take too; it is used only once a client has connected. It never resets:
# an X server resets when its last client leaves, and refuses clients while it does, so the
# check's own connection, or a first program's, would leave the next one without a display.
start_x_server() {
    Xvfb -displayfd 4 -screen 0 "${2:-1024x768}x24" -dpi "${3:-96}" -nolisten tcp -noreset \
        4>"$1/display" >"$1/xvfb.log" 2>&1 &
    wait_for grep -q . "$1/display" || fail "no X server: $(cat "$1/xvfb.log")"
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
    wait_for timeout 5 xdpyinfo || fail "the X server on $DISPLAY does not answer: $(cat "$1/xvfb.log")"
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

# window_title: the caption of the program's window, as the build wrote it into the file
# $KOYOMIMARU_CAPTION_FILE.
window_title() {
    cat "${KOYOMIMARU_CAPTION_FILE:?KOYOMIMARU_CAPTION_FILE is not set}"
}

# start_koyomimaru PROGRAM: starts PROGRAM in the X server of DISPLAY, its messages going to
# $KOYOMIMARU_LOG (default /dev/null), sets KOYOMIMARU_PID and KOYOMIMARU_WINDOW, and gives the
# window the keyboard focus. Fails when the program ends or no window appears within 20 seconds.
# The window is found as the one the process shows (_NET_WM_PID), which does not depend on the
# locale, as its WM_NAME does.
start_koyomimaru() {
    "$1" >"${KOYOMIMARU_LOG:-/dev/null}" 2>&1 &
    KOYOMIMARU_PID=$!
    KOYOMIMARU_WINDOW=
    for _ in $(seq 200); do
        KOYOMIMARU_WINDOW=$(xdotool search --all --onlyvisible --pid "$KOYOMIMARU_PID" \
            2>/dev/null | head -n 1) || true
        [ -n "$KOYOMIMARU_WINDOW" ] && break
        if ! kill -0 "$KOYOMIMARU_PID" 2>/dev/null; then
            echo "the program ended before its window appeared" >&2
            return 1
        fi
        sleep 0.1
    done
    if [ -z "$KOYOMIMARU_WINDOW" ]; then
        echo "the window did not appear within 20 seconds" >&2
        return 1
    fi
    timeout 10 xdotool windowfocus --sync "$KOYOMIMARU_WINDOW"
}
