# The helpers the benchmark scripts source: a median, and one command timed with its peak memory.
# shellcheck shell=bash

# The median of the numbers on standard input, one a line (the first field of each).
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Seconds (to the microsecond) and peak kilobytes of one command, as "SECONDS KB"; its output is
# dropped and its failure ignored. /usr/bin/time writes the peak to the file $1.
timed_with_peak() {
  local peak_file=$1
  shift
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$peak_file" "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(cat "$peak_file")"
}
