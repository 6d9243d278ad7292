#!/usr/bin/env bash
# any_path_test.sh SOURCE: the project's tracked files copied to a folder whose path holds a
# hyphen, a blank and Japanese characters, as a user's checkout may, then configured, built and
# tested there: no test depends on where the checkout stands.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout="$work/my-projects 暦丸/koyomimaru"
mkdir -p "$checkout"
git -C "$source" ls-files -z | (cd "$source" && xargs -0 cp --parents -t "$checkout")

cmake -S "$checkout" -B "$checkout/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOYOMIMARU_WERROR=ON -DKOYOMIMARU_PACKAGE_TEST=OFF >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    echo "FAIL: the configure failed in $checkout" >&2
    exit 1
}
cmake --build "$checkout/build" >"$work/build.log" 2>&1 || {
    tail -50 "$work/build.log"
    echo "FAIL: the build failed in $checkout" >&2
    exit 1
}
# All but the one that runs others again.
if ! timeout 900 ctest --test-dir "$checkout/build" --output-on-failure \
    -E '^environment_pinned$' >"$work/test.log" 2>&1; then
    cat "$work/test.log"
    echo "FAIL: a test failed in $checkout" >&2
    exit 1
fi
echo "in $checkout: $(grep -m 1 'tests passed' "$work/test.log")"
