#!/usr/bin/env bash
# The round trip of pugnora.com's screen and keyboard in headless DOSBox:
# dos_round_trip stands in for the bridge and sends frames, keytyper.com
# types a key whenever it sees one on the screen. Prints the round trips
# and the share of a core DOSBox took meanwhile.
#   dos_round_trip.sh BUILD_DIR [COUNT]
set -euo pipefail
BUILD=$(realpath "$1")
COUNT=${2:-200}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-round-trip.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
WAIT_SECONDS=600
fail() { echo "dos_round_trip.sh: $*" >&2; exit 1; }
source "$(dirname "$0")/../dos/dosbox.bash"

DRIVE=$WORK/drive
mkdir -p "$DRIVE/plugin" "$DRIVE/out" "$WORK/home"
cp "$BUILD/pugnora.com" "$DRIVE/plugin/PUGNORA.EXE"
cp "$BUILD/keytyper.com" "$DRIVE/"
printf '@echo off\r\n\\KEYTYPER.COM *\r\ncd \\PLUGIN\r\nPUGNORA.EXE > NUL\r\necho done > \\OUT\\DONE.TXT\r\n' > "$DRIVE/HOST.BAT"
write_dosbox_conf
HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dosbox -conf "$WORK/dosbox.conf" > "$WORK/dosbox.log" 2>&1 &
dosbox=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$dosbox/stat"; }
started=$(date +%s.%N)
before=$(ticks)
"$BUILD/tests/bench/dos_round_trip" "$DRIVE/plugin" "$COUNT"
after=$(ticks)
ended=$(date +%s.%N)
wait "$dosbox"
[ -f "$DRIVE/out/DONE.TXT" ] || fail "pugnora.com did not end"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v a="$started" -v b="$ended" \
  'BEGIN { printf "DOSBox meanwhile: %.1f %% of a core\n", 100 * t / hz / (b - a) }'
