#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out exactly the programs, the desktop entry, the
# AppStream metadata, the icons, the man pages, the shell completions and Debian's documents, and
# each passes its own validator.
# usage: install_layout.sh SOURCE_DIR BUILD_DIR APP_ID VERSION WINDOW(ON|OFF)
set -euo pipefail
source_dir=$1 build=$2 app_id=$3 version=$4 window=$5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(16 24 32 48 64 128 256)
expected=(bin/orbisk-cli share/man/man1/orbisk-cli.1 share/bash-completion/completions/orbisk-cli
          share/zsh/vendor-completions/_orbisk-cli)
if [ "$window" = ON ]; then
  expected+=(bin/orbisk "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
             share/man/man1/orbisk.1)
  for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
fi
expected+=(share/doc/orbisk/copyright share/doc/orbisk/THIRD-PARTY-NOTICES share/doc/orbisk/changelog)
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | cut -c3- | sort) ||
  fail "the installed files differ from the list above (<: missing, >: not expected)"

"$prefix/bin/orbisk-cli" --version | grep -qx "orbisk-cli $version" ||
  fail "the installed orbisk-cli does not say version $version"
# A copy in a folder it can write to keeps Result beside itself, and says so.
"$prefix/bin/orbisk-cli" --help | grep -qxF "Result folder of this copy: $prefix/bin/Result" ||
  fail "the installed orbisk-cli's help does not name $prefix/bin/Result"

# Each man page renders without a warning at 80 columns, every line whole, with its sections.
pages=(orbisk-cli)
[ "$window" = ON ] && pages+=(orbisk)
for name in "${pages[@]}"; do
  file="$prefix/share/man/man1/$name.1"
  warnings=$(groff -k -t -man -Tutf8 -ww -rLL=80n -z "$file" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $name.1: $warnings"
  page=$(MANWIDTH=80 man -l "$file" 2>&1 | col -bx)
  long=$(LC_ALL=C.UTF-8 grep -E '^.{81}' <<<"$page" || true)
  [ -z "$long" ] || fail "$name.1 has lines wider than 80 columns: $long"
  grep -q "^NAME" <<<"$page" && grep -q "$version" <<<"$page" || fail "$name.1 is not a man page"
  declare "page_$(tr - _ <<<"$name")=$page"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "CATEGORIES AND VARIANTS" "EXIT STATUS" FILES \
               ENVIRONMENT EXAMPLES; do
  grep -qx "$section" <<<"$page_orbisk_cli" || fail "orbisk-cli.1 lacks the section $section"
done
for text in "sort lists of ICQ accounts" "orbisk-cli --generate START END" "-o, --out DIR" \
            "--no-files" "XDG_DATA_HOME" "128+n"; do
  grep -qF -- "$text" <<<"$page_orbisk_cli" || fail "orbisk-cli.1 lacks \"$text\""
done
# Every category of the help has its section, and every variant its row in it, by short name
# and caption (as the terminal shows the table).
help=$("$prefix/bin/orbisk-cli" --help)
categories=$(awk '/^  [a-z]+[: ]/ && !/^  -/ { sub(":", "", $1); print $1 }' <<<"$help")
[ -n "$categories" ] || fail "no categories in the help"
for category in $categories; do
  grep -qx "   $category" <<<"$page_orbisk_cli" || fail "orbisk-cli.1 has no section $category"
done
while read -r index name; do
  grep -Eq "^ +$index +$name +" <<<"$page_orbisk_cli" ||
    fail "orbisk-cli.1 has no table row for variant $index $name"
done < <(awk '/^    [0-9]+  / { print $1, $2 }' <<<"$help")
# It tells where an installed copy writes, not where the page was made.
! grep -qF "Result folder of this copy" <<<"$page_orbisk_cli" || fail "the man page names the build's folder"
[ "$window" = OFF ] || grep -qF "orbisk [LIST]" <<<"$page_orbisk" || fail "orbisk.1 lacks its synopsis"

[ "$window" = ON ] || exit 0

desktop="$prefix/share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx "Exec=orbisk %f" "$desktop" || fail "the desktop entry does not start bin/orbisk"
grep -qx "MimeType=text/plain;" "$desktop" || fail "the desktop entry does not offer to open lists"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1) ||
  fail "appstreamcli validate-tree: $report"
for text in "<release version=\"$version\"" '<p xml:lang="ru">' '<screenshot type="default">' \
            '<project_license>MIT</project_license>'; do
  grep -qF "$text" "$metainfo" || fail "the metadata lacks $text"
done

# Each icon is a PNG of the size its folder names.
for size in "${sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  read -r -d '' -a header < <(od -An -tu1 -N24 "$icon") || true
  [ "${header[1]} ${header[2]} ${header[3]}" = "80 78 71" ] || fail "$icon is not a PNG"
  width=$(( header[18] * 256 + header[19] )) height=$(( header[22] * 256 + header[23] ))
  [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done
echo "installed and validated: ${#expected[@]} files"
