#!/usr/bin/env bash
# Whole runs of orbisk-cli against what a user would type instead (grep), alternately, in one go.
# usage: bench/run_vs_grep.sh [LINES] [RUNS] [BUILD_DIR]
# Prints a Markdown table: median seconds of each, their ratio, and orbisk-cli's peak memory.
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

lines=${1:-10000000}
runs=${2:-5}
build=${3:-build}
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-bench
mkdir -p "$work/out" "$work/grep"
list="$work/list-$lines.txt"
[ -f "$list" ] || "$build/bench/make_list" "$lines" "$list"
list_bytes=$(stat -c %s "$list")

# Seconds and peak kilobytes of one command, as "SECONDS KB".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 || true
  cat "$work/time"
}

grep_pair() {
  grep -E '^[^;]*77' "$list" >"$work/grep/good.txt"
  grep -vE '^[^;]*77' "$list" >"$work/grep/bad.txt"
}
export -f grep_pair
export list work

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $runs runs each, alternating"
echo
echo "| orbisk-cli run | orbisk-cli s | grep pair s | ratio | peak MB | peak / file |"
echo "|---|---|---|---|---|---|"
while IFS='|' read -r name args; do
  : >"$work/ours"
  : >"$work/theirs"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    measure "$cli" $args --out "$work/out" "$list" >>"$work/ours"
    measure bash -c grep_pair >>"$work/theirs"
  done
  ours=$(cut -d' ' -f1 "$work/ours" | median)
  theirs=$(cut -d' ' -f1 "$work/theirs" | median)
  peak_kb=$(cut -d' ' -f2 "$work/ours" | sort -g | tail -1)
  awk -v n="$name" -v o="$ours" -v t="$theirs" -v k="$peak_kb" -v b="$list_bytes" 'BEGIN {
    printf "| %s | %.2f | %.2f | %.2f | %.0f | %.2f |\n", n, o, t, o / t, k / 1000, k * 1024 / b }'
done <<'RUNS'
combination 77|--category combination --combination 77
mirrors Classic|--category mirrors
mirrors Classic, Normal|--category mirrors --speed normal
ladders abc|--category ladders
variety XY|--category variety
repeats xx|--category repeats
mask 1xxyyz|--category mask --mask 1xxyyz
RUNS
