#!/usr/bin/env bash
# Runs the input method test program given with a real input method: IBus with Mozc switched
# on in hiragana mode, in a private X server, D-Bus session bus, home and runtime folder. Mozc
# refuses to run as root, so as root everything runs as the unprivileged user nobody.
set -euo pipefail
test_program=$1
here=$(cd "$(dirname "$0")" && pwd)
session=$here/../../scripts/session.sh
[ -f "$session" ] || session=$here/session.sh # the copy run as nobody
source "$session"

if [ "$(id -u)" -eq 0 ]; then
    # The same script again as nobody, with copies of what it needs in a folder nobody reads.
    work=$(mktemp -d)
    trap 'HOME=$work/home stop_session nobody; rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
    cp "$0" "$session" "$test_program" "$work/"
    chmod 755 "$work"
    chown -R nobody:nogroup "$work"
    status=0
    timeout 300 setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env INPUT_METHOD_TEST_WORK="$work" \
        bash "$work/$(basename "$0")" "$work/$(basename "$test_program")" || status=$?
    exit $status
fi

work=${INPUT_METHOD_TEST_WORK:-$(mktemp -d)}
if [ -z "${INPUT_METHOD_TEST_WORK:-}" ]; then
    trap 'stop_session "$(id -un)"; rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
fi
start_session "$work"

# Mozc starts in hiragana mode rather than in direct input.
mkdir -p "$XDG_CONFIG_HOME/mozc"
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

export GSETTINGS_BACKEND=memory IBUS_ADDRESS_FILE=$work/ibus-address
ibus-daemon --panel=disable --emoji-extension=disable --cache=refresh >"$work/ibus.log" 2>&1 &
wait_for timeout 5 ibus list-engine || fail "IBus did not start: $(cat "$work/ibus.log")"
# Setting the engine can report failure although it took effect: ask which one is on.
timeout 10 ibus engine mozc-jp || true
[ "$(timeout 5 ibus engine)" = mozc-jp ] || fail "no Mozc engine: $(cat "$work/ibus.log")"

QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus timeout 120 "$test_program"
