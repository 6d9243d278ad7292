#!/usr/bin/env bash
# msi_test.sh MSI VERSION INSTALLER: the installer under Wine's msiexec, silently, as an administrator deploys it: the program and
# licence in Program Files\Koyomimaru, the Start-menu shortcut 暦丸, the Apps entry (name,
# publisher, version, icon, location, no change offered), the installed program opens its window;
# a rebuild of the same version and then a newer version replace it; then uninstalled, nothing is
# left; and on Windows 7 it refuses to install, saying why.
set -euo pipefail
msi=$1
version=$2
installer=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
source "$here/../../scripts/wine-session.sh"

start_private_wine_session

drive=$WINEPREFIX/drive_c
folder=$drive/Program\ Files/Koyomimaru
# Windows puts a per-machine installation's shortcut into the Start menu of all users
# (ProgramData); Wine 8's msiexec puts it into the installing user's.
shortcuts() { find "$drive" -path '*/Start Menu/Programs/暦丸.lnk'; }
uninstall='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The Apps entries, as regedit writes them (UTF-16), in UTF-8.
apps_entries() {
    rm -f "$work/apps.reg"
    timeout 60 wine regedit /E 'C:\apps.reg' "$uninstall" >/dev/null 2>&1 || true
    [ -f "$drive/apps.reg" ] && iconv -f UTF-16 -t UTF-8 "$drive/apps.reg" | tr -d '\r'
}

cp "$msi" "$drive/koyomimaru.msi"
timeout 120 wine msiexec /i 'C:\koyomimaru.msi' /qn /l*v 'C:\install.log' ||
    fail "msiexec /i failed: $(iconv -f UTF-16 -t UTF-8 "$drive/install.log" 2>/dev/null | tail -20)"

[ -f "$folder/koyomimaru.exe" ] || fail "no program in Program Files: $(ls -R "$drive/Program Files")"
[ -f "$folder/LICENSE.txt" ] || fail "no licence beside the program"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut named 暦丸: $(find "$drive" -name '*.lnk')"
entries=$(apps_entries)
grep -qx '"DisplayName"="暦丸"' <<<"$entries" || fail "the Apps entry has no name 暦丸: $entries"
grep -qx '"Publisher"="Koyomimaru developers"' <<<"$entries" || fail "publisher: $entries"
grep -qx "\"DisplayVersion\"=\"$version.0\"" <<<"$entries" || fail "version: $entries"
grep -qxF '"InstallLocation"="C:\\Program Files\\Koyomimaru\\"' <<<"$entries" ||
    fail "install location: $entries"
# Windows shows the product's icon (ARPPRODUCTICON) in the Apps entry; Wine 8 writes no
# DisplayIcon, so here only the installer's own tables can say it is there.
[ "$(msiinfo export "$msi" Property | tr -d '\r' | grep '^ARPPRODUCTICON')" == $'ARPPRODUCTICON\tkoyomimaru.ico' ] &&
    (cd "$work" && msiinfo export "$msi" Icon) | grep -q '^koyomimaru.ico' ||
    fail "the installer names no icon"

# The installed program opens its window.
wine "C:\\Program Files\\Koyomimaru\\koyomimaru.exe" >/dev/null 2>&1 &
wait_for xdotool search --name '暦丸' || fail "the installed program opened no window"
timeout 20 wineserver -k 2>/dev/null || true

guid() { tr '[:lower:]' '[:upper:]' </proc/sys/kernel/random/uuid; }
summary_field() { msiinfo suminfo "$msi" | sed -n "s/^$1: //p"; }

# The installer's details: the summary's language is Japanese; Apps offers no change.
[ "$(summary_field Template)" == 'x64;1041' ] || fail "summary: $(summary_field Template)"
grep -qx '"NoModify"=dword:00000001' <<<"$entries" || fail "Apps offers a change: $entries"

