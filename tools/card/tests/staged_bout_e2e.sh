#!/usr/bin/env bash
# A bout staged with pugnora-card: a card made from a JSON of two fighters
# whose moves are given by name, fought by the real program in tmux and by
# pugnora-odds. The JSON's names, cornerpersons and moves must be on the
# tale of the tape and in the play-by-play. The bout is seeded, so that it is
# the same bout on every run; the moves thrown are read from the transcript
# the run leaves, which holds every line, not only those on screen at a wait.
#   staged_bout_e2e.sh PUGNORA EXAMPLES PUGNORA-CARD PUGNORA-ODDS
CARD_TOOL=$(realpath "$3")
ODDS=$(realpath "$4")
source "$(dirname "$0")/../../../tests/e2e/common.bash" staged_bout "$1" "$2"

FIGHTER1="Rhonda Steele"
FIGHTER2="Lena Voss"
CORNER1="Sal Benedetto"
CORNER2="Colonel Haskins"
# Moves the fill keeps, the only ones in the fighters' 50 slots, so that
# every move thrown is one of them.
MOVES1=("a spinning back punch" "a rabbit punch" "a fireman's carry takedown")
MOVES2=("a flicking jab" "a belly-to-belly takedown" "a spear tackle")
STILL_SECONDS=2.5
SEED=3

# The 50 slots of a fighter: the moves given, over and over.
slots() {
  local -a moves=("$@") list=()
  for ((slot = 0; slot < 50; slot++)); do list+=("\"${moves[slot % ${#moves[@]}]}\""); done
  local IFS=,
  echo "[${list[*]}]"
}

copy_examples
cat > "$WORK/bout.json" <<JSON
{
  "fighters": [
    {"name": "$FIGHTER1", "manager": "$CORNER1", "endurance": 1000, "toughness": 250, "style": 4,
     "moves": $(slots "${MOVES1[@]}")},
    {"name": "$FIGHTER2", "manager": "$CORNER2", "endurance": 1000, "toughness": 250, "style": 32,
     "moves": $(slots "${MOVES2[@]}")}
  ],
  "referee": "Otis Crandall",
  "settings": {"minutes": 1, "rounds": 2}
}
JSON
"$CARD_TOOL" make "$WORK/bout.json" --data "$WORK/data" -o "$WORK/plugin/card.cnf" || fail "make refused the JSON"
[ "$(wc -l < "$WORK/plugin/card.cnf")" = 221 ] || fail "the card made does not have 221 lines"

# The play-by-play area of every screen a wait shows, each row padded to the
# screen's width, so that a name wrapped onto the next row is still whole.
PLAYS=$WORK/plays
keep_plays() { screen_text | sed -n '6,24p' | awk '{ printf "%-80s", $0 } END { print "" }' >> "$PLAYS"; }

start_shell
run_pugnora --seed "$SEED"
wait_for "Tale Of The Tape" || fail "no tale of the tape"
row1=$(row 1)
[[ "${row1:0:26}" == *"$FIGHTER1" && "${row1:51}" == "$FIGHTER2" ]] || fail "row 1 does not name the fighters: '$row1'"
row12=$(row 12)
[[ "${row12:0:26}" == *"$CORNER1" && "${row12:51}" == "$CORNER2" ]] ||
  fail "row 12 does not name the cornerpersons: '$row12'"

tm send-keys -t e2e Space
while :; do
  wait_still "$STILL_SECONDS" || fail "the screen never came to rest"
  [ ! -e "$WORK/status" ] || fail "the program ended before its closing wait"
  keep_plays
  if screen_text | grep -qF "Final Scorecard"; then break; fi
  tm send-keys -t e2e x
done
tm send-keys -t e2e x
[ "$(wait_exit)" = 0 ] || fail "the bout did not end with status 0"
TOLD=$WORK/plugin/pugnora.txt
[ -s "$TOLD" ] || fail "the run left no transcript"

grep -qF "Otis Crandall brings $FIGHTER1 and $FIGHTER2 together" "$PLAYS" || fail "no introduction of both fighters"
for name in "$FIGHTER1" "$FIGHTER2"; do
  [ "$(grep -oF "$name" "$PLAYS" | wc -l)" -gt 5 ] || fail "$name is hardly in the play-by-play"
done
# Each fighter throws his own moves: a line of the attacker's name and one
# of his moves.
thrown() {
  local name=$1 move
  shift
  for move in "$@"; do
    grep -oE "$name (connects with|(hits|nails) [A-Za-z ]+ with|takes [A-Za-z ]+ down with|executes|puts [A-Za-z ]+ on the mat with|tries) $move" "$TOLD"
  done
}
[ -n "$(thrown "$FIGHTER1" "${MOVES1[@]}")" ] || fail "none of $FIGHTER1's moves is in the play-by-play"
[ -n "$(thrown "$FIGHTER2" "${MOVES2[@]}")" ] || fail "none of $FIGHTER2's moves is in the play-by-play"
for move in "a left hook" "a roundhouse right" "an uppercut" "a single-leg takedown" "a double-leg takedown"; do
  ! grep -qF "$move" "$TOLD" || fail "the generic move '$move' was thrown, though every slot holds a kept move"
done
for move in "${MOVES1[@]}" "${MOVES2[@]}"; do
  grep -qF "$move" "$TOLD" && echo "thrown: $move"
done

# The odds tool fights the same card, and the README's example card too.
odds=$("$ODDS" --card "$WORK/plugin/card.cnf" --data "$WORK/data" --bouts 300 --seed 7 --threads 2 --json) ||
  fail "pugnora-odds refused the card made"
grep -qF "\"name\":\"$FIGHTER1\"" <<< "$odds" && grep -qF "\"name\":\"$FIGHTER2\"" <<< "$odds" ||
  fail "pugnora-odds does not name both fighters: $odds"
grep -qF '"bouts":300' <<< "$odds" || fail "pugnora-odds did not fight 300 bouts: $odds"
"$CARD_TOOL" make "$EXAMPLES/staged-bout.json" --data "$WORK/data" -o "$WORK/staged.cnf" ||
  fail "make refused examples/staged-bout.json"
"$ODDS" --card "$WORK/staged.cnf" --data "$WORK/data" --bouts 100 --seed 1 > "$WORK/staged.odds" ||
  fail "pugnora-odds refused the card of examples/staged-bout.json"
[ "$(head -2 "$WORK/staged.odds" | tail -1)" = "card: 4 rounds, rounds of 2 min, knockdown limit 3, saved by the bell" ] &&
  head -1 "$WORK/staged.odds" | grep -qF "Rhonda Steele vs Lena Voss" ||
  fail "pugnora-odds on the example card: $(head -2 "$WORK/staged.odds")"
echo "PASS staged_bout"
