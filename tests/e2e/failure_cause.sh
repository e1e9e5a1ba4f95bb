#!/usr/bin/env bash
# Whatever fails, the version box says the same, as the host's users know
# it; under it the real cause is shown, as standard error has it once the
# box is closed, and the row under the screen says how to close it. Status
# 1 and no result file, for each cause: a run in a folder that is not the
# plugin's, another run holding the plugin's folder, a card cut short, and a
# card the bout cannot start from (an endurance of 2000 leaves no start
# health) whose fighter's name holds an escape sequence, shown as its
# glyphs on the screen and on standard error, so that none of its bytes
# reach the terminal as a command.
source "$(dirname "$0")/common.bash" failure_cause "$@"

FAILED="the run failed: o or Enter closes the box and ends the run"

# Takes the program running in DIR to its failure; RESULTS are the files
# the folder must hold at the end. The box stands from column FROM (1 on
# an empty screen, 15 over another).
#   expect_cause DIR RESULTS FROM
expect_cause() {
  local dir=$1 results=$2
  wait_for "$FAILED" || fail "no version box in $dir"
  expect_box "$3"
  local shown
  shown=$(row 16)
  [ -z "$(row 17)" ] || shown="$shown $(row 17)"
  [ -z "$(row 15)" ] && [ -z "$(row 18)" ] || fail "the cause is not alone under the box"
  tm send-keys -t e2e o
  local status
  status=$(wait_exit)
  [ "$status" = 1 ] || fail "exit status $status after the failure in $dir, expected 1"
  if LC_ALL=C grep -q $'\033' "$WORK/stderr"; then fail "an escape byte reached standard error"; fi
  [ "$shown" = "The cause: $(sed 's/^pugnora: //' "$WORK/stderr")" ] ||
    fail "under the box: '$shown'; on standard error: '$(cat "$WORK/stderr")'"
  [ "$(ls "$dir" | tr '\n' ' ')" = "$results" ] || fail "files after the failure: $(ls "$dir")"
}

copy_examples
start_shell
tm resize-window -t e2e -x 80 -y 27

mkdir -p "$ELSEWHERE"
run_pugnora_in "$ELSEWHERE"
expect_cause "$ELSEWHERE" "" 1
grep -qF "../data/plgcvrs.dat" "$WORK/stderr" || fail "the run elsewhere does not name the missing file"

hold_folder
run_pugnora
expect_cause "$WORK/plugin" "card.cnf " 1
grep -qF "another run of pugnora holds this folder (process $HOLDER)" "$WORK/stderr" ||
  fail "the cause does not name the other run"
release_folder

card=$WORK/plugin/card.cnf
head -n 100 "$card" > "$card.new"
mv "$card.new" "$card"
run_pugnora
expect_cause "$WORK/plugin" "card.cnf " 1
grep -qF "card.cnf" "$WORK/stderr" || fail "the cause does not name the card"

copy_examples
# Line 2 is fighter 1's name, line 58 his endurance.
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     NR == 2 { $0 = "Evil\033[2JName" } NR == 58 { $0 = "2000" } { print }' "$card" > "$card.new"
mv "$card.new" "$card"
run_pugnora
wait_for "Tale Of The Tape" || fail "no tale of the tape"
tm send-keys -t e2e Space
expect_cause "$WORK/plugin" "card.cnf " 15
grep -qF "Evil←[2JName" "$WORK/stderr" || fail "the cause does not name the fighter: $(cat "$WORK/stderr")"
grep -qF "start health" "$WORK/stderr" || fail "the cause does not say what was wrong: $(cat "$WORK/stderr")"
echo "PASS failure_cause"
