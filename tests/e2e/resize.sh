#!/usr/bin/env bash
# A terminal made smaller than 80x24 says so; made large enough again, it
# shows the whole screen as it was, and the keys still work.
source "$(dirname "$0")/common.bash" resize "$@"

copy_examples
start_shell
run_pugnora
wait_for "Tale Of The Tape" || fail "no tale of the tape"
tale=$(screen_text)

tm resize-window -t e2e -x 60 -y 20
wait_for "Terminal too small:" || fail "no notice in a 60x20 terminal"
wait_for "this one is 60x20" || fail "the notice does not give the size"

tm resize-window -t e2e -x 80 -y 25
wait_for "Tale Of The Tape" || fail "the tale of the tape did not come back"
[ "$(screen_text)" = "$tale" ] || fail "the screen after the resize differs from the one before"

tm send-keys -t e2e Space
wait_for "LET'S GET IT ON!" || fail "no introduction after the resize"
tm send-keys -t e2e C-c
expect_interrupted Ctrl+C
echo "PASS resize"
