#!/usr/bin/env bash
# Runs a Windows program under Wine on a private X display (an Xvfb of its own, 1280 × 1024
# unless given) and in the given Wine prefix, made on first use (with the screen's DPI, 96 unless
# given); ends both afterwards.
# usage: run_on_display.sh [--dpi N] [--screen WIDTHxHEIGHT] PREFIX PROGRAM...
set -euo pipefail
dpi=96
screen=1280x1024
while true; do
  case "$1" in
    --dpi) dpi=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    *) break ;;
  esac
done
prefix=$1
shift

# Xvfb picks a free display and writes its number to descriptor 3.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$display_file")"
# Wine stores file names in the locale's character set: Cyrillic names need UTF-8.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
  # No window manager runs here: windows unmanaged by one are hidden at once, where Wine would
  # otherwise wait for one to answer each time a window goes.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
fi
wine "$@"
