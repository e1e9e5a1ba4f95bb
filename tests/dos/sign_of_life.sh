#!/usr/bin/env bash
# Each side of the bridge knows when the other is gone, with the host in
# headless DOSBox and pugnora --bridge in a real terminal (tmux), the bout
# on the bridge's terminal and then in the host's window (--dos-screen):
#   - pugnora.com gives up (Esc on the terminal's bout, Ctrl+Break on the
#     DOS screen's): the bridge's bout fails at once and it waits again;
#   - DOSBox is killed: the bout fails within seconds of it, and the bridge
#     waits again and serves the next request;
#   - the bridge is stopped (Ctrl+C): it answers the bout first, and
#     pugnora.com ends with the cause;
#   - the bridge is killed: pugnora.com ends within seconds of it;
#   - a bridge started again while pugnora.com still waits serves its bout,
#     its results those of a direct run.
# No failed bout leaves a plugin.win. The times measured are printed.
#   sign_of_life.sh PUGNORA EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com and keytyper.com. Skipped (77) without dosbox
# or without them (no nasm at the build).
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
for program in pugnora.com keytyper.com; do
  [ -f "${3:-}/$program" ] || { echo "SKIP: no $program (nasm missing at the build)"; exit 77; }
done
DOS=$(realpath "$3")
source "$(dirname "$0")/../e2e/common.bash" sign_of_life "$1" "$2"
source "$(dirname "$0")/dosbox.bash"
trap 'stop_dosbox; e2e_cleanup' EXIT

lay_out_drive "$DOS"
cp "$DOS/keytyper.com" "$DRIVE/"

MEASURED=()

# pugnora.com gives up: the bridge's bout fails at once, it waits again.
dos_side_gives_up() {
  local mode=$1 name=$2 script=$3 started
  host_batch "$name" "$script"
  start_dosbox
  wait_bout_under_way "$mode"
  wait_file "$DRIVE/out/$name.RC" || fail "bout $name: pugnora.com did not give up"
  started=$(now)
  wait_for "failed: pugnora.com has given up the bout" || fail "bout $name: the bridge did not see pugnora.com give up"
  MEASURED+=("$mode, pugnora.com gave up: the bridge's bout failed after $(seconds_since "$started") s")
  wait_file "$DRIVE/out/DONE.TXT" || fail "bout $name: the host did not end"
  rm -f "$DRIVE/out/DONE.TXT"
  expect_stub_failed "$name" "pugnora: given up; the bout ends without a result."
  [ ! -e "$PLUGIN/plugin.win" ] || fail "bout $name: the failed bout left a plugin.win"
  wait_for "Waiting for ZEB to ask for a bout" || fail "bout $name: the bridge does not wait again"
}

for mode in plain screen; do
  letter=${mode:0:1}
  letter=${letter^^}
  options=()
  [ $mode = plain ] || options=(--dos-screen)
  start_bridge "${options[@]}"
  if [ $mode = plain ]; then
    dos_side_gives_up plain P1 ___~
  else
    dos_side_gives_up screen S1 ___!
  fi
  dos_side_killed $mode "${letter}2"
  bridge_goes $mode "${letter}3" stopped
  status=$(wait_exit)
  [ "$status" = 130 ] || fail "Ctrl+C ended the bridge with status $status"
  start_bridge "${options[@]}"
  bridge_goes $mode "${letter}4" killed
done

# The bridge killed during the bout, and started again while pugnora.com
# still waits: the bout is fought again and pugnora.com ends with its
# results.
start_bridge --dos-screen
host_batch R1
start_dosbox
wait_bout_under_way screen
kill -9 "$(cat "$WORK/pid")"
"$PUGNORA" --bridge "$PLUGIN" --dos-screen --transcript --seed 1 > "$WORK/again.out" 2> "$WORK/again.err" < /dev/null &
again=$!
wait_file "$DRIVE/out/DONE.TXT" || fail "the host did not end"
DOSBOX_PID=
kill "$again"
wait "$again" 2> /dev/null || true
[ "$(head -c 1 "$DRIVE/out/R1.RC")" = 0 ] || fail "the bout served again ended with errorlevel $(cat "$DRIVE/out/R1.RC")"
grep -q 'taken again, its bridge gone, fought now' "$WORK/again.err" || fail "the bridge started again did not say so: $(cat "$WORK/again.err")"
cmp "$WORK/direct/plugin/plugin.win" "$DRIVE/out/R1.WIN" || fail "the host's plugin.win differs from the direct run's"
left=$(find "$PLUGIN" -mindepth 1 \( -iname 'pugnora.s*' -o -iname 'pugk*.key' -o -iname 'pugnora.ans' -o -iname 'pugnora.req' \
  -o -iname 'pugnora.tkn' -o -iname 'pugnora.liv' -o -iname 'pugnora.knw' \))
[ -z "$left" ] || fail "left in the plugin folder: $left"

printf '%s\n' "${MEASURED[@]}"
echo "PASS sign of life"
