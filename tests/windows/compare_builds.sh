#!/usr/bin/env bash
# Runs orbisk-cli of a Linux build and of a Windows build (under Wine) on the same lists and
# compares what they give byte for byte: good.txt, bad.txt, generated.txt, the rows, the status
# lines and the exit status.
# usage: tests/windows/compare_builds.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail

linux_build=$(realpath "$1")
windows_build=$(realpath "$2")
linux_cli=$linux_build/cli/orbisk-cli
windows_cli=$windows_build/cli/orbisk-cli.exe
# Wine turns the arguments into UTF-16, and file names back, through the locale's character set.
export LC_ALL=C.UTF-8
export WINEPREFIX=${WINEPREFIX:-$windows_build/wine-prefix} WINEDEBUG=-all DISPLAY=
export WINEDLLOVERRIDES=mscoree,mshtml=

work=$windows_build/compare
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# What a port trips over: CR LF and LF mixed, a lone CR, Windows-1251 bytes in numbers and tails,
# duplicates, short and empty lines, lines without ";", a long line, and a Ctrl+Z with text
# behind it that must not be read.
list="список номеров.txt"
"$linux_build/bench/make_list" 40000 generated-list.txt 7
{
  printf '12321;a\r\n12345;b\n55555\r\n1234\n\n12\r321;t\r\n12a21;\xe0\xe1\xff\n12321;a\r\n'
  printf '12\xe0\xff3;x\n777777;\xc0\xe1\xe2\r\n77;x\n%0300d\n  123;spaces\n123456;a;b;c\r\n' 7
  cat generated-list.txt
  printf '99999;z\x1a11111\r\n'
} >"$list"
# The pair search compares every two entries: a shorter list keeps it quick.
pairs_list="пары.txt"
head -c 60000 "$list" >"$pairs_list"

passed=0
failed=0

# Runs both programs with the same arguments (--out and, but for --all, --rows handled here),
# standard input from $input, and compares. What may differ is made alike first: the folder each
# side writes to, the Windows build's "\" between folder and file name, the seconds of --json, and
# the path on the status line that names the folder written into.
input=/dev/null
compare() {
  local name=$1
  shift
  local side cli status rows=(--rows) file
  [[ " $* " == *" --all "* ]] && rows=()
  for side in linux windows; do
    mkdir -p "$side/$name"
    if [ "$side" = linux ]; then cli=("$linux_cli"); else cli=(wine "$windows_cli"); fi
    status=0
    "${cli[@]}" "$@" --out "$side/$name" "${rows[@]}" <"$input" >"$side/$name/rows" \
      2>"$side/$name/status" || status=$?
    echo "$status" >"$side/$name/exit"
    for file in rows status; do
      # The folder written into is named whole, as each system spells it: its path is left aside.
      sed -i -e 's|\\\\|/|g' -e 's|\\|/|g' -e 's|"seconds":[0-9.]*|"seconds":S|' \
        -e "s|$side/$name|OUT|g" -e 's|^Written into ".*"$|Written into FOLDER|' "$side/$name/$file"
    done
  done
  if diff -r linux/"$name" windows/"$name" >/dev/null; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "differs: $name ($*)"
    diff -r linux/"$name" windows/"$name" | head -n 20 || true
  fi
}

# Every category with variants and every variant, by the names the Linux build's help lists.
variants_of() {
  "$linux_cli" --help | awk -v head="  $1:" '
    $0 == head || index($0, head " ") == 1 { listing = 1; next }
    listing && /^    [0-9]+  / { print $2; next }
    listing && /^      / { next }
    { listing = 0 }'
}
categories=$("$linux_cli" --help | awk '/^  [a-z]+: / { sub(":", "", $1); print $1 }')
for category in $categories; do
  list_file=$list
  [ "$category" = pairs ] && list_file=$pairs_list
  for variant in $(variants_of "$category"); do
    compare "$category-$variant" --category "$category" --variant "$variant" "$list_file"
  done
done
compare mask-xyyyx --category mask --mask xyyyx "$list"
compare mask-cyrillic --category mask --mask "хх-уу-хх" --speed fast "$list"
compare combination-77 --category combination --combination 77 "$list"
compare combination-cyrillic --category combination --combination ая "$list"
compare variant-by-cyrillic-caption --category mirrors --variant ПСЕВДО "$list"
compare generate-mirrors --generate 9990 1010101 --category mirrors
compare generate-repeats --generate 100000 300000 --category repeats --variant 1
compare missing-list --category mirrors "нет такого списка.txt"
compare every-variant --all --mask 1xxyyz --combination 77 "$list"
compare every-variant-json --all --json --quiet "$list"
compare json --json --category ladders --variant abcd "$list"
compare json-missing-list --json --category mirrors "нет такого списка.txt"
input=$list
compare standard-input --category repeats --variant xxx -
compare standard-input-every-variant --all -
input=/dev/null

echo "compare_builds: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
