# Sourced by scripts that drive the real program in an X server (tests/end_to_end.sh,
# scripts/screenshot): starts it and finds its window.

# start_koyomimaru PROGRAM: starts PROGRAM, its messages going to $KOYOMIMARU_LOG (default
# /dev/null), sets KOYOMIMARU_PID and KOYOMIMARU_WINDOW, and gives the window the keyboard
# focus. Fails when the program ends or no window appears within 20 seconds.
start_koyomimaru() {
    "$1" >"${KOYOMIMARU_LOG:-/dev/null}" 2>&1 &
    KOYOMIMARU_PID=$!
    KOYOMIMARU_WINDOW=
    for _ in $(seq 200); do
        KOYOMIMARU_WINDOW=$(xdotool search --name '^年号相互変換ソフト 「暦丸 v1.1」$' 2>/dev/null |
            head -n 1) || true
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
    xdotool windowfocus --sync "$KOYOMIMARU_WINDOW"
}
