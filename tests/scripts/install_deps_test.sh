#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, id, sudo and apt-get: it installs only
# what is missing, with DEBIAN_FRONTEND reaching apt-get through sudo's clean environment; it does
# nothing when all is there or ORBISK_SKIP_DEPS=1; without root or sudo it says what is missing
# and how to go on, and fails.
# usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The stand-ins log each call to apt-get with the front end it sees; sudo clears the environment
# as the real one does (env_reset).
mkdir "$work/bin"
for tool in bash cat env grep mktemp rm; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
for p in $FAKE_INSTALLED; do [ "$p" = "${!#}" ] && { echo -n 'install ok installed'; exit 0; }; done
exit 1
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}]" >>"$FAKE_LOG"
STUB
cat >"$work/sudo" <<'STUB'
#!/bin/bash
echo "sudo $1" >>"$FAKE_LOG"
exec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" "$@"
STUB
chmod +x "$work/bin/"* "$work/sudo"

build="g++ cmake ninja-build make qt6-base-dev libgl-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2"
# run NAME UID SUDO(yes|no) INSTALLED [VAR=VALUE...] -- GROUP...: the script's status, output and
# log in $work/NAME.*
run() {
  local name=$1 uid=$2 with_sudo=$3 installed=$4
  shift 4
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  rm -f "$work/bin/sudo"
  [ "$with_sudo" = yes ] && ln -s "$work/sudo" "$work/bin/sudo"
  : >"$work/$name.log"
  set +e
  env -i PATH="$work/bin" FAKE_UID="$uid" FAKE_INSTALLED="$installed" FAKE_LOG="$work/$name.log" \
    "${vars[@]}" bash "$script" "$@" >"$work/$name.out" 2>&1
  echo $? >"$work/$name.status"
  set -e
}
expect() {  # NAME STATUS LOG: the status and the whole log of the run NAME
  local got_status got_log
  got_status=$(cat "$work/$1.status") got_log=$(cat "$work/$1.log")
  [ "$got_status" = "$2" ] || fail "$1: status $got_status, not $2; said: $(cat "$work/$1.out")"
  [ "$got_log" = "$3" ] || fail "$1: the calls were
$got_log
not
$3"
}

run all-there 1000 yes "$build" -- build
expect all-there 0 ""
[ -s "$work/all-there.out" ] && fail "all-there: said $(cat "$work/all-there.out")"

without_font=${build% fonts-liberation2}
run as-root 0 no "$without_font" -- build
expect as-root 0 "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]
apt-get install -y -qq --no-install-recommends fonts-liberation2 [DEBIAN_FRONTEND=noninteractive]"

run through-sudo 1000 yes "$without_font" -- build
expect through-sudo 0 "sudo env
apt-get update -qq [DEBIAN_FRONTEND=noninteractive]
sudo env
apt-get install -y -qq --no-install-recommends fonts-liberation2 [DEBIAN_FRONTEND=noninteractive]"

run two-groups 0 no "$build" -- build format
expect two-groups 0 "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]
apt-get install -y -qq --no-install-recommends clang-format [DEBIAN_FRONTEND=noninteractive]"

run skipped 1000 no "" ORBISK_SKIP_DEPS=1 -- build test
expect skipped 0 ""

run no-sudo 1000 no "$without_font" -- build
expect no-sudo 1 ""
for text in "missing: fonts-liberation2" "Neither root nor sudo" "apt-get install fonts-liberation2" "ORBISK_SKIP_DEPS=1"; do
  grep -qF "$text" "$work/no-sudo.out" || fail "no-sudo: does not say \"$text\": $(cat "$work/no-sudo.out")"
done

run unknown-group 0 no "$build" -- bulid
expect unknown-group 2 ""
grep -q "unknown group: bulid" "$work/unknown-group.out" || fail "unknown-group: $(cat "$work/unknown-group.out")"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps.sh: every case passed"
