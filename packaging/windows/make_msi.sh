#!/usr/bin/env bash
# make_msi.sh WXS MSI NAME FILE...: builds the installer MSI from WXS and the files it names
# (found by their names alone) with wixl, then gives the product
# and its Start-menu shortcut the name NAME and its messages their Japanese. wixl (0.101) ignores
# the code page and drops every string that is not ASCII, so the database is switched to Japanese
# (code page 932, which Windows Installer supports on every Windows and converts to Unicode for
# the names it registers; UTF-8 it does not support for its messages) and the texts are written
# into it afterwards with msibuild.
set -euo pipefail
wxs=$1
msi=$2
name=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/files"
cp "$@" "$work/files/"
(cd "$work/files" && timeout 120 wixl --arch x64 --output "$msi" "$wxs")
printf '\n\n932\t_ForceCodepage\n' >"$work/_ForceCodepage.idt"
timeout 60 msibuild "$msi" -i "$work/_ForceCodepage.idt"
timeout 60 msibuild "$msi" -q "UPDATE \`Property\` SET \`Value\` = '$name' WHERE \`Property\` = 'ProductName'"
# A shortcut's name is a short (8.3) and a long file name.
timeout 60 msibuild "$msi" -q "UPDATE \`Shortcut\` SET \`Name\` = 'Koyomi|$name' WHERE \`Shortcut\` = 'StartMenu'"
# The messages that refuse to install, in Japanese and then English, each a sentence of its own
# line: on a Windows too old for the program, and over a newer version.
message() {
    timeout 60 msibuild "$msi" -q "UPDATE \`LaunchCondition\` SET \`Description\` = '$2' WHERE \`Condition\` = '$1'"
}
message 'Installed OR WINDOWSBUILD >= 14393' \
    "${name}には Windows 10 バージョン 1607 以降が必要です。"$'\r\n'"Koyomimaru needs Windows 10 version 1607 or later."
message 'NOT WIX_DOWNGRADE_DETECTED' \
    "新しいバージョンの${name}がインストールされています。"$'\r\n'"A newer version of Koyomimaru is already installed."
# A rebuild of the same version replaces the installed one instead of installing beside it: the
# upgrade that finds older versions also finds this one (msidbUpgradeAttributesVersionMaxInclusive,
# 0x200, beside msidbUpgradeAttributesMigrateFeatures, 1), which wixl does not set.
# Attributes are part of the row's key, so the row is made anew.
property() { msiinfo export "$msi" Property | tr -d '\r' | sed -n "s/^$1\t//p"; }
upgrade_code=$(property UpgradeCode) version=$(property ProductVersion)
timeout 60 msibuild "$msi" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
timeout 60 msibuild "$msi" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')"
# The summary's language is the product's, Japanese (1041), not wixl's English; the package
# code stays wixl's.
summary=$(msiinfo suminfo "$msi")
field() { sed -n "s/^$1: //p" <<<"$summary"; }
timeout 60 msibuild "$msi" -s "$(field Subject)" "$(field Author)" "x64;1041" \
    "$(field 'Revision number (UUID)')"
