#!/usr/bin/env bash
# The bash and zsh completions of orbisk-cli offer what its help lists, whatever the category
# table holds: the options, the categories, the variants of the category given (by short name),
# folders after -o and files for the list. bash's is run as bash runs it on a Tab; zsh's is loaded
# with _arguments and _describe standing in, to read what it would hand them.
# usage: shell_completion.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cli=$build/cli/orbisk-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$cli" --help)
categories=$(awk '/^  [a-z]+[: ]/ && !/^  -/ { sub(":", "", $1); print $1 }' <<<"$help" | sort)
[ "$(wc -l <<<"$categories")" -ge 7 ] || fail "the help lists too few categories: $categories"
# The short names of a category's variants, as the help lists them.
variants_of() {
  awk -v head="  $1:" '
    index($0, head) == 1 { listing = 1; next }
    listing && /^    [0-9]+  / { print $2; next }
    listing && /^      / { next }
    { listing = 0 }' <<<"$help" | sort
}

# bash: the words typed so far, the last one being completed; prints the offers, sorted.
source "$build/packaging/bash/orbisk-cli"
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _orbisk_cli
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}
expect() {
  local expected=$1
  shift
  local got
  got=$(offers "$@")
  [ "$got" = "$expected" ] || fail "bash offers for \"$*\": $(tr '\n' ' ' <<<"$got")" \
    "instead of $(tr '\n' ' ' <<<"$expected")"
}
[ "$(complete -p orbisk-cli)" = "complete -F _orbisk_cli orbisk-cli" ] || fail "not registered"
expect "$categories" orbisk-cli --category ""
expect "$categories" orbisk-cli --category = ""
expect "mirrors" orbisk-cli --category mi
expect "--category" orbisk-cli --cat
for short in -q -V -o -h --no-files --rows --json --all --generate; do
  grep -qx -- "$short" <<<"$(offers orbisk-cli -)" || fail "bash does not offer $short"
done
with_variants=0
for category in $categories; do
  variants=$(variants_of "$category")
  [ -n "$variants" ] || continue
  with_variants=$((with_variants + 1))
  expect "$variants" orbisk-cli --category "$category" --variant ""
  # The category given last counts, in any case, the value joined with "=" too.
  expect "$variants" orbisk-cli --category pairs -q --category = "${category^^}" --variant = ""
done
[ "$with_variants" -ge 5 ] || fail "only $with_variants categories with variants"
mkdir "$work/folder one" "$work/folder two"
touch "$work/list.txt" "$work/folder-like.txt"
cd "$work"
expect $'folder one\nfolder two' orbisk-cli -o fo
expect $'folder one\nfolder two' orbisk-cli --category mirrors --out = fo
expect $'list.txt' orbisk-cli --category mirrors li
expect "" orbisk-cli --mask ""
expect "" orbisk-cli --generate 1 ""
expect $'fast\nnormal' orbisk-cli --speed ""

# zsh: the function is loaded as compinit would load it, with the helpers it calls recording
# what they were given.
command -v zsh >/dev/null || fail "zsh is missing (scripts/install-deps.sh test)"
zsh -n "$build/packaging/zsh/_orbisk-cli" || fail "zsh cannot read _orbisk-cli"
head -n 1 "$build/packaging/zsh/_orbisk-cli" | grep -qx "#compdef orbisk-cli" ||
  fail "_orbisk-cli does not declare what it completes"
zsh_offers() {
  zsh -f -c '
    fpath=("$1" $fpath)
    autoload -Uz _orbisk-cli
    typeset -A opt_args
    _arguments() { print -rl -- "$@" }
    _describe() { print -rl -- ${(P)${@[-1]}} }
    category=$2
    if [[ -n $category ]]; then
      _arguments() { opt_args[--category]=$category; _orbisk_cli_variants }
    fi
    _orbisk-cli' zsh "$build/packaging/zsh" "${1:-}"
}
specs=$(zsh_offers)
grep -qF -- "--category=[" <<<"$specs" || fail "zsh: no --category spec: $specs"
zsh_categories=$(grep -- "^--category=" <<<"$specs" | sed 's/.*:category:(\(.*\))$/\1/' | tr ' ' '\n' |
                 sort)
[ "$zsh_categories" = "$categories" ] || fail "zsh offers the categories $zsh_categories"
for spec in "(-o --out)-o+[" "(-o --out)--out=[" "(-q --quiet)-q[" "(-V --version)-V[" \
            "--no-files[" "--variant=["; do
  grep -qF -- "$spec" <<<"$specs" || fail "zsh: no $spec...: $specs"
done
grep -q -- '^\*:list file:_files$' <<<"$specs" || fail "zsh: no list file"
for category in $categories; do
  variants=$(variants_of "$category")
  [ -n "$variants" ] || continue
  got=$(zsh_offers "${category^^}" | cut -d: -f1 | sort)
  [ "$got" = "$variants" ] || fail "zsh offers for $category: $got"
done
echo "bash and zsh complete $(wc -l <<<"$categories") categories and their variants"
