#!/usr/bin/env bash
# The Debian package as a distribution checks it, built twice from this checkout by
# scripts/make-package, each time in a new folder: the two are the same bytes; lintian, pedantic,
# finds nothing but the placeholder maintainer's address; the program is hardened; the AppStream
# metadata is valid and composes into one component with its icon.
set -euo pipefail
checkout=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for n in 1 2; do
    "$checkout/scripts/make-package" "$work/build-$n" >"$work/build-$n.log" 2>&1 ||
        fail "make-package: $(tail -20 "$work/build-$n.log")"
done
deb=$(echo "$work"/build-1/koyomimaru_*.deb)
[ -f "$deb" ] || fail "no package was made"
cmp "$deb" "$work"/build-2/koyomimaru_*.deb || fail "two builds of one commit differ"

# The placeholder maintainer (koyomimaru@localhost) is the only finding allowed.
lintian --pedantic --info "$deb" >"$work/lintian" 2>&1 || true
if grep -E '^[EWIPX]: ' "$work/lintian" | grep -vE ': bogus-mail-host(-in-debian-changelog)? '; then
    fail "lintian: $(cat "$work/lintian")"
fi
grep -q '^E: koyomimaru: bogus-mail-host ' "$work/lintian" || fail "lintian did not run: $(cat "$work/lintian")"

dpkg-deb -x "$deb" "$work/root"
hardening-check --nocfprotection "$work/root/usr/bin/koyomimaru" ||
    fail "the program is not hardened"

metainfo=$(echo "$work"/root/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/validate")"
! grep -E '^[EWIP]: ' "$work/validate" || fail "appstreamcli validate: $(cat "$work/validate")"
appstreamcli compose --no-color --prefix=/usr --origin=koyomimaru \
    --result-root="$work/compose" "$work/root" >"$work/compose.log" 2>&1 ||
    fail "appstreamcli compose: $(cat "$work/compose.log")"
catalog=$(zcat "$work"/compose/usr/share/swcatalog/xml/koyomimaru.xml.gz)
[ "$(grep -c '<component ' <<<"$catalog")" -eq 1 ] || fail "compose: $catalog"
grep -q '<icon type="cached"' <<<"$catalog" || fail "compose found no icon: $catalog"
echo "distribution package: reproducible, lintian clean but the placeholder, hardened, AppStream valid"
