#!/usr/bin/env bash
# A knockout overruled with "c", shown again with --replay. Fighter 1 named
# Tarquel rocks his man where nobody else can, and without a knockdown limit
# his knockdowns are counted to ten. The card has one round, and the seed is
# the first whose bout is counted out before the referee has counted to 25
# in all: the counts take their second a number in fast mode too. "f", typed right after the key
# that starts the bout, is taken at the bout's first poll and must be taken
# there again by the replay.
source "$(dirname "$0")/common.bash" replay_knockout "$@"

copy_examples
sed -i '2s/^Dusty Kovac\r$/Tarquel\r/; $s/^1@@3@@3@@n@@\r$/1@@1@@0@@n@@\r/' "$WORK/plugin/card.cnf"
grep -q $'^Tarquel\r$' "$WORK/plugin/card.cnf" && grep -q $'^1@@1@@0@@n@@\r$' "$WORK/plugin/card.cnf" ||
  fail "the card was not changed"
soon_counted_out() {
  grep -q ' nine, ten\.$' "$1" && [ "$(grep -o ' counts: .*' "$1" | tr -cd , | wc -c)" -le 25 ]
}
seed=$(seed_where soon_counted_out)
echo "seed $seed"
start_shell

# "c" at the first knockout's announcement; any other key lets a later one
# stand and ends the bout.
fast_then_overrule() {
  if [ "$1" = 1 ]; then
    echo Space f
  elif [ ! -e "$WORK/overruled" ] && grep -E 'The winner is .* knockout at the ' "$2" | grep -qv technical; then
    touch "$WORK/overruled"
    echo c
  else
    echo x
  fi
}

run_pugnora --seed "$seed"
play_waits bout fast_then_overrule
[ "$(cat "$WORK/status")" = 0 ] || fail "the bout ended with status $(cat "$WORK/status")"
grep -qx 'key poll 1 f' "$WORK/plugin/pugnora.replay" || fail "the replay does not record the f at the first poll"
[ -e "$WORK/overruled" ] && grep -qE '^key wait [0-9]+ c$' "$WORK/plugin/pugnora.replay" ||
  fail "the replay records no c"
# The fight went on after the first knockout: the transcript marks the "c"
# under its announcement, and a line of play follows, not the final
# scorecard.
next=$(awk '/^The winner is .* knockout at the / && !/technical/ { found = 1; next } found { print; if (++n == 2) exit }' \
  "$WORK/plugin/pugnora.txt" | tr '\n' '|')
[[ "$next" == "[Key c: knockout overruled, the fight goes on]|"?* ]] && [ "${next#*|}" != "|" ] ||
  fail "no knockout was overruled: '$next'"
expect_replay_of bout
echo "PASS replay_knockout"
