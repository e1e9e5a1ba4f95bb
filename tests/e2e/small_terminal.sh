#!/usr/bin/env bash
# In a terminal of 80x23, one row short of the 80x24 that shows a whole
# bout, the program says to enlarge it and that q or Escape quits; either
# ends the run there as Ctrl+C does (status 130, the terminal given back,
# no result file). The live bout keeps its keys: there q goes on as any key
# does.
source "$(dirname "$0")/common.bash" small_terminal "$@"

copy_examples
start_shell
tm resize-window -t e2e -x 80 -y 23
tm send-keys -t e2e -l "clear; echo 'shell before the run'"
tm send-keys -t e2e Enter
wait_for "shell before the run" || fail "the shell did not answer"

expect_notice() {
  wait_for "this one is 80x23." || fail "no notice in an 80x23 terminal"
  [ "$(row 1) $(row 2) $(row 3)" = "Terminal too small: 80x24 needed, this one is 80x23." ] ||
    fail "the notice does not give the sizes"
  [ "$(row 5) $(row 6) $(row 7)" = "Enlarge the window to 80x24, or press q or Escape to quit." ] ||
    fail "the notice does not say what to do"
}

for key in q Escape; do
  run_pugnora
  expect_notice
  tm send-keys -t e2e "$key"
  expect_interrupted "$key at the notice"
  expect_terminal_restored "shell before the run"
  [ -z "$(cat "$WORK/stderr")" ] || fail "$key at the notice wrote: $(cat "$WORK/stderr")"
  [ "$(plugin_folder)" = card.cnf ] || fail "files after $key at the notice: $(plugin_folder)"
done

# Large enough, q starts the bout as any key; made too small in the middle
# of it, Escape at the notice ends the run.
tm resize-window -t e2e -x 80 -y 24
run_pugnora
wait_for "Tale Of The Tape" || fail "no tale of the tape"
tm send-keys -t e2e q
wait_for "LET'S GET IT ON!" || fail "q at the tale of the tape did not start the bout"
[ ! -e "$WORK/status" ] || fail "q in the bout ended the program"
tm resize-window -t e2e -x 80 -y 23
expect_notice
tm send-keys -t e2e Escape
expect_interrupted "Escape at the notice in the bout"
expect_terminal_restored "shell before the run"
[ "$(plugin_folder)" = card.cnf ] || fail "files after Escape at the notice in the bout: $(plugin_folder)"
echo "PASS small_terminal"
