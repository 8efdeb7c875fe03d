#!/usr/bin/env bash
# Screenshots of both windows for the README and the user's guide (docs/user-guide.md), after a
# mirrors run over a million lines with three rows selected, with "Меню" open, with the tooltip of
# a drop-down, after a rating of the same list sorted by the score, during a run of Generator mode,
# and of their About windows:
# docs/main-window.png, docs/main-menu.png, docs/tooltip.png, docs/rating.png, docs/running.png,
# docs/about-window.png (Qt) and the same with "win32-" (Win32, under Wine).
# Then the Win32 window's whole 1024 × 768 screen after the mirrors run at 96 and at 144 DPI
# (docs/win32-screen-96-dpi.png, docs/win32-screen-144-dpi.png), and while the rows of "Повторы"
# "xx" fill its list (docs/win32-running-rows.png).
# Each window runs on a private Xvfb display and is driven as a user would, with the mouse and the
# keyboard.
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
  Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
}
stop_display() { kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=; rm -f "$work/display"; }

# Saves the X window `id` as `file`.
shoot() { import -display "$DISPLAY" -window "$1" "$2"; }

# Saves the screen over every window the process `pid` shows as `file`: the main window with its
# open menu or its tooltip, which are windows of their own and may reach past it.
shoot_over() {
  local X Y WIDTH HEIGHT SCREEN WINDOW left=100000 top=100000 right=0 bottom=0
  for id in $(xdotool search --onlyvisible --pid "$1"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((X < left)) && left=$X
    ((Y < top)) && top=$Y
    ((X + WIDTH > right)) && right=$((X + WIDTH))
    ((Y + HEIGHT > bottom)) && bottom=$((Y + HEIGHT))
  done
  import -display "$DISPLAY" -window root -crop "$((right - left))x$((bottom - top))+$left+$top" \
    +repage "$2"
}

# Clicks at x, y of the window `id`, selects the edit's text there and types `text`.
retype() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  xdotool key ctrl+a
  xdotool type "$4"
}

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
xdotool mousemove --window "$window" 430 $((122 + menu_bar)) click 1    # "Старт"
wait_for_result "$(dirname "$build/qt/orbisk")/Result/bad.txt"
xdotool mousemove --window "$window" 60 $((276 + menu_bar)) click 1
xdotool mousemove --window "$window" 60 $((312 + menu_bar)) keydown shift click 1 keyup shift
sleep 0.5
shoot "$window" docs/main-window.png
xdotool key F10 Down Down
sleep 0.5
shoot_over "$(xdotool getwindowpid "$window")" docs/main-menu.png
xdotool key Escape Escape
sleep 0.5
# "XY/XYZ/..", Tab to its drop-down, "XYZ [Best]", and the pointer resting on it.
xdotool mousemove --window "$window" 393 $((24 + menu_bar)) click 1
xdotool key Tab Down Down
xdotool mousemove --window "$window" 420 $((44 + menu_bar))
sleep 2
shoot_over "$(xdotool getwindowpid "$window")" docs/tooltip.png
xdotool mousemove --window "$window" 240 $((340 + menu_bar)) click 1
xdotool key F10 Right Down Return
about=$(xdotool search --sync --onlyvisible --name 'О программе' | head -n 1)
sleep 0.5
shoot "$about" docs/about-window.png
xdotool mousemove --window "$about" 88 199 click 1                      # "OK"
sleep 1
# "Оценка", Tab to its drop-down, "Бронза": a rating, then sorted by a click on "Баллы".
xdotool mousemove --window "$window" 105 $((104 + menu_bar)) click 1    # "Оценка"
xdotool key Tab Down Down Down Down
touch "$work/mark"
xdotool mousemove --window "$window" 430 $((122 + menu_bar)) click 1    # "Старт"
wait_for_result "$(dirname "$build/qt/orbisk")/Result/bad.txt"
sleep 3                                                                  # the rows shown
xdotool mousemove --window "$window" 200 $((227 + menu_bar)) click 1    # "Баллы"
sleep 1
shoot "$window" docs/rating.png
xdotool mousemove --window "$window" 201 $((24 + menu_bar)) click 1     # "Зеркала"
# Generator mode over a range far too wide to finish: the progress panel while it goes on.
xdotool mousemove --window "$window" 16 $((36 + menu_bar)) click 1      # "Генератор"
retype "$window" 246 $((166 + menu_bar)) 1
retype "$window" 366 $((165 + menu_bar)) 999999999999
xdotool mousemove --window "$window" 430 $((122 + menu_bar)) click 1    # "Старт"
sleep 2
shoot "$window" docs/running.png
xdotool key Escape
sleep 0.5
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
# The caption and menu bars above the client area.
bars=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
bars=$((bars - 555))
xdotool mousemove --window "$window" 60 $((276 + bars)) click 1
xdotool mousemove --window "$window" 60 $((312 + bars)) keydown shift click 1 keyup shift
sleep 0.5
shoot "$window" docs/win32-main-window.png
xdotool key F10 Down Down
sleep 0.5
shoot_over "$(xdotool getwindowpid "$window")" docs/win32-main-menu.png
xdotool key Escape Escape Escape
sleep 0.5
xdotool mousemove --window "$window" 393 $((24 + bars)) click 1
xdotool key Tab Down Down
xdotool mousemove --window "$window" 420 $((44 + bars))
sleep 2
shoot_over "$(xdotool getwindowpid "$window")" docs/win32-tooltip.png
xdotool mousemove --window "$window" 240 $((340 + bars)) click 1
xdotool windowfocus "$window"
xdotool key F10 Right Down Return
about=$(xdotool search --sync --onlyvisible --name 'О программе' | head -n 1)
sleep 0.5
shoot "$about" docs/win32-about-window.png
caption=$(xdotool getwindowgeometry "$about" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
xdotool mousemove --window "$about" 88 $((199 + caption - 211)) click 1
sleep 1
xdotool mousemove --window "$window" 105 $((104 + bars)) click 1       # "Оценка"
xdotool key Tab Down Down Down Down
touch "$work/mark"
xdotool mousemove --window "$window" 430 $((122 + bars)) click 1       # "Старт"
wait_for_result "$work/Orbisk/Result/bad.txt"
sleep 3                                                                 # the rows shown
xdotool mousemove --window "$window" 200 $((227 + bars)) click 1       # "Баллы"
sleep 1
shoot "$window" docs/win32-rating.png
xdotool mousemove --window "$window" 201 $((24 + bars)) click 1        # "Зеркала"
xdotool mousemove --window "$window" 16 $((36 + bars)) click 1         # "Генератор"
retype "$window" 246 $((166 + bars)) 1
retype "$window" 366 $((165 + bars)) 999999999999
xdotool mousemove --window "$window" 430 $((122 + bars)) click 1       # "Старт"
sleep 2
shoot "$window" docs/win32-running.png
xdotool key Escape
sleep 0.5
# The rows of "Повторы" "xx" (a few hundred thousand of the million) pouring into the list at
# "Normal" speed, the progress panel and "Стоп" over them.
xdotool mousemove --window "$window" 16 $((70 + bars)) click 1         # "Normal"
xdotool mousemove --window "$window" 16 $((20 + bars)) click 1         # "Поиск"
xdotool mousemove --window "$window" 117 $((64 + bars)) click 1        # "Повторы"
touch "$work/mark"
xdotool mousemove --window "$window" 430 $((82 + bars)) click 1        # "Старт"
# good.txt is in place as the rows begin to show, which takes a second or two.
for _ in $(seq 1200); do [ "$work/Orbisk/Result/good.txt" -nt "$work/mark" ] && break; sleep 0.05; done
sleep 0.4
shoot "$window" docs/win32-running-rows.png
xdotool key Escape
sleep 0.5
kill "$program" 2>/dev/null || true

# The whole screen after the mirrors run, at 96 DPI and then at 144, where the window is taller
# than the screen unless its result list gives way.
for dpi in 96 144; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1 || true
  touch "$work/mark"
  wine "$work/Orbisk/orbisk.exe" "$list" >/dev/null 2>&1 &
  program=$!
  window=$(xdotool search --sync --onlyvisible --name '^Orbisk [0-9.]+$' | head -n 1)
  sleep 1
  xdotool windowfocus "$window"
  xdotool key Tab Tab Right Return
  wait_for_result "$work/Orbisk/Result/bad.txt"
  import -display "$DISPLAY" -window root "docs/win32-screen-$dpi-dpi.png"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
done
stop_display
