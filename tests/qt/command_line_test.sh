#!/usr/bin/env bash
# The program's command line, in an X server of its own: --help and --version without a display,
# an unknown option or argument, the toolkit's own options, and no display at all.
set -euo pipefail
program=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_x_server "$XDG_RUNTIME_DIR"

# run [VARIABLE=VALUE...] [-- ARGUMENT...]: the program's status, standard output and error,
# with 10 seconds at most, with the environment's variables set as given (empty: unset).
run() {
    local unset=() set=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        if [ "${1#*=}" == "" ]; then
            unset+=(-u "${1%=}")
        else
            set+=("$1")
        fi
        shift
    done
    shift || true
    status=0
    env "${unset[@]}" "${set[@]}" timeout 10 "$program" "$@" >"$XDG_RUNTIME_DIR/out" \
        2>"$XDG_RUNTIME_DIR/err" || status=$?
    out=$(cat "$XDG_RUNTIME_DIR/out")
    err=$(cat "$XDG_RUNTIME_DIR/err")
}

run DISPLAY= WAYLAND_DISPLAY= -- --help
[ $status -eq 0 ] || fail "--help: status $status, $err"
for text in 'Usage:' '-h, --help' '-v, --version' 'Meiji, Taisho, Showa or Heisei'; do
    grep -qF -- "$text" <<<"$out" || fail "--help lacks $text: $out"
done
run DISPLAY= WAYLAND_DISPLAY= -- --version
[ $status -eq 0 ] && [ "$out" == "koyomimaru $version" ] || fail "--version: $status, $out"

run -- --frobnicate
[ $status -eq 1 ] && [ "$err" == "koyomimaru: Unknown option 'frobnicate'." ] || fail "unknown option: $status, $err"
run -- 1989
[ $status -eq 1 ] && grep -qF "unexpected argument '1989'" <<<"$err" || fail "argument: $status, $err"

# The toolkit's own options are taken: the window opens off screen and stays until stopped.
run -- -platform offscreen
[ $status -eq 124 ] || fail "-platform offscreen: status $status, $err"

# No display, or one that cannot be opened: one sentence, status 1.
for display in "" ":2468"; do
    run DISPLAY="$display" WAYLAND_DISPLAY=
    [ $status -eq 1 ] && [ -z "$out" ] || fail "DISPLAY='$display': status $status, $err"
    [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q '^koyomimaru needs a desktop' <<<"$err" ||
        fail "DISPLAY='$display' said: $err"
done
echo "command line: help, version, unknown options and arguments, toolkit options, no display"
