#!/usr/bin/env bash
# The bout on pugnora.com's screen, with the host in DOSBox: pugnora
# --bridge --dos-screen --transcript fights it on the Linux side and sends
# its screens as frames; the host's copies of the result files must be
# byte for byte those of a direct run on the same card, and the last frame
# pugnora.com showed (its test switch /S) the bout's closing screen, cell
# for cell and colour for colour.
#   dos_screen_dosbox.sh PUGNORA CLOSING_SCREEN EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com. Skipped (77) without dosbox or without
# pugnora.com (no nasm at the build).
set -euo pipefail

PUGNORA=$(realpath "$1")
CLOSING_SCREEN=$(realpath "$2")
EXAMPLES=$(realpath "$3")
DOS=${4:-}
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
[ -n "$DOS" ] && [ -f "$DOS/pugnora.com" ] || { echo "SKIP: no pugnora.com (nasm missing at the build)"; exit 77; }

source "$(dirname "$0")/dosbox.bash"
start_dosbox_test "DOS screen in DOSBox" bridge.err dosbox.log drive/out/S1.TXT
DRIVE=$WORK/drive
PLUGIN=$DRIVE/zeb/plugin
mkdir -p "$PLUGIN" "$DRIVE/cards" "$DRIVE/out" "$WORK/home" "$WORK/direct/plugin"
cp -r "$EXAMPLES/data" "$DRIVE/zeb/data"
cp -r "$EXAMPLES/data" "$WORK/direct/data"
cp "$DOS/pugnora.com" "$PLUGIN/PUGNORA.EXE"
cp "$EXAMPLES/plugin/card.cnf" "$DRIVE/cards/a.cnf"
cp "$EXAMPLES/plugin/card.cnf" "$WORK/direct/plugin/card.cnf"

# The direct run's files, and the screen at its closing wait.
(cd "$WORK/direct/plugin" && "$PUGNORA" --transcript --seed 1 > /dev/null < /dev/null) || fail "the direct run failed"
mkdir "$WORK/direct/results"
cp "$WORK"/direct/plugin/plugin.* "$WORK/direct/results/"
(cd "$WORK/direct/plugin" && "$CLOSING_SCREEN" 1 "$WORK/closing.scr") || fail "the closing screen was not taken"
[ "$(stat -c %s "$WORK/closing.scr")" = 4000 ] || fail "the closing screen is not 4,000 bytes"

{
  echo '@echo off'
  echo 'cd \ZEB\PLUGIN'
  echo 'copy \CARDS\A.CNF CARD.CNF > NUL'
  echo 'PUGNORA.EXE /S \OUT\S1.SCR > \OUT\S1.TXT'
  echo 'if errorlevel 1 goto failed'
  echo 'echo 0 > \OUT\S1.RC'
  echo 'goto end'
  echo ':failed'
  echo 'echo 1 > \OUT\S1.RC'
  echo ':end'
  for kind in RES WIN INJ; do echo "copy PLUGIN.$kind \\OUT\\S1.$kind > NUL"; done
  echo 'echo done > \OUT\DONE.TXT'
} | sed 's/$/\r/' > "$DRIVE/HOST.BAT"

"$PUGNORA" --bridge "$PLUGIN" --dos-screen --transcript --seed 1 > "$WORK/bridge.out" 2> "$WORK/bridge.err" < /dev/null &
bridge=$!
run_dosbox
kill -0 "$bridge" 2> /dev/null || fail "the bridge ended"

[ "$(head -c 1 "$DRIVE/out/S1.RC")" = 0 ] || fail "pugnora.com ended with errorlevel $(cat "$DRIVE/out/S1.RC")"
for kind in res win inj; do
  cmp "$WORK/direct/results/plugin.$kind" "$DRIVE/out/S1.${kind^^}" ||
    fail "the host's plugin.$kind differs from the direct run's"
done
[ -f "$DRIVE/out/S1.SCR" ] || fail "pugnora.com showed no frame"
# The characters of row 1: every other byte.
row1=$(printf "$(head -c 160 "$DRIVE/out/S1.SCR" | od -An -v -tx1 | tr -s ' ' '\n' | sed -n '2~2s/^/\\x/p' | tr -d '\n')")
[[ $row1 == *"Final Scorecard"* ]] || fail "row 1 of the last frame is not the closing screen's: '$row1'"
cmp "$WORK/closing.scr" "$DRIVE/out/S1.SCR" || fail "the last frame differs from the closing screen"
grep -q 'taken, fought now in ZEB' "$WORK/bridge.err" || fail "the bridge did not say the bout is in ZEB's window"
left=$(find "$PLUGIN" -mindepth 1 \( -iname 'pugnora.s*' -o -iname 'pugk*.key' -o -iname 'pugnora.ans' -o -iname 'pugnora.req' -o -iname 'pugnora.knw' \))
[ -z "$left" ] || fail "left in the plugin folder: $left"
echo "PASS DOS screen in DOSBox"
