#!/usr/bin/env bash
# Two Classic pair runs in the Qt window, one after the other, on a list that gives tens of
# millions of rows: how long the window takes no input at the end of a run, and what it holds.
# Each measurement is a process of its own (bench/window_run.cpp, "pairs"), so that its peak
# memory is that of those runs alone; with OLD_BUILD, a build of an earlier version runs
# alternately with this one on the same list.
# usage: bench/window_pairs.sh [RUNS] [LINES] [BUILD_DIR] [OLD_BUILD_DIR]
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

runs=${1:-3}
lines=${2:-1000000}
build=${3:-build}
old=${4:-}
work=${TMPDIR:-/tmp}/orbisk-window-pairs
mkdir -p "$work"

one() {
  xvfb-run -a -s "-screen 0 1024x768x24" "$1/bench/window_run" pairs "$lines" 2>"$work/stderr"
  sed -n "s|^longest pause|$1: longest pause|p" "$work/stderr" >>"$work/pauses"
}
column() { cut -d' ' -f"$1" "$2" | median; }

: >"$work/pauses"
: >"$work/new"
: >"$work/old"
for _ in $(seq "$runs"); do
  one "$build" >>"$work/new"
  if [ -n "$old" ]; then one "$old" >>"$work/old"; fi
done

echo "$lines lines of 5 to 9 digits, Classic pairs, \"Fast\"; medians of $runs processes;" \
  "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| build | rows | first run s | longest pause s | paint s | MB held with the rows | second run s | its longest pause s | peak MB |"
echo "|---|---|---|---|---|---|---|---|---|"
row() {
  printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n" "$1" "$(column 1 "$2")" \
    "$(column 2 "$2")" "$(column 3 "$2")" "$(column 4 "$2")" "$(column 5 "$2")" \
    "$(column 6 "$2")" "$(column 7 "$2")" "$(column 8 "$2")"
}
row "$build" "$work/new"
if [ -n "$old" ]; then
  row "$old" "$work/old"
  echo
  echo "old / new: first run $(awk -v o="$(column 2 "$work/old")" -v n="$(column 2 "$work/new")" 'BEGIN { printf "%.1f", o / n }')," \
    "longest pause $(awk -v o="$(column 3 "$work/old")" -v n="$(column 3 "$work/new")" 'BEGIN { printf "%.1f", o / n }')," \
    "second run's pause $(awk -v o="$(column 7 "$work/old")" -v n="$(column 7 "$work/new")" 'BEGIN { printf "%.1f", o / n }')," \
    "held $(awk -v o="$(column 5 "$work/old")" -v n="$(column 5 "$work/new")" 'BEGIN { printf "%.1f", o / n }')," \
    "peak $(awk -v o="$(column 8 "$work/old")" -v n="$(column 8 "$work/new")" 'BEGIN { printf "%.1f", o / n }')"
fi
echo
echo "Each run's longest pause and where it lay (phase text before -> after), in order:"
echo
sed 's/^/    /' "$work/pauses"
