#!/usr/bin/env bash
# Installs the Debian packages a task needs; does nothing when they are all there.
# usage: scripts/install-deps.sh [GROUP...]   (default: build)
#   build    compiler, CMake, Qt 6 with its Russian texts and the fonts: `make run`
#   test     GoogleTest, Google Benchmark, and the checkers of the installed files and packages
#            (desktop-file-validate, appstreamcli, man and groff, dpkg-shlibdeps, lintian, zsh for
#            the shell completion): `make test`
#   package  dpkg-shlibdeps and file, which CPack's .deb needs, and lintian, which checks it:
#            `make package`
#   fuzz     clang with its sanitizer and libFuzzer runtimes, for `make fuzz`
#   bench    GNU time, eatmydata (fsync made to do nothing) and valgrind (callgrind), for the
#            whole-run benchmarks
#   format   clang-format, for `make format` and `make check-format`
#   windows  CMake, Ninja, the x86_64 mingw-w64 C++ compiler (posix threads), GoogleTest
#            sources, 64-bit Wine, Xvfb (the Win32 window's tests draw on a private display),
#            unzip and wixl (the MSI package), for `make test-windows` and `make package-windows`
#   shots    ImageMagick, xdotool and Xvfb, for scripts/screenshots.sh
# ORBISK_SKIP_DEPS=1 skips it all, for a system whose Qt and tools come from elsewhere.
set -euo pipefail

[ "${ORBISK_SKIP_DEPS:-0}" = 1 ] && exit 0

packages=()
for group in "${@:-build}"; do
  case "$group" in
    build)
      # qt6-translations-l10n: Qt's own texts (file dialog, edit menus) in Russian.
      # fonts-liberation2: Liberation Sans, built into the window program (qt/window_look.cpp).
      packages+=(g++ cmake ninja-build make qt6-base-dev libgl-dev qt6-translations-l10n
                 fonts-liberation2 fonts-dejavu-core) ;;
    test)
      packages+=(libgtest-dev libgmock-dev libbenchmark-dev
                 desktop-file-utils appstream man-db groff-base bsdextrautils dpkg-dev file
                 lintian zsh) ;;
    package)
      # lintian: Debian's checker of packages; `make package` fails on any error or warning.
      packages+=(dpkg-dev file lintian) ;;
    fuzz)
      packages+=(clang libclang-rt-14-dev) ;;
    bench)
      packages+=(time eatmydata valgrind) ;;
    format)
      packages+=(clang-format) ;;
    windows)
      # Only the 64-bit halves: wine32 would need the i386 architecture, and the .exe is x86_64.
      # wixl: Debian's WiX tool, which makes the MSI package on Linux (msitools' own).
      packages+=(cmake ninja-build make g++-mingw-w64-x86-64-posix googletest
                 wine wine64 xvfb unzip wixl) ;;
    shots)
      packages+=(imagemagick xdotool xvfb) ;;
    *)
      echo "unknown group: $group" >&2
      exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo starts apt-get with a clean environment: the front end is given on its command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<TEXT
scripts/install-deps.sh: these Debian packages are missing: ${missing[*]}
Neither root nor sudo is at hand to install them. Install them as root:
  apt-get install ${missing[*]}
or, with Qt and the tools from elsewhere, set ORBISK_SKIP_DEPS=1 to build with what is there.
TEXT
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")
fi
echo "installing: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
       "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1
then
  cat "$log" >&2
  echo "scripts/install-deps.sh: could not install ${missing[*]}" >&2
  exit 1
fi
