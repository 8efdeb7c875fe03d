#!/usr/bin/env bash
# The .deb that `make package` makes: named after the version, holding exactly the installed
# layout under /usr with the man pages and the changelog compressed, its dependencies computed
# from the programs' libraries, its copyright and notices whole, orbisk-cli running from a root it
# is unpacked into, and nothing that lintian reports.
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

expected=(./usr/bin/orbisk-cli ./usr/share/man/man1/orbisk-cli.1.gz
          ./usr/share/bash-completion/completions/orbisk-cli
          ./usr/share/zsh/vendor-completions/_orbisk-cli)
if [ "$window" = ON ]; then
  expected+=(./usr/bin/orbisk "./usr/share/applications/$app_id.desktop"
             "./usr/share/metainfo/$app_id.metainfo.xml" ./usr/share/man/man1/orbisk.1.gz)
  for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
fi
expected+=(./usr/share/doc/orbisk/copyright ./usr/share/doc/orbisk/THIRD-PARTY-NOTICES
           ./usr/share/doc/orbisk/changelog.gz)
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
# The changelog is Debian's, its latest entry this version.
changelog_version=$(zcat "$work/root/usr/share/doc/orbisk/changelog.gz" |
                    dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is $changelog_version"
# The copyright file is machine-readable and names every licence of the package: the project's
# own, the font's in full with its holders and reserved name, and Qt's.
copyright="$work/root/usr/share/doc/orbisk/copyright"
head -n 1 "$copyright" | grep -qx \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not in Debian's machine-readable format"
for text in "License: Expat" "License: SIL-OFL-1.1" "Reserved Font Name Liberation" \
            "PERMISSION & CONDITIONS" "LGPL-3"; do
  grep -qF "$text" "$copyright" || fail "the copyright file lacks \"$text\""
done
notices="$work/root/usr/share/doc/orbisk/THIRD-PARTY-NOTICES"
for text in "SIL OPEN FONT LICENSE Version 1.1" "GNU LESSER GENERAL PUBLIC LICENSE" \
            "GNU GENERAL PUBLIC LICENSE" "Reserved Font Name Liberation"; do
  grep -qF "$text" "$notices" || fail "THIRD-PARTY-NOTICES lacks \"$text\""
done

# Debian's own checker finds nothing: no error, no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian"; }
grep -E '^[EW]: ' "$work/lintian.log" >&2 && fail "lintian reports the above"
echo "$(basename "$deb"): ${#expected[@]} files; Depends: $depends"
