#!/usr/bin/env bash
# The tale of the tape, a key, the referee's introduction under the status
# area; Ctrl+C then ends the run and the terminal is given back as found.
source "$(dirname "$0")/common.bash" intro "$@"

copy_examples
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before the bout'"
tm send-keys -t e2e Enter
wait_for "shell before the bout" || fail "the shell did not answer"
run_pugnora

wait_for "Tale Of The Tape" || fail "no tale of the tape"
expect_row() {
  local actual
  actual=$(row "$1")
  [ "$actual" = "$2" ] || fail "row $1 is '$actual', expected '$2'"
}
expect_row 1 "               Dusty Kovac     Tale Of The Tape    Marco Reyes"
expect_row 4 "           The Gary Gunner         Nickname        El Toro"
expect_row 6 "                      6'1\"          Height         6'3\""
expect_row 8 "                      238           Weight        about 320"
expect_row 10 "             Gary, Indiana         Hometown        El Paso, Texas"
expect_row 12 "                Vera Quill       Cornerperson"
expect_row 14 "                  Muscular           Build         Stocky"
# Yellow on blue: the tale's text is drawn bright, on a blue background.
tm capture-pane -p -e -t e2e | head -1 | grep -q $'\e\\[[0-9;]*44m' || fail "the tale of the tape is not on blue"

tm send-keys -t e2e Space
wait_for "LET'S GET IT ON!" || fail "no introduction"
# The status area above; the title on row 25, white on red.
expect_row 1 "Round 1 of 3"
[[ "$(row 5)" == "$(printf '─%.0s' {1..80})" ]] || fail "row 5 is not the rule: '$(row 5)'"
expect_row 25 "                                ZEB Pugnora v1.0"
tm capture-pane -p -e -t e2e | sed -n 25p | grep -q $'\e\\[[0-9;]*41m' || fail "the title row is not red"
# The first two lines are wider than the screen and wrap.
expect_row 6 "Otis Crandall brings Dusty Kovac and Marco Reyes together in the center of the r"
expect_row 7 "ing."
expect_row 8 "Otis Crandall says \"Now, I want a good clean fight.  You two know the rules.  Ar"
expect_row 9 "e you ready?\""
expect_row 10 "Otis Crandall says \"LET'S GET IT ON!\""

tm send-keys -t e2e C-c
expect_interrupted Ctrl+C
expect_terminal_restored "shell before the bout"
[ -z "$(ls "$WORK/plugin" | grep -v '^card.cnf$')" ] || fail "result files after an interrupted run: $(ls "$WORK/plugin")"
echo "PASS intro"
