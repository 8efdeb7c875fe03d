#!/usr/bin/env bash
# Whole runs of orbisk-cli against merely copying the list (`cat list > file`), alternately.
# usage: bench/run_vs_cat.sh [LINES] [RUNS] [BUILD_DIR] [new|replacing]
# Prints a Markdown table: median seconds of each, their ratio, and orbisk-cli's peak memory
# against the list's size. A run loads the list, judges every number and brings good.txt and
# bad.txt to the disk before it puts them in place; the copy is left in the page cache, as cat
# leaves it. With "new" (the default) both write new files: what the previous command wrote is
# removed first; with "replacing" both replace their previous output, and so both pay for freeing
# it. Before each timed command the disk is synced (untimed), so that neither waits for what the
# other left to write back. A third command, `cat list > file && sync file`, is the copy brought to
# the disk as orbisk-cli brings its files there: the floor the disk alone sets.
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

lines=${1:-10000000}
runs=${2:-7}
build=${3:-build}
outputs=${4:-new}
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-bench
mkdir -p "$work/out" "$work/cat" "$work/synced"
list="$work/list-$lines.txt"
[ -f "$list" ] || "$build/bench/make_list" "$lines" "$list"
list_bytes=$(stat -c %s "$list")
cat "$list" >/dev/null

# timed_with_peak of one command, after what the one before wrote is removed and the disk synced.
measure() {
  if [ "$outputs" = new ]; then
    rm -f "$work"/out/*.txt "$work/cat/copy.txt" "$work/synced/copy.txt"
  fi
  sync
  timed_with_peak "$work/time" "$@"
}

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $runs runs each, alternating; $outputs outputs"
echo
echo "| orbisk-cli run | orbisk-cli s | cat s | ratio | cat and sync s | ratio | peak MB | peak / file |"
echo "|---|---|---|---|---|---|---|---|"
while IFS='|' read -r name args; do
  : >"$work/ours"
  : >"$work/theirs"
  : >"$work/synced_times"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    measure "$cli" $args --out "$work/out" "$list" >>"$work/ours"
    measure sh -c 'cat "$1" >"$2"' sh "$list" "$work/cat/copy.txt" >>"$work/theirs"
    measure sh -c 'cat "$1" >"$2" && sync "$2"' sh "$list" "$work/synced/copy.txt" \
      >>"$work/synced_times"
  done
  ours=$(cut -d' ' -f1 "$work/ours" | median)
  theirs=$(cut -d' ' -f1 "$work/theirs" | median)
  synced=$(cut -d' ' -f1 "$work/synced_times" | median)
  peak_kb=$(cut -d' ' -f2 "$work/ours" | sort -g | tail -1)
  awk -v n="$name" -v o="$ours" -v t="$theirs" -v d="$synced" -v k="$peak_kb" -v b="$list_bytes" \
    'BEGIN { printf "| %s | %.3f | %.3f | %.2f | %.3f | %.2f | %.0f | %.2f |\n",
             n, o, t, o / t, d, o / d, k / 1000, k * 1024 / b }'
done <<'RUNS'
combination 77|--category combination --combination 77
mirrors Classic|--category mirrors
ladders abc|--category ladders
mask 1xxyyz|--category mask --mask 1xxyyz
RUNS
