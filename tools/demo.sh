#!/usr/bin/env bash
# Installs the packages it needs when they are missing, builds the plugin
# (Release) in build-demo/ and fights the sample bout in this terminal in
# build-demo/zeb/, a copy of examples/ that stays until the next demo (see
# demo-bout.sh). With --dosbox it also builds pugnora.com and plays the
# bout from a stand-in for ZEB in DOSBox, in build-demo/zeb-dosbox/ (see
# demo-dosbox.sh); with --dosbox --dos-screen the bout is shown in DOSBox's
# window.
#   tools/demo.sh [--dosbox [--dos-screen]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-demo
usage() {
  echo "usage: tools/demo.sh [--dosbox [--dos-screen]]" >&2
  exit 2
}
case $# in
  0) "$root/tools/setup.sh" demo ;;
  1 | 2)
    [ "$1" = --dosbox ] && { [ $# = 1 ] || [ "$2" = --dos-screen ]; } || usage
    "$root/tools/setup.sh" dosbox ;;
  *) usage ;;
esac
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
if [ $# = 0 ]; then
  cmake --build "$build" --target pugnora
  exec "$root/tools/demo-bout.sh" "$build/bin/pugnora" "$build/zeb"
fi
cmake --build "$build" --target pugnora pugnora-com
shift
exec "$root/tools/demo-dosbox.sh" "$build/bin/pugnora" "$build/pugnora.com" "$build/zeb-dosbox" "$@"
