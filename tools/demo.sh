#!/usr/bin/env bash
# Installs the packages it needs when they are missing, builds the plugin
# (Release) and fights the sample bout in this terminal, in a temporary copy
# of examples/ laid out as the host lays out its folders, then shows the
# files the bout left for the host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-demo
"$root/tools/setup.sh" demo

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DPUGNORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target pugnora

host=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-demo.XXXXXX")
trap 'rm -rf "$host"' EXIT
cp -r "$root/examples/plugin" "$root/examples/data" "$host/"

cat <<'KEYS'

The sample bout: Dusty Kovac against Marco Reyes, three one-minute rounds.
  any key   continue at a wait
  f         fast mode (no pauses, no page waits); at a closing wait it also
            saves the screen as plugin.fin
  o         take the overtime round a draw offers
  c         overrule a knockout, at the announcement
KEYS
if [ -t 0 ]; then read -r -p "Press Enter to start the bout. " _; fi

status=0
(cd "$host/plugin" && "$build/pugnora") || status=$?
echo "pugnora ended with exit status $status."

for file in plugin.res plugin.win plugin.inj plugin.fin; do
  path=$host/plugin/$file
  [ -e "$path" ] || { echo "== $file: not written"; continue; }
  echo "== $file"
  # The snapshot is in the PC character set; the others are plain text.
  if [ "$file" = plugin.fin ]; then iconv -f CP437 -t UTF-8 "$path"; else cat "$path"; fi | tr -d '\r'
done
exit "$status"
