#!/usr/bin/env bash
# A bout fought with --seed and a key at every wait, "f" at the third (on a
# seed whose bout goes the distance, so that it is a page or round wait), then
# shown again with --replay from a folder without any host file: the screen
# at every wait is the bout's, cell for cell, and its transcript is the
# bout's pugnora.txt. The viewer's "f" runs the replay to its last wait;
# "q" leaves at once and gives the terminal back.
source "$(dirname "$0")/common.bash" replay_keys "$@"

copy_examples
goes_the_distance() { grep -qx 'Fight Stats For Round 3' "$1"; }
seed=$(seed_where goes_the_distance)
echo "seed $seed"
start_shell

fast_at_third() { if [ "$1" = 3 ]; then echo f; else echo x; fi; }

run_pugnora --seed "$seed"
play_waits bout fast_at_third
[ "$(cat "$WORK/status")" = 0 ] || fail "the bout ended with status $(cat "$WORK/status")"
[ "$WAITS" -ge 4 ] || fail "the bout waited only $WAITS times"
grep -qx "seed $seed" "$WORK/plugin/pugnora.replay" || fail "the replay does not record seed $seed"
grep -qx 'key wait 3 f' "$WORK/plugin/pugnora.replay" || fail "the replay does not record the f at wait 3"
[ ! -e "$WORK/plugin/plugin.fin" ] || fail "an f at a page wait wrote plugin.fin"
expect_replay_of bout
bout_waits=$WAITS

# The viewer's f at the second wait: the rest runs without pauses or waits
# up to the bout's last, which shows the bout's closing screen.
fast_at_second() { if [ "$1" = 2 ]; then echo f; else echo x; fi; }
run_pugnora_in "$ELSEWHERE" --replay "$WORK/bout.replay"
play_waits fast fast_at_second
[ "$(cat "$WORK/status")" = 0 ] || fail "the fast replay ended with status $(cat "$WORK/status")"
[ "$WAITS" = 3 ] || fail "the fast replay waited $WAITS times, not 3"
cmp -s "$WORK/screens/fast/3" "$WORK/screens/bout/$bout_waits" || fail "the fast replay's last wait is not the bout's"

# q at the first wait leaves at once.
tm send-keys -t e2e -l "clear; echo 'shell before the replay'"
tm send-keys -t e2e Enter
wait_for "shell before the replay" || fail "the shell did not answer"
run_pugnora_in "$ELSEWHERE" --replay "$WORK/bout.replay"
wait_for "Tale Of The Tape" || fail "the replay shows no tale of the tape"
tm send-keys -t e2e q
[ "$(wait_exit)" = 0 ] || fail "q ended the replay with status $(cat "$WORK/status")"
expect_terminal_restored "shell before the replay"
[ -z "$(ls -A "$ELSEWHERE")" ] || fail "the replay wrote $(ls -A "$ELSEWHERE")"
echo "PASS replay_keys"
