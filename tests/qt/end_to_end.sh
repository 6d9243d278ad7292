#!/usr/bin/env bash
# The real program in an X server of its own, started with no locale at all, as a bare container
# starts it: the window's caption, size and hints, typing, the buttons pressed
# from the keyboard, and the exact bytes put on the clipboard.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/session.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
work=$(mktemp -d)
trap 'kill "${KOYOMIMARU_PID:-}" $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR" "$work"' EXIT
start_x_server "$work"

KOYOMIMARU_LOG=$work/program.log
unset LANG LC_ALL LANGUAGE

# Waits until the clipboard holds exactly the bytes given, then compares them once more to
# report the difference.
expect_clipboard() {
    printf '%s' "$1" >"$work/expected"
    for _ in $(seq 50); do
        xclip -o -selection clipboard >"$work/actual" 2>/dev/null || true
        cmp -s "$work/expected" "$work/actual" && return 0
        sleep 0.1
    done
    fail "clipboard: expected $(od -c "$work/expected"), got $(od -c "$work/actual")"
}

start_koyomimaru "$program" || fail "no window"
window=$KOYOMIMARU_WINDOW

# The caption, exactly, as the UTF-8 property that window managers show (read in a UTF-8 locale
# of the test's own).
name=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME)
[ "$name" == "_NET_WM_NAME(UTF8_STRING) = \"$(window_title)\"" ] || fail "caption: $name"

info=$(xwininfo -id "$window")
grep -q '^  Width: 534$' <<<"$info" || fail "client width: $info"
grep -q '^  Height: 284$' <<<"$info" || fail "client height: $info"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 534 by 284' <<<"$hints" || fail "minimum size: $hints"
grep -q 'program specified maximum size: 534 by 284' <<<"$hints" || fail "maximum size: $hints"
# _MOTIF_WM_HINTS = flags, functions, decorations, ...: neither the maximize function (0x10)
# nor the maximize button (0x40).
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
read -r _ functions decorations _ <<<"$motif"
((functions & 0x10)) && fail "maximize function offered: $motif"
((decorations & 0x40)) && fail "maximize button shown: $motif"

# Typing 0 converts as a Heisei year; Tab goes from Text1 past the options, Command1 and the
# five result boxes to Command2.
xdotool type --delay 20 0
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab space
expect_clipboard $'平成 0年は明治 121年です\r\n平成 0年は大正 77年です\r\n平成 0年は昭和 63年です\r\n平成 0年は平成 0年です\r\n平成 0年は西暦 1988年です'

# From Command2 round to Command1: the current Western year; then on to Command2 again. Where
# the year turned while the keys were pressed, the program may have read either: press again.
for _ in 1 2; do
    year=$(date +%Y)
    xdotool key --delay 20 Tab Tab Tab space
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab space
    [ "$(date +%Y)" == "$year" ] && break
done
expect_clipboard "西暦 ${year}年は明治 $((year - 1867))年です"$'\r\n'"西暦 ${year}年は大正 $((year - 1911))年です"$'\r\n'"西暦 ${year}年は昭和 $((year - 1925))年です"$'\r\n'"西暦 ${year}年は平成 $((year - 1988))年です"$'\r\n'"西暦 ${year}年は西暦 ${year}年です"

# A year copied with its line break, pasted from the X clipboard into Text1 (from Command2, Tab
# comes round to it): only the line is taken. Return, and keypad Enter, press a focused button.
printf '2019\n' | xclip -selection clipboard
xdotool key --delay 20 Tab ctrl+a ctrl+v shift+Tab Return
expect_clipboard $'西暦 2019年は明治 152年です\r\n西暦 2019年は大正 108年です\r\n西暦 2019年は昭和 94年です\r\n西暦 2019年は平成 31年です\r\n西暦 2019年は西暦 2019年です'
printf 'something else' | xclip -selection clipboard
xdotool key --delay 20 KP_Enter
expect_clipboard $'西暦 2019年は明治 152年です\r\n西暦 2019年は大正 108年です\r\n西暦 2019年は昭和 94年です\r\n西暦 2019年は平成 31年です\r\n西暦 2019年は西暦 2019年です'

# A click into a result box selects its sentence, and makes it the primary selection, which a
# middle click elsewhere pastes. Text2(0) stands at 232, 32 on the window, 289 x 25.
printf 'something else' | xclip -selection primary
xdotool mousemove --window "$window" 376 44 click 1
for _ in $(seq 50); do
    [ "$(xclip -o -selection primary 2>/dev/null)" == '西暦 2019年は明治 152年です' ] && break
    sleep 0.1
done
[ "$(xclip -o -selection primary)" == '西暦 2019年は明治 152年です' ] ||
    fail "primary selection: $(xclip -o -selection primary | od -c | head -3)"

# SIGTERM closes the window as the close box does: status 0.
kill -TERM "$KOYOMIMARU_PID"
status=0
timeout 10 tail --pid="$KOYOMIMARU_PID" -f /dev/null || fail "the program did not end on SIGTERM"
wait "$KOYOMIMARU_PID" || status=$?
[ $status -eq 0 ] || fail "SIGTERM: status $status"

# A window destroyed by another client ends the program.
start_koyomimaru "$program" || fail "no window"
xdotool windowclose "$KOYOMIMARU_WINDOW"
timeout 10 tail --pid="$KOYOMIMARU_PID" -f /dev/null || fail "the program lives on without its window"

echo "end to end: the window, typing, pasting, both buttons, the clipboard and the primary selection behave; SIGTERM and a destroyed window end it"
