#!/usr/bin/env bash
# The MSI that `make package-windows` makes, installed and removed by Wine's msiexec in a Wine
# prefix of its own, as a user without administrator rights would: the programs land in the
# user's programs folder with a Start menu entry and an entry among installed programs; the
# installed orbisk-cli.exe writes its results into %LOCALAPPDATA%\Orbisk\Result, never beside
# itself; uninstalling removes the programs, the entry and the Start menu item, and keeps the
# results.
# usage: msi_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
msi="$build/orbisk-$version-windows-x64.msi"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$msi" ] || fail "no $(basename "$msi") in $build"
wineboot --init >/dev/null 2>&1
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_dir/AppData/Local/Programs/Orbisk
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orbisk.lnk"
results=$user_dir/AppData/Local/Orbisk/Result
# The entry among installed programs: Windows keeps a per-user product's under HKCU, Wine writes
# it under HKLM whatever the scope; either counts, and none may be left after uninstalling.
uninstall_entry() {
  local root
  for root in HKCU HKLM; do
    wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>&1 |
      tr -d '\r' | grep -E "DisplayName +REG_SZ +Orbisk$" || true
  done
}

wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i failed"
for file in orbisk.exe orbisk-cli.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  [ -f "$installed/$file" ] || fail "not installed: $installed/$file"
done
[ -f "$shortcut" ] || fail "no Start menu entry: $(find "$user_dir" -name '*.lnk')"
[ -n "$(uninstall_entry)" ] || fail "no entry among the installed programs of this user"

# The installed copy could write beside itself, yet keeps its results in the user's own folder.
printf '12321;a\r\n12345;b\r\n55555\r\n' >"$work/list.txt"
(cd "$work" && wine "$installed/orbisk-cli.exe" --category mirrors list.txt 2>"$work/status.txt") ||
  { cat "$work/status.txt" >&2; fail "the installed orbisk-cli.exe failed"; }
[ "$(cat "$results/good.txt")" = $'12321;a\r\n55555\r' ] ||
  fail "%LOCALAPPDATA%\\Orbisk\\Result\\good.txt holds: $(cat "$results/good.txt" 2>&1)"
[ ! -e "$installed/Result" ] || fail "the installed copy made Result in its install folder"
tr -d '\r' <"$work/status.txt" | grep -qx 'Written into ".*\\AppData\\Local\\Orbisk\\Result"' ||
  fail "the status lines do not name the folder written into: $(cat "$work/status.txt")"

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x failed"
[ ! -e "$installed" ] || fail "uninstalling left $(ls "$installed")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start menu entry"
[ -z "$(uninstall_entry)" ] || fail "uninstalling left the entry among installed programs"
[ -f "$results/good.txt" ] && [ -f "$results/bad.txt" ] || fail "uninstalling took the results"
echo "$(basename "$msi"): installed, ran, removed; the results kept"
