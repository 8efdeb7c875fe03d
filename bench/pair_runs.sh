#!/usr/bin/env bash
# Whole pair-search runs of orbisk-cli against sort(1) on the same list, and on crafted lists
# against random lists of their shape, alternately, in one go.
# usage: bench/pair_runs.sh [RUNS] [BUILD_DIR] [OLD_ORBISK_CLI]
# Prints Markdown tables: median seconds, ratios, peak memory, and for the million numbers the
# processor seconds (user + system), which a busy machine moves less; for the crafted lists also the
# instructions of the search alone (valgrind's callgrind), which the machine's neighbours do not
# move. OLD_ORBISK_CLI, a build of an earlier version, adds its times on the same lists.
set -euo pipefail
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

runs=${1:-9}
build=${2:-build}
old_cli=${3:-}
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-pair-runs
mkdir -p "$work/out"

list="$work/list-1000000.txt"
[ -f "$list" ] || "$build/bench/make_list" 1000000 "$list"
for kind in flood flood-shape; do
  [ -f "$work/$kind.txt" ] || "$build/bench/craft_list" "$kind" old "$work/$kind.txt"
done
for kind in anagrams anagrams-shape copies copies-shape; do
  [ -f "$work/$kind.txt" ] || "$build/bench/craft_list" "$kind" "$work/$kind.txt"
done

# Seconds, peak kilobytes and processor seconds of one command, as "SECONDS KB CPU" (GNU time
# counts in 10 ms steps).
measure() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M %U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" '{ printf "%.4f %d %.2f\n", e - s, $1, $2 + $3 }' "$work/time"
}
pairs() { "$cli" --category pairs --variant "$1" --out "$work/out" "$2" 2>&1 | tail -1; }

echo "## A million numbers: orbisk-cli against LC_ALL=C sort"
echo
echo "list: $(wc -l <"$list") lines from bench/make_list, $(($(stat -c %s "$list") / 1000000)) MB;" \
  "$runs runs each, alternating; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| rule | status | orbisk-cli s | sort s | ratio | peak MB | orbisk-cli CPU s | sort CPU s |${old_cli:+ before s | before / sort |}"
echo "|---|---|---|---|---|---|---|---|${old_cli:+---|---|}"
for variant in 0 1 2; do
  name=$(echo "Classic Pro Expert" | cut -d' ' -f$((variant + 1)))
  : >"$work/ours"
  : >"$work/sort"
  : >"$work/old"
  for _ in $(seq "$runs"); do
    measure "$cli" --category pairs --variant "$variant" --out "$work/out" "$list" >>"$work/ours"
    measure env LC_ALL=C sort "$list" >>"$work/sort"
    if [ -n "$old_cli" ]; then
      measure "$old_cli" --category pairs --variant "$variant" --out "$work/out" "$list" >>"$work/old"
    fi
  done
  ours=$(cut -d' ' -f1 "$work/ours" | median)
  theirs=$(cut -d' ' -f1 "$work/sort" | median)
  peak_kb=$(cut -d' ' -f2 "$work/ours" | sort -g | tail -1)
  ours_cpu=$(cut -d' ' -f3 "$work/ours" | median)
  theirs_cpu=$(cut -d' ' -f3 "$work/sort" | median)
  row=$(awk -v n="$name" -v s="$(pairs "$variant" "$list")" -v o="$ours" -v t="$theirs" \
    -v k="$peak_kb" -v oc="$ours_cpu" -v tc="$theirs_cpu" \
    'BEGIN { printf "| %s | %s | %.2f | %.2f | %.2f | %.0f | %.2f | %.2f |", n, s, o, t, o / t, k / 1000, oc, tc }')
  if [ -n "$old_cli" ]; then
    before=$(cut -d' ' -f1 "$work/old" | median)
    row+=$(awk -v b="$before" -v t="$theirs" 'BEGIN { printf " %.2f | %.2f |", b, b / t }')
  fi
  echo "$row"
done

echo
echo "## Crafted lists against random lists of their shape"
echo
echo "flood: 8,192 numbers sharing one hash under the base the index used to have (bench/craft_list);"
echo "anagrams: 10,000 close anagrams of one 448-digit number; copies: 3,000 copies of one"
echo "3,000-digit number, one or two of the last hundred digits changed; each against random numbers"
echo "of the same lengths. Seconds: medians of $runs alternating whole runs; instructions: the search"
echo "alone."
echo
echo "| list | rule | status | crafted s | shape-alike s | ratio | crafted instr. | shape-alike instr. | ratio |${old_cli:+ before: crafted s | shape-alike s | ratio |}"
echo "|---|---|---|---|---|---|---|---|---|${old_cli:+---|---|---|}"
search='orbisk::RunPairSearch(orbisk::RunState&, orbisk::ProgressSink&, int, unsigned long)'
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "--toggle-collect=$search" \
    "$cli" --category pairs --variant "$1" --out "$work/out" "$2" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
while read -r crafted variant; do
  name=$(echo "Classic Pro Expert" | cut -d' ' -f$((variant + 1)))
  : >"$work/ours"
  : >"$work/alike"
  : >"$work/old"
  : >"$work/old-alike"
  for _ in $(seq "$runs"); do
    measure "$cli" --category pairs --variant "$variant" --out "$work/out" "$work/$crafted.txt" >>"$work/ours"
    measure "$cli" --category pairs --variant "$variant" --out "$work/out" "$work/$crafted-shape.txt" >>"$work/alike"
  done
  ours=$(cut -d' ' -f1 "$work/ours" | median)
  alike=$(cut -d' ' -f1 "$work/alike" | median)
  ours_i=$(instructions "$variant" "$work/$crafted.txt")
  alike_i=$(instructions "$variant" "$work/$crafted-shape.txt")
  row=$(awk -v l="$crafted" -v n="$name" -v s="$(pairs "$variant" "$work/$crafted.txt")" \
    -v o="$ours" -v a="$alike" -v oi="$ours_i" -v ai="$alike_i" 'BEGIN {
      printf "| %s | %s | %s | %.3f | %.3f | %.1f | %.0fM | %.0fM | %.1f |",
        l, n, s, o, a, o / a, oi / 1e6, ai / 1e6, oi / ai }')
  if [ -n "$old_cli" ]; then
    # One run each: a crawl of the old index takes minutes.
    old=$(measure timeout 600 "$old_cli" --category pairs --variant "$variant" --out "$work/out" \
      "$work/$crafted.txt" | cut -d' ' -f1)
    old_alike=$(measure "$old_cli" --category pairs --variant "$variant" --out "$work/out" \
      "$work/$crafted-shape.txt" | cut -d' ' -f1)
    row+=$(awk -v o="$old" -v a="$old_alike" 'BEGIN { printf " %.2f | %.3f | %.0f |", o, a, o / a }')
  fi
  echo "$row"
done <<'LISTS'
flood 0
flood 1
flood 2
anagrams 2
copies 0
LISTS
