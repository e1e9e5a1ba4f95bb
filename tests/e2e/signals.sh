#!/usr/bin/env bash
# SIGTERM and SIGHUP in the middle of the tale of the tape: the terminal is
# given back as found and the run ends by the signal, with no result file.
source "$(dirname "$0")/common.bash" signals "$@"

copy_examples
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before the signal'"
tm send-keys -t e2e Enter
wait_for "shell before the signal" || fail "the shell did not answer"

for signal in TERM:143 HUP:129; do
  run_pugnora
  wait_for "Tale Of The Tape" || fail "no tale of the tape"
  kill -s "${signal%:*}" "$(cat "$WORK/pid")"
  status=$(wait_exit)
  [ "$status" = "${signal#*:}" ] || fail "exit status $status after SIG${signal%:*}, expected ${signal#*:}"
  expect_terminal_restored "shell before the signal"
  [ "$(ls "$WORK/plugin")" = card.cnf ] || fail "result files after SIG${signal%:*}: $(ls "$WORK/plugin")"
done
echo "PASS signals"
