#!/usr/bin/env bash
# The program draws on the terminal's alternate screen, so that every end,
# Ctrl+C as much as a normal one, gives back the shell's screen as it was.
# On a terminal without an alternate screen, Ctrl+C clears the program's
# screen as a normal end does.
source "$(dirname "$0")/common.bash" screen_back "$@"

copy_examples
start_shell
tm send-keys -t e2e -l "clear; echo 'first shell line'; echo 'second shell line'"
tm send-keys -t e2e Enter
wait_for "second shell line" || fail "the shell did not answer"
shell_screen=$(screen_text)

run_pugnora
wait_for "Tale Of The Tape" || fail "no tale of the tape"
[ "$(tm display-message -p -t e2e '#{alternate_on}')" = 1 ] || fail "the bout is not on the alternate screen"
tm send-keys -t e2e C-c
expect_interrupted Ctrl+C
expect_terminal_restored "second shell line"
# The shell's lines as they were, where they were.
[ "$(screen_text | head -n 2)" = "$(head -n 2 <<< "$shell_screen")" ] || fail "the shell's lines are not back as they were"

# ansi and vt100 have no alternate screen: the bout's lines go all the same,
# and nothing else is left (vt100's strings ask for delays, "$<50>").
for type in ansi vt100; do
  copy_examples
  tm send-keys -t e2e -l "clear; export TERM=$type"
  tm send-keys -t e2e Enter
  run_pugnora
  wait_for "Tale Of The Tape" || fail "no tale of the tape ($type)"
  tm send-keys -t e2e C-c
  expect_interrupted "Ctrl+C ($type)"
  wait_for '$' || fail "no prompt after Ctrl+C ($type)"
  [ "$(screen_text | grep -v '^ *$')" = '$' ] || fail "the bout's lines stay after Ctrl+C ($type)"
done
echo "PASS screen_back"
