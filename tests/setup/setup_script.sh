#!/usr/bin/env bash
# The set-up script with the package manager replaced by recorders: fake
# dpkg-query, apt-get, sudo and id are the only commands on PATH, so that
# nothing is installed and each case chooses what is missing, who runs it
# and which tools exist.
#   setup_script.sh SETUP_SCRIPT
set -euo pipefail

SETUP=$(realpath "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-setup-test.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL (setup, $case_name): $*" >&2
  echo "--- stdout ---" >&2; cat "$WORK/out" >&2
  echo "--- stderr ---" >&2; cat "$WORK/err" >&2
  echo "--- recorded ---" >&2; cat "$WORK/log" >&2
  exit 1
}

mkdir "$WORK/fakes"
fake() { printf '#!%s\n%s\n' "$BASH" "$2" > "$WORK/fakes/$1"; chmod +x "$WORK/fakes/$1"; }
# Packages named in FAKE_MISSING are unknown, those in FAKE_REMOVED left
# only their configuration behind; every other one is installed.
fake dpkg-query '
package=${!#}
for p in $FAKE_MISSING; do
  if [ "$p" = "$package" ]; then echo "dpkg-query: no packages found matching $package" >&2; exit 1; fi
done
for p in $FAKE_REMOVED; do
  if [ "$p" = "$package" ]; then printf "deinstall ok config-files"; exit 0; fi
done
printf "install ok installed"'
fake apt-get 'echo "${FAKE_VIA:-root} DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} apt-get $*" >> "$FAKE_LOG"; exit "${FAKE_APT_STATUS:-0}"'
fake sudo 'while [[ $1 == *=* ]]; do export "$1"; shift; done; FAKE_VIA=sudo exec "$@"'
fake id '[ "$1" = -u ] && echo "$FAKE_UID"'

# run_setup PROFILE TOOL...: the script with only the named fakes on PATH.
run_setup() {
  local profile=$1
  shift
  local bin
  bin=$(mktemp -d "$WORK/bin.XXXXXX")
  for tool in "$@"; do ln -s "$WORK/fakes/$tool" "$bin/$tool"; done
  : > "$WORK/log"
  status=0
  FAKE_LOG=$WORK/log PATH=$bin "$BASH" "$SETUP" "$profile" > "$WORK/out" 2> "$WORK/err" < /dev/null || status=$?
}

expect_status() { [ "$status" = "$1" ] || fail "exit status $status, expected $1"; }
expect_file() { [ "$(cat "$WORK/$1")" = "$2" ] || fail "$1 is not: $2"; }
# One line in FILE that holds every one of the texts.
expect_one_line() {
  local file=$1
  shift
  [ "$(wc -l < "$WORK/$file")" = 1 ] || fail "$file is not one line"
  for text in "$@"; do grep -qF -- "$text" "$WORK/$file" || fail "$file does not name $text"; done
}

all_tools=(dpkg-query apt-get sudo id)
export FAKE_UID FAKE_MISSING FAKE_REMOVED FAKE_APT_STATUS

# Everything there: nothing installed, nothing asked, nothing said, for a
# user as for root, in every profile.
for profile in demo dosbox tests windows ci; do
  for FAKE_UID in 0 1000; do
    case_name="all installed, $profile, uid $FAKE_UID"
    FAKE_MISSING="" FAKE_REMOVED="" FAKE_APT_STATUS=0
    run_setup "$profile" "${all_tools[@]}"
    expect_status 0
    expect_file out ""
    expect_file err ""
    expect_file log ""
  done
done

# Exactly the missing ones, in one apt-get call after an update; directly
# as root, through sudo otherwise. A removed package whose configuration is
# left counts as missing.
for FAKE_UID in 0 1000; do
  via=root
  [ "$FAKE_UID" = 0 ] || via=sudo
  case_name="missing, uid $FAKE_UID"
  FAKE_MISSING="cmake libgtest-dev" FAKE_REMOVED="libncurses-dev" FAKE_APT_STATUS=0
  run_setup tests "${all_tools[@]}"
  expect_status 0
  expect_one_line out "cmake libncurses-dev libgtest-dev" "apt-get" "tests"
  expect_file err ""
  expect_file log "$via DEBIAN_FRONTEND=noninteractive apt-get update -qq
$via DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends cmake libncurses-dev libgtest-dev"
done

case_name="a package the profile does not need"
FAKE_UID=0 FAKE_MISSING="libgtest-dev tmux" FAKE_REMOVED=""
run_setup demo "${all_tools[@]}"
expect_status 0
expect_file log ""

# The DOSBox demo's packages beyond the demo's, and not the tests'.
case_name="the DOSBox demo"
FAKE_UID=0 FAKE_MISSING="nasm dosbox tmux" FAKE_REMOVED=""
run_setup dosbox "${all_tools[@]}"
expect_status 0
expect_one_line out "nasm dosbox" "DOSBox"
grep -qF tmux "$WORK/out" && fail "installs a package of the tests"

case_name="apt-get fails"
FAKE_UID=0 FAKE_MISSING="cmake" FAKE_APT_STATUS=100
run_setup demo "${all_tools[@]}"
[ "$status" != 0 ] || fail "the script succeeded although apt-get failed"
FAKE_APT_STATUS=0

# Where it cannot install: one line naming the packages, a failure, and no
# attempt.
case_name="no package manager"
FAKE_UID=0 FAKE_MISSING="cmake"
run_setup demo id
expect_status 1
expect_file out ""
expect_one_line err "g++ cmake ninja-build libncurses-dev"

case_name="dpkg-query without apt-get"
FAKE_UID=0 FAKE_MISSING="tmux"
run_setup tests dpkg-query id
expect_status 1
expect_one_line err "tmux"
if grep -qF cmake "$WORK/err"; then fail "names an installed package"; fi

case_name="a user without sudo"
FAKE_UID=1000 FAKE_MISSING="cmake"
run_setup demo dpkg-query apt-get id
expect_status 1
expect_one_line err "cmake" "sudo"
expect_file log ""

# The Windows build's packages come with ci, as with their own profile.
for profile in windows ci; do
  case_name="the Windows build, $profile"
  FAKE_UID=0 FAKE_MISSING="g++-mingw-w64-x86-64-posix wine64" FAKE_REMOVED=""
  run_setup "$profile" "${all_tools[@]}"
  expect_status 0
  expect_one_line out "g++-mingw-w64-x86-64-posix wine64"
done
case_name="the Windows build without the tests"
FAKE_UID=0 FAKE_MISSING="g++-mingw-w64-x86-64-posix libgtest-dev"
run_setup windows "${all_tools[@]}"
expect_one_line out "g++-mingw-w64-x86-64-posix"
if grep -qF libgtest-dev "$WORK/out"; then fail "the Windows profile installs the Linux tests' packages"; fi

case_name="an unknown profile"
run_setup everything "${all_tools[@]}"
expect_status 2
expect_file log ""

echo "PASS setup"
