#!/usr/bin/env bash
# The one-command start in a real terminal: pugnora-dosbox --install-stub
# puts pugnora.com into the plugin folder and starts nothing; pugnora-dosbox
# then starts the host (a batch stand-in) in headless DOSBox with the
# player's own DOSBox settings, and the bridge in the terminal; the bout the
# host asks for is paced by keys there, the host sees errorlevel 0 and the
# result files, and when DOSBox exits the bridge ends with it, telling the
# bouts fought, and the terminal is as it was. Then the same with
# --dos-screen and a configuration named with --conf, the bout shown in the
# host's window. Without a terminal it starts nothing; a misspelt option is
# named with the nearest one.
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
  echo 'config -get cpu cycles > \CYCLES.TXT'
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
# DOSBox as the player's, who set it to 12345 cycles; each start is noted.
printf '#!/bin/sh\ntouch %q\nHOME=%q SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec dosbox "$@"\n' \
  "$WORK/dosbox-started" "$WORK/home" > "$WORK/dosbox"
chmod +x "$WORK/dosbox"
mkdir -p "$WORK/home/.dosbox"
players=$("$WORK/dosbox" -printconf)
rm "$WORK/dosbox-started"
sed -i 's/^cycles=.*/cycles=fixed 12345/' "$players"
grep -qx 'cycles=fixed 12345' "$players" || fail "the player's DOSBox configuration was not made"

# What it refuses at once, starting nothing.
refused() {
  local expected=$1 text=$2 status=0
  shift 2
  DOSBOX=$WORK/dosbox PUGNORA=$PUGNORA PUGNORA_COM=$STUB "$PUGNORA_DOSBOX" "$@" < /dev/null > "$WORK/said" 2> "$WORK/refused" ||
    status=$?
  [ "$status" = "$expected" ] || fail "pugnora-dosbox $* ended with status $status, not $expected: $(cat "$WORK/refused")"
  grep -qF -- "$text" "$WORK/refused" || fail "pugnora-dosbox $* did not say '$text': $(cat "$WORK/refused")"
  [ ! -e "$WORK/dosbox-started" ] || fail "pugnora-dosbox $* started DOSBox"
}
refused 1 "holds no PUGNORA.EXE" --host ZEB.BAT "$ZEB"
refused 2 "unknown option '--dos-scren'; did you mean '--dos-screen'? (see --help)" --dos-scren "$ZEB"
refused 2 "unknown option '--instal-stub=x'; did you mean '--install-stub'? (see --help)" --instal-stub=x "$ZEB"
refused 2 "unknown option '--frobnicate' (see --help)" --frobnicate "$ZEB"
refused 2 "--install-stub starts nothing: --dos-screen does not go with it" --install-stub --dos-screen "$ZEB"
refused 2 "--install-stub starts nothing: --dosbox does not go with it" --install-stub --dosbox "$WORK/dosbox" "$ZEB"

# --install-stub puts pugnora.com in and says so, starting nothing.
DOSBOX=$WORK/dosbox PUGNORA=$PUGNORA PUGNORA_COM=$STUB "$PUGNORA_DOSBOX" --install-stub "$ZEB" < /dev/null > "$WORK/said" ||
  fail "--install-stub failed"
cmp -s "$STUB" "$ZEB/pugnora/PUGNORA.EXE" || fail "pugnora.com was not put into the plugin folder"
grep -qF "pugnora.com copied into $ZEB/pugnora as PUGNORA.EXE" "$WORK/said" || fail "--install-stub did not say so: $(cat "$WORK/said")"
[ ! -e "$WORK/dosbox-started" ] || fail "--install-stub started DOSBox"
# Without a terminal the bridge could not run beside DOSBox.
refused 2 "standard input and output must be a terminal" --host ZEB.BAT "$ZEB"
refused 1 "no DOSBox at $WORK/nowhere (see --dosbox)" --host ZEB.BAT --dosbox "$WORK/nowhere" "$ZEB"

