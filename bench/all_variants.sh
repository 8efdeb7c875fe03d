#!/usr/bin/env bash
# One run of every variant (--all) against single-category runs on the same list: each round runs
# --all and then each single run once, so that a slow spell of the shared machine falls on all.
# Each job runs twice a round: into a new, empty folder, and again into the same folder, replacing
# the files of the run before (whose old files the file system then frees).
# usage: bench/all_variants.sh [LINES] [ROUNDS] [BUILD_DIR]
# Prints two Markdown tables: the median wall-clock and processor seconds of each run, and the
# ratio of --all's median to the single run's (wall clock, then processor time).
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

lines=${1:-1000000}
rounds=${2:-15}
build=${3:-build}
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-bench
mkdir -p "$work"
list="$work/list-$lines.txt"
[ -f "$list" ] || "$build/bench/make_list" "$lines" "$list"
list_bytes=$(stat -c %s "$list")

jobs=(
  "--all|--all"
  "mirrors Classic|--category mirrors"
  "repeats xx|--category repeats"
  "variety XYZAB|--category variety --variant xyzab"
  "combination 77|--category combination --combination 77"
  "--all --mask 1xxyyz --combination 77|--all --mask 1xxyyz --combination 77"
)

# Wall-clock and processor seconds (user + system) of one run into folder $2, as "WALL CPU".
measure() {
  local TIMEFORMAT='%3R %3U %3S'
  # shellcheck disable=SC2086
  { time "$cli" --quiet $1 --out "$2" "$list" >/dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'
}

for k in "${!jobs[@]}"; do : >"$work/new-$k" && : >"$work/replacing-$k"; done
for _ in $(seq "$rounds"); do
  for k in "${!jobs[@]}"; do
    rm -rf "$work/out"
    measure "${jobs[$k]#*|}" "$work/out" >>"$work/new-$k"
    measure "${jobs[$k]#*|}" "$work/out" >>"$work/replacing-$k"
  done
done
rm -rf "$work/out"

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $rounds rounds, each job twice a round"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in new replacing; do
  echo
  echo "$kind:"
  echo
  echo "| run | wall s | processor s | --all / this, wall | --all / this, processor |"
  echo "|---|---|---|---|---|"
  all_wall=$(cut -d' ' -f1 "$work/$kind-0" | median)
  all_cpu=$(cut -d' ' -f2 "$work/$kind-0" | median)
  for k in "${!jobs[@]}"; do
    wall=$(cut -d' ' -f1 "$work/$kind-$k" | median)
    cpu=$(cut -d' ' -f2 "$work/$kind-$k" | median)
    awk -v n="${jobs[$k]%%|*}" -v w="$wall" -v c="$cpu" -v aw="$all_wall" -v ac="$all_cpu" 'BEGIN {
      printf "| %s | %.3f | %.3f | %.2f | %.2f |\n", n, w, c, aw / w, ac / c }'
  done
done
