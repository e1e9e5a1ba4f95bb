#!/usr/bin/env bash
# A host at interface version 1: the version box on the terminal; "O",
# Escape and a space leave it up, "o" (and in a second run Enter) closes it
# and the run ends with a non-zero status and no result file.
source "$(dirname "$0")/common.bash" version_box "$@"

copy_examples
printf '1\r\n' > "$WORK/data/plgcvrs.dat"
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before the box'"
tm send-keys -t e2e Enter
wait_for "shell before the box" || fail "the shell did not answer"

for closing_key in o Enter; do
  run_pugnora
  wait_for "This plugin requires a newer version of ZEB7." || fail "no version box"
  expect_box
  for key in O Escape Space; do
    tm send-keys -t e2e "$key"
    sleep 0.5
    [ ! -e "$WORK/status" ] || fail "'$key' closed the box"
  done
  expect_box
  tm send-keys -t e2e "$closing_key"
  status=$(wait_exit)
  [ "$status" != 0 ] || fail "exit status 0 after the version box"
  expect_terminal_restored "shell before the box"
  [ "$(ls "$WORK/plugin")" = card.cnf ] || fail "result files after the version box: $(ls "$WORK/plugin")"
done
echo "PASS version_box"