# The shell in the pane, and so pugnora-dosbox, takes these from here.
export DOSBOX=$WORK/dosbox PUGNORA PUGNORA_COM=$STUB
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before pugnora-dosbox'"
tm send-keys -t e2e Enter
wait_for "shell before pugnora-dosbox" || fail "the shell did not answer"
PUGNORA=$PUGNORA_DOSBOX run_pugnora_in "$WORK" --host ZEB.BAT "$ZEB"
play_to_its_end
[ "$(cat "$WORK/status")" = 0 ] || fail "pugnora-dosbox ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
[ "$(head -c 1 "$ZEB/RC.TXT")" = 0 ] || fail "the host saw errorlevel $(cat "$ZEB/RC.TXT"): $(cat "$ZEB/STUB.TXT")"
cmp "$ZEB/pugnora/plugin.win" "$ZEB/HOST.WIN" || fail "the host did not read the bout's plugin.win"
[ "$(tr -d '\r' < "$ZEB/CYCLES.TXT")" = "fixed 12345" ] || fail "DOSBox ran without the player's cycles: $(cat "$ZEB/CYCLES.TXT")"
expect_terminal_restored "shell before pugnora-dosbox"
[ ! -s "$WORK/stderr" ] || fail "pugnora-dosbox wrote to standard error: $(cat "$WORK/stderr")"
# It ends with the bouts fought, one line each.
result=$(head -n 1 "$ZEB/pugnora/plugin.res" | tr -d '\r')
said=$(tm capture-pane -p -J -S - -t e2e)
grep -qxF "The bridge served 1 bout:" <<< "$said" || fail "pugnora-dosbox did not tell the bouts fought"
grep -qE "^  bout [0-9A-F]{8}: results complete: $result\$" <<< "$said" || fail "pugnora-dosbox did not tell the bout fought"

# With --dos-screen the bout is shown in the host's window and paced by the
# keys typed there: a resident typist types a key at the tale of the tape,
# f a second later, then a key every two seconds for the waits that fast
# mode keeps (a knockout's, the closing one). DOSBox's settings are those
# of the configuration named, and DOSBox is the program named.
printf '[cpu]\ncycles=fixed 23456\n' > "$WORK/other.conf"
cp "$(dirname "$STUB")/keytyper.com" "$ZEB/KEYTYPER.COM"
sed -i "1a KEYTYPER.COM ___x_f$(printf '__y%.0s' {1..24})\r" "$ZEB/ZEB.BAT"
rm -f "$ZEB/RC.TXT" "$ZEB/HOST.WIN"
tm send-keys -t e2e -l "clear; echo 'shell before the DOS screen'"
tm send-keys -t e2e Enter
wait_for "shell before the DOS screen" || fail "the shell did not answer"
sed "s|$WORK/dosbox-started|$WORK/named-dosbox-started|" "$WORK/dosbox" > "$WORK/named-dosbox"
chmod +x "$WORK/named-dosbox"
PUGNORA=$PUGNORA_DOSBOX run_pugnora_in "$WORK" --host ZEB.BAT "$ZEB" --dos-screen --conf "$WORK/other.conf" \
  --dosbox "$WORK/named-dosbox"
wait_for "The bout is shown in ZEB's window" || fail "the bridge's terminal does not say the bout is in ZEB's window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "pugnora-dosbox --dos-screen ended with status $status: $(cat "$WORK/stderr")"
[ "$(head -c 1 "$ZEB/RC.TXT")" = 0 ] || fail "the host saw errorlevel $(cat "$ZEB/RC.TXT") on the DOS screen"
cmp "$ZEB/pugnora/plugin.win" "$ZEB/HOST.WIN" || fail "the host did not read the plugin.win of the bout on the DOS screen"
[ "$(tr -d '\r' < "$ZEB/CYCLES.TXT")" = "fixed 23456" ] || fail "DOSBox ran without the cycles of --conf: $(cat "$ZEB/CYCLES.TXT")"
[ -e "$WORK/named-dosbox-started" ] || fail "--dosbox did not start the DOSBox named"
expect_terminal_restored "shell before the DOS screen"
echo "PASS pugnora-dosbox"
