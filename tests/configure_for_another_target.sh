#!/usr/bin/env bash
# configure_for_another_target.sh CMAKE CTEST SOURCE BUILD: configures the project for a target
# that is neither Linux nor Windows, with this machine's compiler, and checks that it neither
# looks for Wine nor registers a test that would run under it.
set -euo pipefail
cmake=$1 ctest=$2 source=$3 build=$4

rm -rf "$build"
output=$("$cmake" -S "$source" -B "$build" -DCMAKE_SYSTEM_NAME=Generic -DKOYOMIMARU_QT=OFF \
    -DKOYOMIMARU_WIN32=OFF 2>&1) || {
    echo "$output"
    echo "FAIL: the configure failed" >&2
    exit 1
}
if grep -qi wine "$build/CMakeCache.txt"; then
    grep -i wine "$build/CMakeCache.txt" >&2
    echo "FAIL: the configure looked for Wine" >&2
    exit 1
fi
tests=$(timeout 60 "$ctest" --test-dir "$build" -N)
if grep -qi wine <<<"$tests"; then
    echo "$tests" >&2
    echo "FAIL: a test needs Wine" >&2
    exit 1
fi
rm -rf "$build"
echo "configured for Generic: no Wine"
