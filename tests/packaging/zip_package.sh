#!/usr/bin/env bash
# The .zip that `make package-windows` makes: one folder named after the version holding exactly
# both programs, the read-me (UTF-8 with its byte order mark, CR LF, naming the lowest Windows the
# manifest supports), the licence and the notices of what is linked in;
# unpacked into a folder with a Cyrillic name, orbisk-cli.exe runs from there under Wine and
# makes Result beside itself.
# usage: zip_package.sh SOURCE_DIR BUILD_DIR VERSION WINE_COMMAND...
set -euo pipefail
source_dir=$1 build=$2 version=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G ZIP -B "$work" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
name="orbisk-$version-windows-x64"
[ -f "$work/$name.zip" ] || fail "no $name.zip: $(ls "$work")"

expected=("$name/orbisk.exe" "$name/orbisk-cli.exe" "$name/README.txt")
expected+=("$name/LICENSE.txt" "$name/THIRD-PARTY-NOTICES.txt")
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(unzip -Z1 "$work/$name.zip" | grep -v '/$' | sort) ||
  fail "the zip's files differ from the list above (<: missing, >: not expected)"

folder="$work/Программы Орбиск"
mkdir "$folder"
unzip -q "$work/$name.zip" -d "$folder"
program_dir="$folder/$name"

readme="$program_dir/README.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no BOM"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "README.txt has lines without CR"
grep -q "Orbisk $version" "$readme" || fail "README.txt does not name version $version"
licence="$program_dir/LICENSE.txt"
[ "$(grep -c $'\r$' "$licence")" = "$(wc -l <"$licence")" ] || fail "LICENSE.txt has lines without CR"
grep -q "^MIT License" "$licence" || fail "LICENSE.txt is not the MIT licence"
notices="$program_dir/THIRD-PARTY-NOTICES.txt"
[ "$(grep -c $'\r$' "$notices")" = "$(wc -l <"$notices")" ] ||
  fail "THIRD-PARTY-NOTICES.txt has lines without CR"
# The licences of what is linked into both .exe files, in full: mingw-w64's run-time and
# winpthreads, GCC's run-time libraries.
for text in "mingw-w64-libraries/winpthreads" "Files: mingw-w64-crt/" \
            "GCC RUNTIME LIBRARY EXCEPTION" "GNU GENERAL PUBLIC LICENSE"; do
  grep -qF "$text" "$notices" || fail "THIRD-PARTY-NOTICES.txt lacks \"$text\""
done
# The lowest Windows version the read-me names, in both languages, is the lowest the window's
# manifest declares it supports.
declare -A windows_of=(["{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"]=7
                       ["{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"]=8
                       ["{1f676c76-80e1-4239-95bb-83d0f6d0da78}"]=8.1
                       ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]=10)
lowest=
for id in $(grep -o 'supportedOS Id="{[^}]*}"' "$source_dir/win32/orbisk.manifest" | cut -d'"' -f2); do
  version=${windows_of[$id]:-}
  [ -n "$version" ] || fail "the manifest names an unknown Windows: $id"
  if [ -z "$lowest" ] || awk -v a="$version" -v b="$lowest" 'BEGIN { exit !(a < b) }'; then
    lowest=$version
  fi
done
[ -n "$lowest" ] || fail "the manifest names no supported Windows"
grep -q "Нужна Windows $lowest или новее" "$readme" && grep -q "needs 64-bit Windows $lowest or later" "$readme" ||
  fail "README.txt does not name Windows $lowest, the lowest of the manifest, as the lowest supported"
grep -q "Папка Result" "$readme" && grep -q "The Result folder" "$readme" ||
  fail "README.txt lacks its Russian or its English part"

printf '12321;a\r\n12345;b\r\n55555\r\n' >"$work/list.txt"
(cd "$work" && "$@" "$program_dir/orbisk-cli.exe" --category mirrors list.txt 2>status.txt) ||
  { cat "$work/status.txt" >&2; fail "orbisk-cli.exe failed"; }
[ "$(cat "$program_dir/Result/good.txt")" = $'12321;a\r\n55555\r' ] ||
  fail "Result/good.txt beside orbisk-cli.exe holds: $(od -c "$program_dir/Result/good.txt")"
[ "$(cat "$program_dir/Result/bad.txt")" = $'12345;b\r' ] || fail "Result/bad.txt is wrong"
echo "$name.zip: ${#expected[@]} files; orbisk-cli.exe ran from $program_dir"
