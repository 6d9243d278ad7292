#!/usr/bin/env bash
# The install tree and the Debian package of a build folder: the files they hold, a valid menu
# entry, the icons, the package's dependencies, and the packaged program end to end in a
# virtual X server.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/../../scripts/session.sh"

# The width and height stored in a PNG file's header.
png_size() {
    local b
    read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# check_tree PREFIX: the installed files below PREFIX.
check_tree() {
    local root=$1
    local expected actual
    expected=$(printf '%s\n' ./bin/koyomimaru ./share/applications/koyomimaru.desktop \
        ./share/doc/koyomimaru/changelog.gz ./share/doc/koyomimaru/copyright \
        ./share/icons/hicolor/{128x128,16x16,22x22,24x24,256x256,32x32,48x48,64x64}/apps/koyomimaru.png \
        ./share/icons/hicolor/scalable/apps/koyomimaru.svg ./share/man/man1/koyomimaru.1.gz \
        ./share/metainfo/org.koyomimaru.koyomimaru.metainfo.xml)
    actual=$(cd "$root" && find . -type f | sort)
    [ "$actual" == "$expected" ] || fail "files below $root: $actual"
    [ -x "$root/bin/koyomimaru" ] || fail "the program is not executable"
    local entry=$root/share/applications/koyomimaru.desktop
    desktop-file-validate "$entry" || fail "the menu entry is not valid"
    for line in 'Name=Koyomimaru' 'Name[ja]=暦丸' 'GenericName[ja]=年号相互変換ソフト' \
        'Exec=koyomimaru' 'Icon=koyomimaru' 'Categories=Utility;'; do
        grep -qxF "$line" "$entry" || fail "the menu entry lacks $line"
    done
    for keyword in year era Meiji Heisei 和暦 年号 西暦; do
        grep -q "^Keywords.*[=;]$keyword;" "$entry" || fail "the menu entry lacks the keyword $keyword"
    done
    for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
        local png=$root/share/icons/hicolor/$size/apps/koyomimaru.png
        [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ] || fail "$png is no PNG"
        [ "$(png_size "$png")" == "$size" ] || fail "$png is $(png_size "$png")"
    done
    # The scalable icon: one square per pixel of the 32 x 32 picture, runs of a colour merged.
    local svg=$root/share/icons/hicolor/scalable/apps/koyomimaru.svg
    grep -q 'viewBox="0 0 32 32"' "$svg" && grep -q '<rect ' "$svg" || fail "$svg is no 32 x 32 picture"
    # The manual page names every option that --help names.
    local manual options option
    manual=$(zcat "$root/share/man/man1/koyomimaru.1.gz")
    grep -q '^\.TH KOYOMIMARU 1' <<<"$manual" || fail "no manual page"
    # Only the option lines: the usage line holds the program's path, which may hold a hyphen.
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/koyomimaru" --help |
        sed -n 's/^ *\(-[^ ,]*\(, -[^ ,]*\)*\).*/\1/p' | grep -oE -- '--?[a-z-]+')
    [ -n "$options" ] || fail "--help names no option"
    for option in $options; do
        grep -qF -- "${option//-/\\-}" <<<"$manual" || fail "the manual page lacks $option"
    done
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
check_tree "$work/installed"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(echo "$work"/package/koyomimaru_*.deb)
[ -f "$deb" ] || fail "no package was made"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
[ -z "$(cd "$work/unpacked" && find . -type f ! -path './usr/*')" ] || fail "files outside /usr"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 'fonts-ipafont-gothic | fonts-noto-cjk'; do
    grep -qF "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" == "qt6-wayland, qt6-translations-l10n" ] ||
    fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

"$here/../qt/end_to_end.sh" "$work/unpacked/usr/bin/koyomimaru"
echo "package: the install tree and the unpacked package hold the program, its entry and icons"
