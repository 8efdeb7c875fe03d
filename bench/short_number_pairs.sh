#!/usr/bin/env bash
# How many pairs the pair rules find in lists of short numbers, and what a run costs: lists of
# LINES random numbers of 5 or 6 digits (fixed seed), each rule run once by orbisk-cli, beside
# `LC_ALL=C sort` of the same list. Numbers this short repeat and differ in one digit so often
# that the pairs outnumber the lines many times over.
# usage: bench/short_number_pairs.sh [BUILD_DIR] [LINES...]   (default: build 100000 1000000)
# Prints a Markdown table.
set -euo pipefail

build=${1:-build}
sizes=(100000 1000000)
[ $# -gt 1 ] && sizes=("${@:2}")
cli="$build/cli/orbisk-cli"
work=${TMPDIR:-/tmp}/orbisk-short-pairs
mkdir -p "$work/out"
trap 'rm -rf "$work"' EXIT

# Seconds and peak kilobytes of one command, as "SECONDS KB".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || true
  cat "$work/time"
}

echo "| digits | lines | rule | pairs | pairs / line | orbisk-cli s | peak MB | LC_ALL=C sort s |"
echo "|---|---|---|---|---|---|---|---|"
for digits in 5 6; do
  low=$((10 ** (digits - 1)))
  for lines in "${sizes[@]}"; do
    list="$work/list-$digits-$lines.txt"
    awk -v n="$lines" -v low="$low" -v span=$((9 * low)) \
      'BEGIN { srand(2026); for (i = 0; i < n; i++) printf "%d;x\r\n", low + int(rand() * span) }' \
      >"$list"
    read -r sort_s _ <<<"$(measure env LC_ALL=C sort -o "$work/sorted" "$list")"
    for variant in 0 1 2; do
      read -r seconds kb <<<"$(measure "$cli" --category pairs --variant "$variant" \
        --out "$work/out" "$list")"
      pairs=$(grep -o 'Найдено [0-9]* пар' "$work/stderr" | tail -n 1 | tr -dc 0-9)
      rule=$(echo "Classic Pro Expert" | cut -d' ' -f$((variant + 1)))
      printf '| %d | %d | %s | %d | %.1f | %s | %d | %s |\n' "$digits" "$lines" "$rule" "$pairs" \
        "$(awk -v p="$pairs" -v n="$lines" 'BEGIN { print p / n }')" "$seconds" $((kb / 1000)) "$sort_s"
    done
  done
done
