#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out exactly the programs, the desktop entry, the
# AppStream metadata, the icons and the man page, and each passes its own validator.
# usage: install_layout.sh SOURCE_DIR BUILD_DIR APP_ID VERSION WINDOW(ON|OFF)
set -euo pipefail
source_dir=$1 build=$2 app_id=$3 version=$4 window=$5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(16 24 32 48 64 128 256)
expected=(bin/orbisk-cli share/man/man1/orbisk-cli.1)
if [ "$window" = ON ]; then
  expected+=(bin/orbisk "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml")
  for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
fi
expected+=(share/doc/orbisk/copyright)
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | cut -c3- | sort) ||
  fail "the installed files differ from the list above (<: missing, >: not expected)"

"$prefix/bin/orbisk-cli" --version | grep -qx "orbisk-cli $version" ||
  fail "the installed orbisk-cli does not say version $version"
# A copy in a folder it can write to keeps Result beside itself, and says so.
"$prefix/bin/orbisk-cli" --help | grep -qxF "Result folder of this copy: $prefix/bin/Result" ||
  fail "the installed orbisk-cli's help does not name $prefix/bin/Result"

# The man page renders without a warning and is the program's help.
warnings=$(groff -k -man -Tutf8 -ww -z "$prefix/share/man/man1/orbisk-cli.1" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the man page: $warnings"
page=$(MANWIDTH=100 man -l "$prefix/share/man/man1/orbisk-cli.1" 2>&1 | col -b)
for text in "orbisk-cli - sort lists" "SYNOPSIS" "orbisk-cli --generate START END" "--category" \
            "Псевдо" "XDG_DATA_HOME" "$version"; do
  grep -qF -- "$text" <<<"$page" || fail "the man page lacks \"$text\""
done
# It tells where an installed copy writes, not where the page was made.
! grep -qF "Result folder of this copy" <<<"$page" || fail "the man page names the build's folder"

[ "$window" = ON ] || exit 0

desktop="$prefix/share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx "Exec=orbisk %f" "$desktop" || fail "the desktop entry does not start bin/orbisk"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1) ||
  fail "appstreamcli validate-tree: $report"
for text in "<release version=\"$version\"" '<p xml:lang="ru">' '<screenshot type="default">'; do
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
