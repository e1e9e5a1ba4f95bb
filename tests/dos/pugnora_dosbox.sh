#!/usr/bin/env bash
# The one-command start in a real terminal: pugnora-dosbox puts pugnora.com
# into the plugin folder, starts the host (a batch stand-in) in headless
# DOSBox and the bridge in the terminal; the bout the host asks for is
# paced by keys there, the host sees errorlevel 0 and the result files, and
# when DOSBox exits the bridge ends with it and the terminal is as it was.
# Then the same with --dos-screen, the bout shown in the host's window.
#   pugnora_dosbox.sh PUGNORA EXAMPLES PUGNORA_DOSBOX DOS_DIR
# DOS_DIR holds pugnora.com and keytyper.com. Skipped (77) without dosbox or
# without them (no nasm at the build).
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
for program in pugnora.com keytyper.com; do
  [ -f "${4:-}/$program" ] || { echo "SKIP: no $program (nasm missing at the build)"; exit 77; }
done
PUGNORA_DOSBOX=$(realpath "$3")
STUB=$(realpath "$4/pugnora.com")
source "$(dirname "$0")/../e2e/common.bash" pugnora_dosbox "$1" "$2"

ZEB=$WORK/zeb
mkdir -p "$ZEB/pugnora" "$WORK/home"
cp -r "$EXAMPLES/data" "$ZEB/data"
cp "$EXAMPLES/plugin/card.cnf" "$ZEB/CARD1.CNF"
{
  echo '@echo off'
  echo 'cd PUGNORA'
  echo 'copy \CARD1.CNF CARD.CNF > NUL'
  echo 'PUGNORA.EXE > \STUB.TXT'
  echo 'if errorlevel 1 goto failed'
  echo 'echo 0 > \RC.TXT'
  echo 'goto end'
  echo ':failed'
  echo 'echo 1 > \RC.TXT'
  echo ':end'
  echo 'copy PLUGIN.WIN \HOST.WIN > NUL'
  echo 'cd \'
} | sed 's/$/\r/' > "$ZEB/ZEB.BAT"
printf '#!/bin/sh\nHOME=%q SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec dosbox "$@"\n' "$WORK/home" > "$WORK/dosbox"
chmod +x "$WORK/dosbox"

# Without a plugin folder holding pugnora.com it refuses at once.
status=0
DOSBOX=$WORK/dosbox PUGNORA=$PUGNORA PUGNORA_COM=$STUB "$PUGNORA_DOSBOX" --host ZEB.BAT "$ZEB" 2> "$WORK/refused" || status=$?
[ "$status" = 1 ] || fail "a plugin folder without pugnora.com was not refused (status $status)"
grep -q 'holds no PUGNORA.EXE' "$WORK/refused" || fail "the refusal does not say why: $(cat "$WORK/refused")"

# The shell in the pane, and so pugnora-dosbox, takes these from here.
export DOSBOX=$WORK/dosbox PUGNORA PUGNORA_COM=$STUB
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before pugnora-dosbox'"
tm send-keys -t e2e Enter
wait_for "shell before pugnora-dosbox" || fail "the shell did not answer"
PUGNORA=$PUGNORA_DOSBOX run_pugnora_in "$WORK" --install-stub --host ZEB.BAT "$ZEB"

wait_for "Tale Of The Tape" || fail "the host's bout did not start in the terminal"
cmp -s "$STUB" "$ZEB/pugnora/PUGNORA.EXE" || fail "pugnora.com was not put into the plugin folder"
tm send-keys -t e2e Space
wait_for "LET'S GET IT ON!" || fail "no introduction"
tm send-keys -t e2e f
until [ -s "$WORK/status" ]; do
  wait_still "$STILL_SECONDS" || fail "the screen never came to rest"
  [ -s "$WORK/status" ] && break
  tm send-keys -t e2e x
done
[ "$(cat "$WORK/status")" = 0 ] || fail "pugnora-dosbox ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
[ "$(head -c 1 "$ZEB/RC.TXT")" = 0 ] || fail "the host saw errorlevel $(cat "$ZEB/RC.TXT"): $(cat "$ZEB/STUB.TXT")"
cmp "$ZEB/pugnora/plugin.win" "$ZEB/HOST.WIN" || fail "the host did not read the bout's plugin.win"
expect_terminal_restored "shell before pugnora-dosbox"
[ ! -s "$WORK/stderr" ] || fail "pugnora-dosbox wrote to standard error: $(cat "$WORK/stderr")"

# With --dos-screen the bout is shown in the host's window and paced by the
# keys typed there: a resident typist types a key at the tale of the tape,
# f a second later, then a key every two seconds for the waits that fast
# mode keeps (a knockout's, the closing one).
cp "$(dirname "$STUB")/keytyper.com" "$ZEB/KEYTYPER.COM"
sed -i "1a KEYTYPER.COM ___x_f$(printf '__y%.0s' {1..24})\r" "$ZEB/ZEB.BAT"
rm -f "$ZEB/RC.TXT" "$ZEB/HOST.WIN"
tm send-keys -t e2e -l "clear; echo 'shell before the DOS screen'"
tm send-keys -t e2e Enter
wait_for "shell before the DOS screen" || fail "the shell did not answer"
PUGNORA=$PUGNORA_DOSBOX run_pugnora_in "$WORK" --host ZEB.BAT "$ZEB" --dos-screen
wait_for "The bout is shown in ZEB's window" || fail "the bridge's terminal does not say the bout is in ZEB's window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "pugnora-dosbox --dos-screen ended with status $status: $(cat "$WORK/stderr")"
[ "$(head -c 1 "$ZEB/RC.TXT")" = 0 ] || fail "the host saw errorlevel $(cat "$ZEB/RC.TXT") on the DOS screen"
cmp "$ZEB/pugnora/plugin.win" "$ZEB/HOST.WIN" || fail "the host did not read the plugin.win of the bout on the DOS screen"
expect_terminal_restored "shell before the DOS screen"
echo "PASS pugnora-dosbox"
