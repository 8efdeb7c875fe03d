#!/usr/bin/env bash
# A rating run of orbisk-cli against a mirrors run of the same build, alternately, in one go: the
# rating rates and sorts the whole list where the mirrors run only filters it.
# usage: bench/rating_vs_mirrors.sh [LINES] [RUNS] [BUILD_DIR]
# Prints a Markdown table: median seconds of each, their ratio, and each one's peak memory beside
# the list file's size plus 16 bytes a kept line.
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

# Seconds and peak kilobytes of one command, as "SECONDS KB".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 || true
  cat "$work/time"
}

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $runs runs each, alternating"
echo
echo "| rating run | rating s | mirrors s | ratio | rating peak MB | bound MB | mirrors peak MB |"
echo "|---|---|---|---|---|---|---|"
while IFS='|' read -r name variant; do
  : >"$work/rating"
  : >"$work/mirrors"
  for _ in $(seq "$runs"); do
    measure "$cli" --category rating --variant "$variant" --out "$work/out" "$list" >>"$work/rating"
    measure "$cli" --category mirrors --out "$work/out" "$list" >>"$work/mirrors"
  done
  "$cli" --quiet --json --category rating --variant "$variant" --out "$work/out" "$list" \
    >"$work/json"
  kept=$(sed -E 's/.*"found":([0-9]+).*/\1/' "$work/json")
  rating=$(cut -d' ' -f1 "$work/rating" | median)
  mirrors=$(cut -d' ' -f1 "$work/mirrors" | median)
  rating_kb=$(cut -d' ' -f2 "$work/rating" | sort -g | tail -1)
  mirrors_kb=$(cut -d' ' -f2 "$work/mirrors" | sort -g | tail -1)
  awk -v n="$name" -v r="$rating" -v m="$mirrors" -v rk="$rating_kb" -v mk="$mirrors_kb" \
    -v b="$list_bytes" -v k="$kept" 'BEGIN {
    printf "| %s | %.2f | %.2f | %.2f | %.0f | %.0f | %.0f |\n",
      n, r, m, r / m, rk * 1024 / 1e6, (b + 16 * k) / 1e6, mk * 1024 / 1e6 }'
done <<'RUNS'
Все (every number kept)|all
Золото and better|gold
RUNS
