#!/usr/bin/env bash
# A draw's overtime round taken with "o", shown again with --replay. Rounds
# of six seconds leave room for few points, so many bouts are drawn; the
# seed is the first whose bout offers the overtime round.
source "$(dirname "$0")/common.bash" replay_overtime "$@"

copy_examples
sed -i '$s/^1@@3@@3@@n@@\r$/0.1@@2@@3@@n@@\r/' "$WORK/plugin/card.cnf"
grep -q $'^0.1@@2@@3@@n@@\r$' "$WORK/plugin/card.cnf" || fail "the card was not changed"
# Without --overtime accept a draw is told only where it is offered.
offers_overtime() { grep -q ' is declared a draw\.$' "$1"; }
seed=$(seed_where offers_overtime)
echo "seed $seed"
start_shell

run_pugnora --seed "$seed"
play_waits bout take_overtime
[ "$(cat "$WORK/status")" = 0 ] || fail "the bout ended with status $(cat "$WORK/status")"
grep -qE '^key wait [0-9]+ o$' "$WORK/plugin/pugnora.replay" || fail "the replay records no o"
grep -q "Overtime" "$WORK/screens/bout/$((WAITS - 1))" || grep -rlq "^Overtime" "$WORK/screens/bout" ||
  fail "no wait showed the overtime round"
[ "$(grep -c '^Final Scorecard$' "$WORK/plugin/pugnora.txt")" = 2 ] || fail "the transcript has not two scorecards"
grep -A 2 -xF '[Key o: overtime round taken]' "$WORK/plugin/pugnora.txt" | tr '\n' '|' |
  grep -qxF '[Key o: overtime round taken]||Overtime (00:06)|' || fail "the transcript does not mark the o above the overtime round"
! grep -qF "(Press 'o'" "$WORK/plugin/pugnora.txt" || fail "the transcript holds the screen's offer"
expect_replay_of bout
echo "PASS replay_overtime"
