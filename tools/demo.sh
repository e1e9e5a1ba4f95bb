#!/usr/bin/env bash
# Installs the packages it needs when they are missing, builds the plugin
# (Release) in build-demo/ and fights the sample bout in this terminal in
# build-demo/zeb/, a copy of examples/ that stays until the next demo (see
# demo-bout.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-demo
"$root/tools/setup.sh" demo

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target pugnora

exec "$root/tools/demo-bout.sh" "$build/bin/pugnora" "$build/zeb"
