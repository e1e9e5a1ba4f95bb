#!/usr/bin/env bash
# Installs the Debian packages that a use of this repository needs and that
# are missing:
#   tools/setup.sh demo    build the plugin and fight the sample bout
#   tools/setup.sh dosbox  also build pugnora.com and play the sample bout
#                          from a stand-in for ZEB in DOSBox
#   tools/setup.sh tests   also build and run every test
#   tools/setup.sh windows build it for Windows with MinGW-w64, with
#                          pugnora.com (nasm), and test it under wine against
#                          the Linux build and with the host in DOSBox
#   tools/setup.sh ci      also package it with pugnora.com (nasm), fuzz it, test
#                          the bridge with the host in DOSBox, play its replay
#                          page in a browser, and all of windows
# When all are installed it prints nothing and asks nothing. Otherwise it
# says in one line what it installs and why, then installs with apt-get,
# through sudo when not run as root. Where it cannot install (no apt-get or
# dpkg-query, or no sudo for a user), it names the missing packages in one
# line and fails.
set -euo pipefail

demo=(g++ cmake ninja-build libncurses-dev libcli11-dev nlohmann-json3-dev libxxhash-dev)
dosbox=("${demo[@]}" nasm dosbox)
tests=("${demo[@]}" libgtest-dev libgmock-dev tmux strace libbenchmark-dev valgrind groff-base man-db nodejs)
# The Windows build's compiler and GoogleTest's sources for it, wine to run
# its tests, tmux for its console, python3 to compare JSON and dosbox for
# the bridge across the two systems.
windows_only=(g++-mingw-w64-x86-64-posix googletest wine wine64)
windows=("${demo[@]}" nasm groff-base tmux python3 dosbox "${windows_only[@]}")
ci=("${tests[@]}" dpkg-dev file clang libclang-rt-14-dev nasm dosbox chromium python3 fonts-dejavu-core
  "${windows_only[@]}")

case ${1:-} in
  demo) packages=("${demo[@]}") why="to build pugnora and fight the sample bout" ;;
  dosbox) packages=("${dosbox[@]}") why="to build pugnora and pugnora.com and play the sample bout in DOSBox" ;;
  tests) packages=("${tests[@]}") why="to build pugnora and run its tests" ;;
  windows) packages=("${windows[@]}") why="to build pugnora for Windows and test it under wine" ;;
  ci) packages=("${ci[@]}") why="to build, test, package and fuzz pugnora, test it with DOSBox, play its replay page in a browser and build and test it for Windows" ;;
  *)
    echo "usage: tools/setup.sh demo|dosbox|tests|windows|ci" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "setup: no dpkg-query to check the packages; install these (Debian names) with your package manager: ${packages[*]}" >&2
  exit 1
fi

installed() {
  local status
  status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) || return 1
  [[ $status == *" installed" ]]
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "setup: no apt-get to install the missing packages: ${missing[*]}" >&2
  exit 1
fi
if [ "$(id -u)" = 0 ]; then
  as_root() { DEBIAN_FRONTEND=noninteractive "$@"; }
elif command -v sudo >/dev/null; then
  as_root() { sudo DEBIAN_FRONTEND=noninteractive "$@"; }
else
  echo "setup: not root and no sudo to install the missing packages: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]} with apt-get, ${why}"
as_root apt-get update -qq
as_root apt-get install -y --no-install-recommends "${missing[@]}"
