#!/usr/bin/env bash
# What orbisk-cli leaves on standard error: on a terminal a progress bar drawn with escape codes,
# cleared before each status line and never drawn again after the last one; with TERM=dumb, or
# into a file or a pipe, status lines alone, without an escape code or a carriage return. The
# terminal is a pseudo-terminal that script(1) lends the program.
# usage: terminal_output.sh ORBISK_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Long enough for the bar to be drawn while the list loads and the files reach the disk.
seq 10000000 10400000 | sed 's/$/;x/' >"$work/list.txt"
run=(--category mirrors --out "$work/out" "$work/list.txt")
escape=$'\e'

# On a terminal that takes escape codes: the bar, then the status lines, the last one naming the
# folder, and nothing after it.
TERM=xterm script -qec "$(printf '%q ' "$cli" "${run[@]}") 2>&1" /dev/null </dev/null \
  >"$work/terminal.txt"
grep -qF "${escape}[K" "$work/terminal.txt" || fail "no bar on a terminal: $(od -c "$work/terminal.txt" | head)"
tail_text=$(sed -n '/Найдено/,$p' "$work/terminal.txt")
[ -n "$tail_text" ] || fail "no final status on the terminal: $(cat -v "$work/terminal.txt")"
! grep -qF "$escape" <<<"$tail_text" || fail "the bar came back after the last status: $(cat -v <<<"$tail_text")"
tail -n 1 "$work/terminal.txt" | tr -d '\r' | grep -qx "Written into \"$work/out\"" ||
  fail "the last line does not name the folder: $(tail -n 1 "$work/terminal.txt" | cat -v)"

# A terminal that says it is dumb, a file and a pipe get the status lines alone.
TERM=dumb script -qec "$(printf '%q ' "$cli" "${run[@]}") 2>&1" /dev/null </dev/null \
  >"$work/dumb.txt"
"$cli" "${run[@]}" 2>"$work/file.txt"
"$cli" "${run[@]}" 2>&1 >/dev/null | cat >"$work/pipe.txt"
for kind in dumb file pipe; do
  text=$(tr -d '\r' <"$work/$kind.txt")
  [ "$(tr -d '\r' <"$work/$kind.txt" | grep -c .)" = 3 ] ||
    fail "$kind: not the three status lines: $(cat -v "$work/$kind.txt")"
  grep -qF "$escape" "$work/$kind.txt" && fail "$kind: an escape code: $(cat -v "$work/$kind.txt")"
  [ "$kind" = dumb ] || ! grep -q $'\r' "$work/$kind.txt" || fail "$kind: a carriage return"
  tail -n 1 <<<"$text" | grep -qx "Written into \"$work/out\"" || fail "$kind: last line: $text"
done
echo "bar on a terminal only, never after the last status line"
