#!/usr/bin/env bash
# reproducible_test.sh CHECKOUT: builds the Windows program and its zip twice from CHECKOUT with
# the windows preset, each in a folder of its own, under different umasks and time zones: the
# two give the same bytes.
set -euo pipefail
checkout=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() {
    (umask "$2" && cd "$checkout" && TZ=$3 timeout 900 cmake --preset windows -B "$1" &&
        TZ=$3 timeout 900 cmake --build "$1") >"$1.log" 2>&1 || fail "build: $(tail -20 "$1.log")"
}
build "$work/one" 022 UTC
build "$work/other-folder" 077 Asia/Tokyo
for file in koyomimaru.exe "$(basename "$work"/one/dist/*.zip)"; do
    cmp "$work/one/dist/$file" "$work/other-folder/dist/$file" || fail "two builds of $file differ"
done
echo "reproducible: the program file and the zip are the same bytes from two builds"
