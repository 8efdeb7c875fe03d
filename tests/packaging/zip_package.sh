#!/usr/bin/env bash
# The .zip that `make package-windows` makes: one folder named after the version holding exactly
# both programs, the read-me (UTF-8 with its byte order mark, CR LF) and the licence;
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
expected+=("$name/LICENSE.txt")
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
grep -q "mingw-w64 project" "$licence" || fail "LICENSE.txt lacks the notice of the linked threads library"
grep -q "Папка Result" "$readme" && grep -q "The Result folder" "$readme" ||
  fail "README.txt lacks its Russian or its English part"

printf '12321;a\r\n12345;b\r\n55555\r\n' >"$work/list.txt"
(cd "$work" && "$@" "$program_dir/orbisk-cli.exe" --category mirrors list.txt 2>status.txt) ||
  { cat "$work/status.txt" >&2; fail "orbisk-cli.exe failed"; }
[ "$(cat "$program_dir/Result/good.txt")" = $'12321;a\r\n55555\r' ] ||
  fail "Result/good.txt beside orbisk-cli.exe holds: $(od -c "$program_dir/Result/good.txt")"
[ "$(cat "$program_dir/Result/bad.txt")" = $'12345;b\r' ] || fail "Result/bad.txt is wrong"
echo "$name.zip: ${#expected[@]} files; orbisk-cli.exe ran from $program_dir"
