#!/usr/bin/env bash
# What bringing the result files to the disk costs: whole runs of orbisk-cli as they are, and with
# fsync and fdatasync made to do nothing (eatmydata), alternately, in one go.
# usage: bench/durable_writes.sh [LINES] [RUNS] [BUILD_DIR]
# Prints a Markdown table: median seconds of each and their difference.
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

lines=${1:-10000000}
runs=${2:-5}
build=${3:-build}
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-bench
mkdir -p "$work/out"
list="$work/list-$lines.txt"
[ -f "$list" ] || "$build/bench/make_list" "$lines" "$list"
list_bytes=$(stat -c %s "$list")

seconds() {
  /usr/bin/time -f "%e" -o "$work/time" "$@" >/dev/null 2>&1 || true
  cat "$work/time"
}

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $runs runs each, alternating"
echo
echo "| orbisk-cli run | durable s | without syncs s | cost s |"
echo "|---|---|---|---|"
while IFS='|' read -r name args; do
  : >"$work/durable"
  : >"$work/unsynced"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    seconds "$cli" $args --out "$work/out" "$list" >>"$work/durable"
    # shellcheck disable=SC2086
    seconds eatmydata "$cli" $args --out "$work/out" "$list" >>"$work/unsynced"
  done
  durable=$(median <"$work/durable")
  unsynced=$(median <"$work/unsynced")
  awk -v n="$name" -v d="$durable" -v u="$unsynced" 'BEGIN {
    printf "| %s | %.2f | %.2f | %+.2f |\n", n, d, u, d - u }'
done <<'RUNS'
combination 77|--category combination --combination 77
mirrors Classic|--category mirrors
mask 1xxyyz|--category mask --mask 1xxyyz
RUNS
