#!/usr/bin/env bash
# In a terminal of 80x24, the default of many terminals and of tmux, a whole
# bout is played at its normal pace to its closing wait. Each wait shows the
# screen's rows 1 to 23 as an 80x25 terminal shows them (the bout's replay
# shown there), colours and all, and in row 24 the screen's row 24, or the
# title of row 25 while row 24 is blank; nothing is written under them.
source "$(dirname "$0")/common.bash" folded_view "$@"

copy_examples
start_shell
tm resize-window -t e2e -x 80 -y 24
run_pugnora --seed 8
play_waits folded take_overtime
[ "$(cat "$WORK/status")" = 0 ] || fail "the bout at 80x24 ended with status $(cat "$WORK/status")"
grep -qF "Final Scorecard" "$WORK/screens/folded/$WAITS" || fail "the bout's last wait at 80x24 is not its closing one"
played=$WAITS
echo "seed 8, $played waits"

mkdir -p "$ELSEWHERE"
tm resize-window -t e2e -x 80 -y 25
run_pugnora_in "$ELSEWHERE" --replay "$WORK/plugin/pugnora.replay"
play_waits whole viewer_steps
[ "$WAITS" = "$played" ] || fail "the replay at 80x25 waited $WAITS times, the bout at 80x24 $played"

plain() { sed $'s/\033\\[[0-9;]*m//g' "$1" | sed -n "$2p"; }
for n in $(seq "$played"); do
  folded=$WORK/screens/folded/$n
  whole=$WORK/screens/whole/$n
  [ "$(wc -l < "$folded")" = 24 ] || fail "wait $n at 80x24 shows $(wc -l < "$folded") rows"
  head -23 "$folded" | cmp -s - <(head -23 "$whole") ||
    fail "at wait $n rows 1 to 23 differ: $(diff <(head -23 "$folded") <(head -23 "$whole") | head -5)"
  expected=$(plain "$whole" 24)
  [ -n "$(tr -d ' ' <<< "$expected")" ] || expected=$(plain "$whole" 25)
  [ "$(plain "$folded" 24)" = "$expected" ] ||
    fail "at wait $n row 24 reads '$(plain "$folded" 24)', expected '$expected'"
done
echo "PASS folded_view"
