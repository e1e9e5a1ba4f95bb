#!/usr/bin/env bash
# The bridge across the two systems: the host stand-in and pugnora.com in
# headless DOSBox on Linux, in a folder that the Windows build serves under
# wine (pugnora.exe --bridge FOLDER).
#   - --transcript --seed 1: three bouts in a row leave the host's copies of
#     the result files byte for byte those of a direct run on the card;
#   - the same with --dos-screen, the last frame pugnora.com showed each time
#     the bout's closing screen, cell for cell and colour for colour;
#   - on wine's console in tmux, the bout under way: the bridge stopped with
#     Ctrl+C answers first, and ends with Ctrl+C's status (0xC000013A, which
#     wine gives as 58); the bridge killed: pugnora.com ends within seconds;
#     DOSBox killed: the bridge's bout fails within seconds and it waits
#     again. The times measured are printed.
#   bridge_dosbox.sh WINE PUGNORA CLOSING_SCREEN LINUX_BIN EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com. Skipped (77) without dosbox.
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
[ -f "${6:-}/pugnora.com" ] || { echo "SKIP: no pugnora.com (nasm missing at the build)"; exit 77; }
source "$(dirname "$0")/wine.bash" bridge_dosbox "$1" "$2" "$5"
source "$(dirname "$0")/../dos/dosbox.bash"
CLOSING_SCREEN=$(realpath "$3")
LINUX=$(realpath "$4")
DOS=$(realpath "$6")
trap 'stop_dosbox; e2e_cleanup' EXIT

# The drive with the direct run of the Linux build beside it, and the
# closing screen of that bout as the Windows build takes it.
PUGNORA=$LINUX/pugnora lay_out_drive "$DOS"
(cd "$WORK/direct/plugin" && "$WINE" "$CLOSING_SCREEN" 1 "$WORK/closing.scr") || fail "the closing screen was not taken"
[ "$(stat -c %s "$WORK/closing.scr")" = 4000 ] || fail "the closing screen is not 4,000 bytes"
mkdir "$WORK/direct/results"
cp "$WORK"/direct/plugin/plugin.* "$WORK/direct/results/"

BOUTS=(1 2 3)

# Bout NAME ended with errorlevel 0, and the host's copies are the direct
# run's.
expect_direct_results() {
  local name=$1 kind
  [ "$(head -c 1 "$DRIVE/out/$name.RC")" = 0 ] ||
    fail "bout $name: errorlevel $(cat "$DRIVE/out/$name.RC"); pugnora.com said: $(cat "$DRIVE/out/$name.TXT")"
  for kind in res win inj; do
    cmp "$WORK/direct/results/plugin.$kind" "$DRIVE/out/$name.${kind^^}" ||
      fail "bout $name: the host's plugin.$kind differs from the direct run's"
  done
}

# Nothing of the bridge's or of pugnora.com's own is left in the folder.
expect_no_exchange_files() {
  local left
  left=$(find "$PLUGIN" -mindepth 1 \( -iname 'pugnora.s*' -o -iname 'pugk*.key' -o -iname 'pugnora.ans' \
    -o -iname 'pugnora.req' -o -iname 'pugnora.tkn' -o -iname 'pugnora.liv' -o -iname 'pugnora.knw' \))
  [ -z "$left" ] || fail "left in the plugin folder: $left"
}

# Three bouts in one evening of the host, served by the Windows bridge with
# OPTIONS; the bouts are named PREFIX1 to PREFIX3.
three_bouts() {
  local prefix=$1 n
  shift
  {
    echo '@echo off'
    for n in "${BOUTS[@]}"; do bout_lines "$prefix$n"; done
    echo 'echo done > \OUT\DONE.TXT'
  } | sed 's/$/\r/' > "$DRIVE/HOST.BAT"
  "$WINE" "$PUGNORA" --bridge "$PLUGIN" "$@" --transcript --seed 1 > "$WORK/bridge.out" 2> "$WORK/bridge.err" < /dev/null &
  bridge=$!
  run_dosbox
  kill -0 "$bridge" 2> /dev/null || fail "the bridge ended: $(cat "$WORK/bridge.err")"
  kill "$bridge"
  wait "$bridge" 2> /dev/null || true
  bridge=
  for n in "${BOUTS[@]}"; do expect_direct_results "$prefix$n"; done
  [ "$(grep -c 'results complete' "$WORK/bridge.err")" = 3 ] ||
    fail "the bridge did not complete three bouts: $(cat "$WORK/bridge.err")"
  expect_no_exchange_files
}

bridge=
three_bouts B
three_bouts S --dos-screen
for n in "${BOUTS[@]}"; do
  cmp "$WORK/closing.scr" "$DRIVE/out/S$n.SCR" || fail "bout S$n: the last frame differs from the closing screen"
done
grep -q 'taken, fought now in ZEB' "$WORK/bridge.err" || fail "the bridge did not say the bout is in ZEB's window"

# Each side goes away while the bridge shows the bout on wine's console,
# or waits for a key in ZEB's window: bouts L1 to L4.
MEASURED=()

# The Windows program as run_pugnora_in starts a program: its process is
# wine's, which runs it.
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$WINE" "$PUGNORA" > "$WORK/pugnora-exe"
chmod +x "$WORK/pugnora-exe"
PUGNORA=$WORK/pugnora-exe

start_bridge
bridge_goes plain L1 stopped
status=$(wait_exit)
[ "$status" = 58 ] || fail "Ctrl+C ended the bridge with status $status"
start_bridge
bridge_goes plain L2 killed
start_bridge --dos-screen
bridge_goes screen L3 killed
start_bridge --dos-screen
dos_side_killed screen L4

printf '%s\n' "${MEASURED[@]}"
echo "PASS bridge_dosbox"
