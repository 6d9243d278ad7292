# Sourced by scripts that drive the real program in an X server (tests/end_to_end.sh,
# scripts/screenshot): starts it and finds its window.

# start_koyomimaru PROGRAM: starts PROGRAM, sets KOYOMIMARU_PID and KOYOMIMARU_WINDOW, and
# gives the window the keyboard focus. Fails when no window appears within 20 seconds.
start_koyomimaru() {
    "$1" &
    KOYOMIMARU_PID=$!
    KOYOMIMARU_WINDOW=$(timeout 20 bash -c \
        'until xdotool search --name "^年号相互変換ソフト 「暦丸 v1.1」$"; do sleep 0.1; done' |
        head -n 1)
    if [ -z "$KOYOMIMARU_WINDOW" ]; then
        echo "the window did not appear" >&2
        return 1
    fi
    xdotool windowfocus --sync "$KOYOMIMARU_WINDOW"
}
