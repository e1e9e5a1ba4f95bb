#!/usr/bin/env bash
# The demo with ZEB in DOSBox, without ZEB, played to its end in a real
# terminal with DOSBox headless: the stand-in ZEB.BAT of the sample
# installation asks for the bout, the bout is paced by keys in the
# terminal, and the demo ends telling the bout fought and the files it left
# for ZEB, the same as ZEB.BAT's plugin folder holds.
#   demo_dosbox.sh PUGNORA EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com. Skipped (77) without dosbox or without it (no
# nasm at the build).
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
[ -f "${3:-}/pugnora.com" ] || { echo "SKIP: no pugnora.com (nasm missing at the build)"; exit 77; }
STUB=$(realpath "$3/pugnora.com")
source "$(dirname "$0")/../e2e/common.bash" demo_dosbox "$1" "$2"
DEMO=$(realpath "$(dirname "$0")/../../tools/demo-dosbox.sh")

mkdir -p "$WORK/home"
printf '#!/bin/sh\nHOME=%q SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec dosbox "$@"\n' "$WORK/home" > "$WORK/dosbox"
chmod +x "$WORK/dosbox"
start_shell
tm send-keys -t e2e -l "DOSBOX='$WORK/dosbox' bash '$DEMO' '$PUGNORA' '$STUB' '$WORK/zeb'; echo demo-status=\$?"
tm send-keys -t e2e Enter
wait_for "Press Enter to start DOSBox." || fail "the demo did not start"
[ -f "$WORK/zeb/ZEB.BAT" ] && cmp -s "$STUB" "$WORK/zeb/plugin/PUGNORA.EXE" ||
  fail "the demo did not lay out the stand-in with pugnora.com"
tm send-keys -t e2e Enter
play_demo_to_its_end
said=$(tm capture-pane -p -J -S - -t e2e)
grep -qx "demo-status=0" <<< "$said" || fail "the demo ended with $(grep -E '^demo-status=' <<< "$said")"
grep -qxF "pugnora-dosbox ended with exit status 0." <<< "$said" || fail "pugnora-dosbox did not end well"
result=$(head -n 1 "$WORK/zeb/plugin/plugin.res" | tr -d '\r')
grep -qE "^  bout [0-9A-F]{8}: results complete: $result\$" <<< "$said" || fail "the demo did not tell the bout fought"
grep -qxF "== plugin.win" <<< "$said" || fail "the demo did not show the files left for ZEB"
cmp -s "$WORK/zeb/BOUT.CNF" "$EXAMPLES/plugin/card.cnf" || fail "the stand-in's card is not the sample's"
echo "PASS demo in DOSBox"
