#!/usr/bin/env bash
# A bout on wine's console, played with keys to its end as on Linux: the
# tale of the tape, fast mode from the introduction on, a key at every wait
# and f at the closing wait. The run leaves the bout's files; the Linux
# build tells its replay as the transcript the run wrote, byte for byte,
# and plugin.fin holds the closing screen the console showed. The same bout
# on a console of 27 rows says what each wait waits for on the row under
# the screen and in the console's title, the screen's rows as they were; on
# one of 24 rows, the screen is folded: row 25's title in place of row 24
# while row 24 is blank.
#   console_bout.sh WINE PUGNORA PUGNORA_ODDS PUGNORA_CARD LINUX_BIN EXAMPLES
source "$(dirname "$0")/wine.bash" console_bout "$1" "$2" "$6"
LINUX=$(realpath "$5")

title() { tm display-message -p -t e2e '#{pane_title}'; }

# Plays the bout with seed 9 on a console of 80xROWS in a fresh copy of the
# installation, keeping the console at the tale of the tape, at the
# introduction and at the closing wait as WORK/tale-ROWS, WORK/intro-ROWS
# and WORK/closing-ROWS, and the console's title at the tale of the tape as
# WORK/title-ROWS.
play_bout() {
  local rows=$1
  copy_examples
  tm kill-server 2> /dev/null || true
  rm -f "$WORK/status"
  start_shell
  tm resize-window -t e2e -x 80 -y "$rows"
  tm send-keys -t e2e -l "'$WINE' '$PUGNORA' --seed 9; echo \$? > '$WORK/status'"
  tm send-keys -t e2e Enter
  wait_for "Tale Of The Tape" || fail "no tale of the tape ($rows rows)"
  screen_text | grep -qF "Dusty Kovac" || fail "the tale of the tape does not show the card's fighters"
  sleep 1
  screen_text > "$WORK/tale-$rows"
  title > "$WORK/title-$rows"
  tm send-keys -t e2e Space
  wait_for "LET'S GET IT ON!" || fail "no introduction ($rows rows)"
  screen_text > "$WORK/intro-$rows"
  tm send-keys -t e2e f
  # Fast mode waits only where a knockout is announced and at the end.
  local end=$((SECONDS + WAIT_SECONDS))
  until screen_text | grep -qF "Final Scorecard"; do
    ((SECONDS < end)) || fail "the bout never reached its scorecard ($rows rows)"
    [ ! -e "$WORK/status" ] || fail "the program ended before its closing wait ($rows rows)"
    sleep 1
    if screen_text | grep -qE "KNOCKOUT|is counted out|stops the fight"; then tm send-keys -t e2e x; fi
  done
  sleep 1
  screen_text > "$WORK/closing-$rows"
  tm send-keys -t e2e f
  wait_file "$WORK/status" || fail "the program did not end ($rows rows)"
  [ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status") ($rows rows)"
}

# Row N (from 1) of the console kept in FILE.
kept_row() { sed -n "${2}p" "$1"; }

play_bout 25
cd "$WORK/plugin"
for f in plugin.res plugin.win plugin.inj plugin.fin pugnora.replay pugnora.txt; do
  [ -s "$f" ] || fail "no $f"
done
[ ! -e pugnora.lck ] || fail "the folder's lock is left behind"
"$LINUX/pugnora" --replay pugnora.replay --transcript > "$WORK/told" || fail "the Linux build refuses the replay"
cmp "$WORK/told" pugnora.txt || fail "the replay does not tell the transcript the run wrote"
head -n 24 "$WORK/closing-25" | sed 's/ *$//; s/$/\r/' | iconv -f UTF-8 -t CP437 > "$WORK/screen.fin" ||
  fail "the closing screen has a character outside code page 437"
cmp "$WORK/screen.fin" plugin.fin || fail "plugin.fin is not the closing screen the console showed"
cd "$WORK"

play_bout 27
[ "$(kept_row "$WORK/tale-27" 26)" = "tale of the tape: any key starts the bout" ] ||
  fail "the row under the tale of the tape is '$(kept_row "$WORK/tale-27" 26)'"
[ "$(cat "$WORK/title-27")" = "pugnora: tale of the tape: any key starts the bout" ] ||
  fail "the console's title at the tale of the tape is '$(cat "$WORK/title-27")'"
[ "$(kept_row "$WORK/closing-27" 26)" = "the bout is over: any key ends it (f: also saves plugin.fin)" ] ||
  fail "the row under the closing screen is '$(kept_row "$WORK/closing-27" 26)'"
cmp <(head -n 25 "$WORK/closing-25") <(head -n 25 "$WORK/closing-27") ||
  fail "the screen's 25 rows differ on a console of 27 rows"
case $(title) in pugnora*) fail "the console's title was not given back: $(title)" ;; esac

# The screen WHAT of the bout on 24 rows is its screen on 25 folded.
expect_folded() {
  local what=$1 folded
  cmp <(head -n 23 "$WORK/$what-25") <(head -n 23 "$WORK/$what-24") ||
    fail "$what: rows 1 to 23 differ on a console of 24 rows"
  folded=$(kept_row "$WORK/$what-25" 24)
  [ -n "${folded// /}" ] || folded=$(kept_row "$WORK/$what-25" 25)
  [ "$(kept_row "$WORK/$what-24" 24)" = "$folded" ] ||
    fail "$what: row 24 of a console of 24 rows is '$(kept_row "$WORK/$what-24" 24)', not '$folded'"
}
play_bout 24
# The introduction shows the title on row 25, under a blank row 24.
[ -n "$(kept_row "$WORK/intro-25" 25 | tr -d ' ')" ] || fail "no title on row 25 at the introduction"
expect_folded intro
expect_folded closing
echo "PASS console_bout"