# A rebuild of the same version replaces it, not installs a second copy: the same installer with
# new product and package codes, as every build makes them.
rebuild=$drive/rebuild.msi
cp "$msi" "$rebuild"
msibuild "$rebuild" -q "UPDATE \`Property\` SET \`Value\` = '{$(guid)}' WHERE \`Property\` = 'ProductCode'"
msibuild "$rebuild" -s "$(summary_field Subject)" "$(summary_field Author)" "x64;1041" "{$(guid)}"
timeout 120 wine msiexec /i 'C:\rebuild.msi' /qn /l*v 'C:\rebuild.log' ||
    fail "msiexec /i of the rebuild failed"
entries=$(apps_entries)
[ "$(grep -c '"DisplayName"="暦丸"' <<<"$entries")" -eq 1 ] || fail "not one Apps entry after a rebuild: $entries"
# What the installer's log says of the installed copy it found and removed.
tr -d '\r\000' <"$drive/rebuild.log" |
    grep -a -i 'related\|RemoveExistingProducts' | head -8 || true
[ -f "$folder/koyomimaru.exe" ] || fail "the rebuild installed no program"
wine "C:\\Program Files\\Koyomimaru\\koyomimaru.exe" >/dev/null 2>&1 &
wait_for xdotool search --name '暦丸' || fail "the rebuild's program opened no window"
timeout 20 wineserver -k 2>/dev/null || true

# A newer version replaces it: the same installer with the next version and new product and
# package codes, as the next release's build makes them.
newer=$drive/newer.msi
next=${version%.*}.$((${version##*.} + 1)).0
cp "$msi" "$newer"
msibuild "$newer" -q "UPDATE \`Property\` SET \`Value\` = '$next' WHERE \`Property\` = 'ProductVersion'"
msibuild "$newer" -q "UPDATE \`Property\` SET \`Value\` = '{$(guid)}' WHERE \`Property\` = 'ProductCode'"
# Its upgrade table finds the versions below it, as that build's would.
upgrade_code=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^UpgradeCode\t//p')
msibuild "$newer" -q "DELETE FROM \`Upgrade\`"
msibuild "$newer" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$upgrade_code', '$next', 1, 'WIX_UPGRADE_DETECTED')"
msibuild "$newer" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$upgrade_code', '$next', 2, 'WIX_DOWNGRADE_DETECTED')"
msibuild "$newer" -s "Koyomimaru $next" "Koyomimaru developers" "x64;1041" "{$(guid)}"
timeout 120 wine msiexec /i 'C:\newer.msi' /qn || fail "msiexec /i of the newer version failed"
entries=$(apps_entries)
[ "$(grep -c '"DisplayName"="暦丸"' <<<"$entries")" -eq 1 ] || fail "not one Apps entry: $entries"
grep -qx "\"DisplayVersion\"=\"$next\"" <<<"$entries" || fail "not replaced: $entries"
[ -f "$folder/koyomimaru.exe" ] || fail "the newer version installed no program"

timeout 120 wine msiexec /x 'C:\newer.msi' /qn || fail "msiexec /x failed"
[ ! -e "$folder" ] || fail "the program's folder is left: $(ls -la "$folder")"
[ -z "$(shortcuts)" ] || fail "the shortcut is left: $(shortcuts)"
! grep -q '暦丸' <<<"$(apps_entries)" || fail "the Apps entry is left"
# On a Windows older than Windows 10 version 1607 it refuses, saying why in both languages, as
# Windows Installer reads the text from the database, and installs nothing.
timeout 60 wine winecfg /v win7 >/dev/null 2>&1 || fail "could not make the prefix Windows 7"
said=$(timeout 120 wine "$installer" 'C:\koyomimaru.msi' 2>/dev/null | tr -d '\r') &&
    fail "installed on Windows 7: $said"
grep -qxF 'message: 暦丸には Windows 10 バージョン 1607 以降が必要です。 Koyomimaru needs Windows 10 version 1607 or later.' \
    <<<"$said" || fail "refused without saying why: $said"
grep -qx 'result: 1603' <<<"$said" || fail "refused with another result: $said"
[ ! -e "$folder" ] && ! grep -q '暦丸' <<<"$(apps_entries)" || fail "installed something on Windows 7"

echo "msi: installed per machine with its shortcut and Apps entry, started, replaced by a newer version, removed without a trace, refused on Windows 7"
