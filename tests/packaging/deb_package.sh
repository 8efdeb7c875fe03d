#!/usr/bin/env bash
# The .deb that `make package` makes: named after the version, holding exactly the installed
# layout under /usr with the man page compressed, its dependencies computed from the programs'
# libraries, and orbisk-cli running from a root it is unpacked into.
# usage: deb_package.sh SOURCE_DIR BUILD_DIR APP_ID VERSION WINDOW(ON|OFF)
set -euo pipefail
source_dir=$1 build=$2 app_id=$3 version=$4 window=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
deb="$work/orbisk_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

expected=(./usr/bin/orbisk-cli ./usr/share/man/man1/orbisk-cli.1.gz)
if [ "$window" = ON ]; then
  expected+=(./usr/bin/orbisk "./usr/share/applications/$app_id.desktop"
             "./usr/share/metainfo/$app_id.metainfo.xml")
  for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
fi
expected+=(./usr/share/doc/orbisk/copyright)
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort) ||
  fail "the package's files differ from the list above (<: missing, >: not expected)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orbisk ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends=$(field Depends)
# Computed, not typed: the C library and the C++ run-time with their least versions, and Qt's
# widgets for the window.
needed=(libc6 libstdc++6)
[ "$window" = ON ] && needed+=(libqt6widgets6 libqt6gui6 libqt6core6)
for package in "${needed[@]}"; do
  grep -Eq "(^|, )${package//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

[ "$window" = ON ] && [ "$(field Recommends)" != "qt6-translations-l10n, xdg-utils" ] &&
  fail "Recommends: $(field Recommends)"

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/orbisk-cli" --version | grep -qx "orbisk-cli $version" ||
  fail "orbisk-cli from the package does not say version $version"
zcat "$work/root/usr/share/man/man1/orbisk-cli.1.gz" | grep -q '^\.SH' ||
  fail "the compressed man page is not a man page"
echo "$(basename "$deb"): ${#expected[@]} files; Depends: $depends"
