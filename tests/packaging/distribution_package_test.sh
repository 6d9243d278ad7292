#!/usr/bin/env bash
# distribution_package_test.sh CHECKOUT LOCALES: the Debian package as a distribution checks it,
# built twice from CHECKOUT by scripts/make-package, each time in a new folder, under another
# umask and time zone: the two are the same bytes; lintian, pedantic, finds nothing but the
# placeholder maintainer's address; the program is hardened; the AppStream metadata is valid,
# composes into one component with its icon, and a software centre's search finds it by its main
# words in English and Japanese (LOCALES: a folder with ja_JP.UTF-8). Built once more from the
# commit's files without its history, as a release tarball: every file is dated to the release.
set -euo pipefail
checkout=$1
locales=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_package FOLDER UMASK TZ [CHECKOUT]: builds the package into FOLDER.
make_package() {
    (umask "$2" && TZ=$3 "${4:-$checkout}/scripts/make-package" "$1") >"$1.log" 2>&1 ||
        fail "make-package: $(tail -20 "$1.log")"
}
make_package "$work/build-1" 022 UTC
make_package "$work/build-2" 077 Asia/Tokyo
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
# Found by a software centre's search, in English and in Japanese.
for locale in C.UTF-8 ja_JP.UTF-8; do
    found=$(LOCPATH=$locales LANG=$locale LC_ALL=$locale timeout 60 /usr/bin/python3 \
        "$here/appstream_search.py" "$work/compose/usr/share/swcatalog/xml" \
        和暦 年号 元号 西暦 明治 era year calendar wareki) || fail "appstream search: $found"
    missed=$(grep -v ' org.koyomimaru.koyomimaru$' <<<"$found" || true)
    [ -z "$missed" ] || fail "under $locale a search finds nothing for: $missed"
done

# From the commit's files alone, as in a release tarball: dated to the release, not to 1970.
mkdir "$work/tarball"
git -C "$checkout" archive HEAD | tar -x -C "$work/tarball"
make_package "$work/build-3" 022 UTC "$work/tarball"
release=$(sed -n 's/^set(KOYOMIMARU_RELEASE_DATE \([0-9-]*\))$/\1/p' "$checkout/CMakeLists.txt")
dates=$(dpkg-deb --fsys-tarfile "$work"/build-3/koyomimaru_*.deb | tar -tv --utc | awk '{print $4}' | sort -u)
[ "$dates" == "$release" ] || fail "files of the package from a tarball are dated $dates, not $release"

echo "distribution package: reproducible under any umask, lintian clean but the placeholder, hardened, AppStream valid and found, dated without history"
