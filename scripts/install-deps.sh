#!/usr/bin/env bash
# Installs the Debian packages a task needs; does nothing when they are all there.
# usage: scripts/install-deps.sh [GROUP...]   (default: build)
#   build  compiler, CMake, Qt 6 with its Russian texts, GoogleTest, Google Benchmark, the fonts:
#          what `make test` and `make run` need
#   fuzz   clang with its sanitizer and libFuzzer runtimes, for `make fuzz`
#   bench  GNU time, and eatmydata (fsync made to do nothing), for the whole-run benchmarks
#   format clang-format, for `make format` and `make check-format`
#   windows  the x86_64 mingw-w64 C++ compiler (posix threads), GoogleTest sources, 64-bit Wine and
#            Xvfb (the Win32 window's tests draw on a private display), for `make test-windows`
#   shots  ImageMagick, xdotool and Xvfb, for scripts/screenshots.sh
set -euo pipefail

packages=()
for group in "${@:-build}"; do
  case "$group" in
    build)
      # qt6-translations-l10n: Qt's own texts (file dialog, edit menus) in Russian.
      # fonts-liberation2: Liberation Sans, built into the window program (qt/window_look.cpp).
      packages+=(g++ cmake ninja-build make qt6-base-dev libgl-dev qt6-translations-l10n
                 libgtest-dev libgmock-dev libbenchmark-dev
                 fonts-liberation2 fonts-dejavu-core) ;;
    fuzz)
      packages+=(clang libclang-rt-14-dev) ;;
    bench)
      packages+=(time eatmydata) ;;
    format)
      packages+=(clang-format) ;;
    windows)
      # Only the 64-bit halves: wine32 would need the i386 architecture, and the .exe is x86_64.
      packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb) ;;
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

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
