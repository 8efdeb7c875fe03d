#!/usr/bin/env bash
# A streamed single-number run of orbisk-cli against the floors a user can measure, in one go.
# usage: bench/streamed_run.sh [LINES] [RUNS] [BUILD_DIR] [EARLIER_BUILD_DIR]
# Alternates, RUNS times each: orbisk-cli's mirrors run and its combination 77 run (and those of
# an earlier build, when given), `cat list > file`, `cat list > file && sync file`, and the grep
# pair that writes the same two files for the combination 77 under LC_ALL=C. Prints a Markdown
# table of medians and peak memory, each run's ratio to the copy brought to the disk and, for the
# combination, to the grep pair. Every command writes new files: what the one before wrote is
# removed first, and the disk synced, both untimed.
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

lines=${1:-10000000}
runs=${2:-9}
build=${3:-build}
earlier=${4:-}
work=${TMPDIR:-/tmp}/orbisk-bench
mkdir -p "$work/out" "$work/copy" "$work/grep"
list="$work/list-$lines.txt"
[ -f "$list" ] || "$build/bench/make_list" "$lines" "$list"
list_bytes=$(stat -c %s "$list")
cat "$list" >/dev/null

# timed_with_peak of one command, after what the one before wrote is removed and the disk synced.
measure() {
  rm -f "$work"/out/*.txt "$work"/copy/*.txt "$work"/grep/*.txt
  sync
  timed_with_peak "$work/time" "$@"
}

# name|command, one a line; the same list and output folder for each.
commands() {
  for dir in "$build" $earlier; do
    local label=streamed
    [ "$dir" = "$build" ] || label=earlier
    echo "$label mirrors|$dir/cli/orbisk-cli --quiet --category mirrors --out $work/out $list"
    echo "$label combination 77|$dir/cli/orbisk-cli --quiet --category combination --combination 77 --out $work/out $list"
  done
  echo "cat list > file|sh -c 'cat \"\$1\" >\"\$2\"' sh $list $work/copy/copy.txt"
  echo "cat list > file && sync file|sh -c 'cat \"\$1\" >\"\$2\" && sync \"\$2\"' sh $list $work/copy/copy.txt"
  echo "grep -E + grep -vE '^[^;]*77'|sh -c 'LC_ALL=C grep -E \"^[^;]*77\" \"\$1\" >\"\$2/good.txt\"; LC_ALL=C grep -vE \"^[^;]*77\" \"\$1\" >\"\$2/bad.txt\"' sh $list $work/grep"
}

rm -f "$work/medians"
mapfile -t rows < <(commands)
for k in "${!rows[@]}"; do : >"$work/times-$k"; done
for _ in $(seq "$runs"); do
  for k in "${!rows[@]}"; do
    eval "measure ${rows[$k]#*|}" >>"$work/times-$k"
  done
done

echo "list: $lines lines, $((list_bytes / 1000000)) MB; $runs runs each, alternating; $(nproc) processors"
echo
echo "| command | median s | peak MB | / cat and sync | / grep pair |"
echo "|---|---|---|---|---|"
synced=""
grepped=""
for k in "${!rows[@]}"; do
  name=${rows[$k]%%|*}
  seconds=$(cut -d' ' -f1 "$work/times-$k" | median)
  case $name in
    "cat list > file && sync file") synced=$seconds ;;
    grep*) grepped=$seconds ;;
  esac
  echo "$k|$name|$seconds|$(cut -d' ' -f2 "$work/times-$k" | sort -g | tail -1)" >>"$work/medians"
done
while IFS='|' read -r _ name seconds peak_kb; do
  awk -v n="$name" -v s="$seconds" -v k="$peak_kb" -v d="$synced" -v g="$grepped" 'BEGIN {
    ratio_grep = n ~ /combination/ ? sprintf("%.2f", s / g) : ""
    printf "| %s | %.3f | %.0f | %.2f | %s |\n", n, s, k / 1000, s / d, ratio_grep }'
done <"$work/medians"
rm -f "$work/medians"
