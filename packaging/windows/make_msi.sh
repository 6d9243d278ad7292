#!/usr/bin/env bash
# make_msi.sh WXS MSI NAME FILE...: builds the installer MSI from WXS and the files it names
# (found by their names alone) with wixl, then gives the product
# and its Start-menu shortcut the name NAME. wixl (0.101) ignores the code page and drops every
# string that is not ASCII, so the database is switched to UTF-8 (code page 65001) and the two
# names are written into it afterwards with msibuild.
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
printf '\n\n65001\t_ForceCodepage\n' >"$work/_ForceCodepage.idt"
timeout 60 msibuild "$msi" -i "$work/_ForceCodepage.idt"
timeout 60 msibuild "$msi" -q "UPDATE \`Property\` SET \`Value\` = '$name' WHERE \`Property\` = 'ProductName'"
# A shortcut's name is a short (8.3) and a long file name.
timeout 60 msibuild "$msi" -q "UPDATE \`Shortcut\` SET \`Name\` = 'Koyomi|$name' WHERE \`Shortcut\` = 'StartMenu'"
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
