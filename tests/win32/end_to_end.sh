#!/usr/bin/env bash
# end_to_end.sh PROGRAM DRIVER: the real program under Wine, typed into from X (xdotool) and
# from Windows (SendInput, through DRIVER), its sentences and the clipboard read back from the
# Windows side (Wine drops the CR when it hands the clipboard to X); then a soak of 10,000
# random keys and clicks, after which it still answers; Alt+F4 ends it.
set -euo pipefail
program=$1
driver_program=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
source "$here/../../scripts/wine-session.sh"

start_private_wine_session

driver() { timeout 120 wine "$driver_program" "$@" | tr -d '\r'; }
# The five result boxes, as the window holds them.
results() { driver read | sed -n '10,14p'; }
# expect_results CALENDAR YEAR: the boxes hold the sentences for YEAR of CALENDAR.
expect_results() {
    local expected actual
    expected=$(printf '%s\n' "${@:3}")
    for _ in $(seq 20); do
        actual=$(results)
        [ "$actual" == "$expected" ] && return 0
        sleep 0.2
    done
    fail "results: expected $expected, got $actual"
}
# expect_clipboard LINE...: the clipboard holds the lines with CR LF between them, exactly.
expect_clipboard() {
    local text=$1 line expected actual
    for line in "${@:2}"; do
        text+=$'\r\n'$line
    done
    expected=$(printf '%s' "$text" | iconv -t UTF-16LE | od -An -tx2 -v | tr -s ' \n' ' ' |
        sed 's/^ //; s/ $//')
    actual=$(driver clipboard | sed 's/ $//')
    [ "$actual" == "$expected" ] || fail "clipboard: expected $expected, got $actual"
}

wine "$program" >/dev/null 2>&1 &
program_pid=$!
wait_for xdotool search --name '暦丸' || fail "no window"
window=$(xdotool search --name '暦丸' | head -n 1)
# The window is listed a moment before it can take the focus.
wait_for timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

# Typed from X: 0 converts as a Heisei year.
xdotool type --delay 50 0
heisei_zero=(平成\ 0年は明治\ 121年です 平成\ 0年は大正\ 77年です 平成\ 0年は昭和\ 63年です
    平成\ 0年は平成\ 0年です 平成\ 0年は西暦\ 1988年です)
expect_results 平成 0 "${heisei_zero[@]}"

# From Windows: Tab past the options, Command1 and the result boxes to Command2, Space.
driver keys tab tab tab tab tab tab tab tab space
expect_clipboard "${heisei_zero[@]}"

# A year copied from a spreadsheet cell, with its line break, pasted into the year box (Tab
# comes round to it and selects its text); Shift+Tab back to Command2, Return copies.
driver set-clipboard '2019\r\n'
driver keys tab ctrl+v
heisei_2019=(平成\ 2019年は明治\ 2140年です 平成\ 2019年は大正\ 2096年です 平成\ 2019年は昭和\ 2082年です
    平成\ 2019年は平成\ 2019年です 平成\ 2019年は西暦\ 4007年です)
expect_results 平成 2019 "${heisei_2019[@]}"
driver keys shift+tab return
expect_clipboard "${heisei_2019[@]}"

# Another program holds the clipboard open: the copy gives up after a moment, the window goes
# on answering, and the clipboard keeps what it held.
driver set-clipboard 'held'
timeout 60 wine "$driver_program" hold-clipboard 4000 >"$work/hold" &
holder=$!
wait_for grep -q holding "$work/hold" || fail "the clipboard could not be held"
driver keys return
driver answers || fail "the window does not answer while the clipboard is held"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the clipboard was held"
wait "$holder"
[ "$(driver clipboard)" == "0068 0065 006c 0064 " ] || fail "clipboard after giving up: $(driver clipboard)"

# A long random session; the window still answers.
driver soak 10000 20261213 || fail "the soak"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the soak"

# Alt+F4 ends the program, once it has taken the soak's keys still queued.
driver keys alt+f4
for _ in $(seq 600); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$program_pid" 2>/dev/null || fail "the program is still running after Alt+F4"
echo "end to end: typing from X and from Windows, paste, both buttons' keys, the clipboard's bytes, a soak, Alt+F4"
