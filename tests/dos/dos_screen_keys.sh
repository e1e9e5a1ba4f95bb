#!/usr/bin/env bash
# Keys typed in the host's window pace the bout on pugnora.com's screen:
# pugnora --bridge --dos-screen runs in a real terminal (tmux), the host in
# headless DOSBox, where a resident typist puts keys into the BIOS buffer
# while pugnora.com runs: x at the tale of the tape and f at once after it
# (fast mode), then y, seconds later, at the closing wait. Each key must
# reach the bout once and in order: the files are those of a run on the
# terminal given the same keys, replay included. The bridge's terminal
# says where the bout is shown and what it waits for.
#   dos_screen_keys.sh PUGNORA EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com and keytyper.com. Skipped (77) without dosbox
# or without them (no nasm at the build).
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
for program in pugnora.com keytyper.com; do
  [ -f "${3:-}/$program" ] || { echo "SKIP: no $program (nasm missing at the build)"; exit 77; }
done
DOS=$(realpath "$3")
source "$(dirname "$0")/../e2e/common.bash" dos_screen_keys "$1" "$2"
source "$(dirname "$0")/dosbox.bash"

RESULTS="plugin.res plugin.win plugin.inj pugnora.replay pugnora.txt"

# The run on the terminal, given the keys.
copy_examples
start_shell
run_pugnora --seed 1
wait_for "Tale Of The Tape" || fail "the terminal run did not start"
wait_still 1 || fail "the tale of the tape never came to rest"
tm send-keys -t e2e -l xf
wait_for "Final Scorecard" || fail "the terminal run did not reach the closing screen"
wait_still 1 || fail "the closing screen never came to rest"
tm send-keys -t e2e -l y
status=$(wait_exit)
[ "$status" = 0 ] || fail "the terminal run ended with status $status: $(cat "$WORK/stderr")"
mkdir "$WORK/terminal"
for file in $RESULTS; do cp "$WORK/plugin/$file" "$WORK/terminal/" || fail "the terminal run left no $file"; done

# The same keys in the host's window.
DRIVE=$WORK/drive
PLUGIN=$DRIVE/zeb/plugin
mkdir -p "$PLUGIN" "$DRIVE/out" "$WORK/home"
cp -r "$EXAMPLES/data" "$DRIVE/zeb/data"
cp "$DOS/pugnora.com" "$PLUGIN/PUGNORA.EXE"
cp "$DOS/keytyper.com" "$DRIVE/"
cp "$EXAMPLES/plugin/card.cnf" "$DRIVE/A.CNF"
# pugnora.com leaves the keys typed before the bout is taken: the typist
# waits three seconds.
{
  echo '@echo off'
  echo '\KEYTYPER.COM ___xf_____y'
  echo 'cd \ZEB\PLUGIN'
  echo 'copy \A.CNF CARD.CNF > NUL'
  echo 'PUGNORA.EXE > \OUT\K1.TXT'
  echo 'if errorlevel 1 goto failed'
  echo 'echo 0 > \OUT\K1.RC'
  echo 'goto end'
  echo ':failed'
  echo 'echo 1 > \OUT\K1.RC'
  echo ':end'
  echo 'echo done > \OUT\DONE.TXT'
} | sed 's/$/\r/' > "$DRIVE/HOST.BAT"

run_pugnora_in "$PLUGIN" --bridge --dos-screen --seed 1
wait_for "Waiting for ZEB to ask for a bout" || fail "no waiting screen"
run_dosbox &
dosbox=$!
wait_for "The bout is shown in ZEB's window; it waits for a key there." ||
  fail "the bridge's terminal did not say where the bout is shown and what it waits for"
wait "$dosbox" || fail "DOSBox did not run the host to its end"
wait_for "results complete" || fail "the bridge did not complete the bout"
[ "$(head -c 1 "$DRIVE/out/K1.RC")" = 0 ] || fail "pugnora.com ended with errorlevel $(cat "$DRIVE/out/K1.RC")"
for file in $RESULTS; do
  cmp "$WORK/terminal/$file" "$PLUGIN/$file" || fail "$file differs from the terminal run's given the same keys"
done
# Each key once, where it was meant: the tale's wait, the first look for f,
# the closing wait.
keys=$(grep -a '^key ' "$PLUGIN/pugnora.replay" | sed 's/ [0-9]* / N /' | tr '\n' ';')
[ "$keys" = "key wait N x;key poll N f;key wait N y;" ] || fail "the bout took the keys $keys"
left=$(find "$PLUGIN" -mindepth 1 \( -iname 'pugnora.s*' -o -iname 'pugk*.key' -o -iname 'pugnora.ans' -o -iname 'pugnora.req' -o -iname 'pugnora.knw' \))
[ -z "$left" ] || fail "left in the plugin folder: $left"
tm send-keys -t e2e q
status=$(wait_exit)
[ "$status" = 0 ] || fail "q ended the bridge with status $status"
echo "PASS keys in the host's window"
