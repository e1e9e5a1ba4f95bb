#!/usr/bin/env bash
# A bout on wine's console, played with keys to its end as on Linux: the
# tale of the tape, fast mode from the introduction on, a key at every wait
# and f at the closing wait. The run leaves the bout's files; the Linux
# build tells its replay as the transcript the run wrote, byte for byte,
# and plugin.fin holds the closing screen the console showed.
#   console_bout.sh WINE PUGNORA PUGNORA_ODDS PUGNORA_CARD LINUX_BIN EXAMPLES
source "$(dirname "$0")/wine.bash" console_bout "$1" "$2" "$6"
LINUX=$(realpath "$5")

copy_examples
start_shell
tm send-keys -t e2e -l "'$WINE' '$PUGNORA' --seed 9; echo \$? > '$WORK/status'"
tm send-keys -t e2e Enter
wait_for "Tale Of The Tape" || fail "no tale of the tape"
screen_text | grep -qF "Dusty Kovac" || fail "the tale of the tape does not show the card's fighters"
tm send-keys -t e2e Space
wait_for "LET'S GET IT ON!" || fail "no introduction"
tm send-keys -t e2e f
# Fast mode waits only where a knockout is announced and at the end.
end=$((SECONDS + WAIT_SECONDS))
until screen_text | grep -qF "Final Scorecard"; do
  ((SECONDS < end)) || fail "the bout never reached its scorecard"
  [ ! -e "$WORK/status" ] || fail "the program ended before its closing wait"
  sleep 1
  if screen_text | grep -qE "KNOCKOUT|is counted out|stops the fight"; then tm send-keys -t e2e x; fi
done
sleep 1
screen_text > "$WORK/closing"
tm send-keys -t e2e f
wait_file "$WORK/status" || fail "the program did not end"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"

cd "$WORK/plugin"
for f in plugin.res plugin.win plugin.inj plugin.fin pugnora.replay pugnora.txt; do
  [ -s "$f" ] || fail "no $f"
done
[ ! -e pugnora.lck ] || fail "the folder's lock is left behind"
"$LINUX/pugnora" --replay pugnora.replay --transcript > "$WORK/told" || fail "the Linux build refuses the replay"
cmp "$WORK/told" pugnora.txt || fail "the replay does not tell the transcript the run wrote"
head -n 24 "$WORK/closing" | sed 's/ *$//; s/$/\r/' | iconv -f UTF-8 -t CP437 > "$WORK/screen.fin" ||
  fail "the closing screen has a character outside code page 437"
cmp "$WORK/screen.fin" plugin.fin || fail "plugin.fin is not the closing screen the console showed"
echo "PASS console_bout"
