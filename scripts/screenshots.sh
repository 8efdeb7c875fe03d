#!/usr/bin/env bash
# Screenshots of both windows for the README, after a mirrors run over a million lines with three
# rows selected, and of their About windows: docs/main-window.png, docs/about-window.png (Qt),
# docs/win32-main-window.png, docs/win32-about-window.png (Win32, under Wine). Each window runs on
# a private Xvfb display and is driven as a user would, with the mouse and the keyboard.
# usage: scripts/screenshots.sh [BUILD] [WINDOWS_BUILD]   (both built already: make, make test-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
windows_build=${2:-build-windows}
bash scripts/install-deps.sh shots

# A fixed folder, as its name shows in the list file field.
work=${TMPDIR:-/tmp}/orbisk-screenshots
rm -rf "$work"
mkdir -p "$work/Списки"
list="$work/Списки/номера.txt"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  WINEPREFIX=$work/wine-prefix wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
}
stop_display() { kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=; rm -f "$work/display"; }

# Saves the X window `id` as `file`.
shoot() { import -display "$DISPLAY" -window "$1" "$2"; }

# Waits until `file` is newer than the mark, then for the window to paint.
wait_for_result() {
  for _ in $(seq 600); do [ "$1" -nt "$work/mark" ] && break; sleep 0.1; done
  sleep 1.5
}

"$build/bench/make_list" 1000000 "$list"

# The Qt window: Liberation Sans at 96 DPI, as drawn on Linux.
start_display
touch "$work/mark"
"$build/qt/orbisk" "$list" >/dev/null 2>&1 &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Orbisk [0-9.]+$' | head -n 1)
menu_bar=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
menu_bar=$((menu_bar - 555))
xdotool mousemove --window "$window" 201 $((24 + menu_bar)) click 1     # "Зеркала"
xdotool mousemove --window "$window" 430 $((82 + menu_bar)) click 1     # "Старт"
wait_for_result "$(dirname "$build/qt/orbisk")/Result/bad.txt"
xdotool mousemove --window "$window" 60 $((236 + menu_bar)) click 1
xdotool mousemove --window "$window" 60 $((272 + menu_bar)) keydown shift click 1 keyup shift
sleep 0.5
shoot "$window" docs/main-window.png
xdotool key --window "$window" F10 Right Down Return
about=$(xdotool search --sync --onlyvisible --name 'О программе' | head -n 1)
sleep 0.5
shoot "$about" docs/about-window.png
kill "$program"
stop_display

# The Win32 window under Wine, driven by the keyboard: Tab to the category radios, Right to
# "Зеркала", Enter to start.
start_display
export WINEPREFIX=$work/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8
wineboot --init >/dev/null 2>&1
mkdir -p "$work/Orbisk"
cp "$windows_build/win32/orbisk.exe" "$work/Orbisk/"
touch "$work/mark"
wine "$work/Orbisk/orbisk.exe" "$list" >/dev/null 2>&1 &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Orbisk [0-9.]+$' | head -n 1)
sleep 1
xdotool windowfocus "$window"
xdotool key Tab Tab Right Return
wait_for_result "$work/Orbisk/Result/bad.txt"
xdotool mousemove --window "$window" 60 285 click 1
xdotool mousemove --window "$window" 60 321 keydown shift click 1 keyup shift
sleep 0.5
shoot "$window" docs/win32-main-window.png
xdotool key F10 Right Down Return
about=$(xdotool search --sync --onlyvisible --name 'О программе' | head -n 1)
sleep 0.5
shoot "$about" docs/win32-about-window.png
xdotool key Return
kill "$program" 2>/dev/null || true
stop_display
