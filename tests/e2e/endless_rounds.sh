#!/usr/bin/env bash
# Rounds of a thousand million minutes, which the round clock cannot count
# through, on a card where both fighters only throw takedowns, so that only
# the bell could end the bout: the card is refused as it is read, before the
# tale of the tape. The box, the cause on standard error, status 1, no
# result file.
source "$(dirname "$0")/common.bash" endless_rounds "$@"

copy_examples
card=$WORK/plugin/card.cnf
# Move 9 of the sample moves is a takedown. Card lines 4 to 53 and 95 to 144
# are the fighters' move slots, line 221 the settings.
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     (NR >= 4 && NR <= 53) || (NR >= 95 && NR <= 144) { $0 = "9" }
     NR == 221 { $0 = "1000000000@@3@@3@@n@@" } { print }' "$card" > "$card.new"
mv "$card.new" "$card"
grep -qF "takedown" <(sed -n 26p "$WORK/data/moves.dat") || fail "move 9 of the sample moves is no takedown"

start_shell
run_pugnora
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box"
if screen_text | grep -qF "Tale Of The Tape"; then fail "the tale of the tape came before the box"; fi
tm send-keys -t e2e o
status=$(wait_exit)
[ "$status" = 1 ] || fail "exit status $status after the refusal, expected 1"
grep -qF 'card.cnf: the match settings line "1000000000@@3@@3@@n@@" asks for rounds of 1e+09 minutes' \
  "$WORK/stderr" || fail "the cause does not name the settings: $(cat "$WORK/stderr")"
grep -qF "at most 2097152 seconds" "$WORK/stderr" || fail "the cause does not name the bound: $(cat "$WORK/stderr")"
[ "$(ls "$WORK/plugin")" = card.cnf ] || fail "result files after the refusal: $(ls "$WORK/plugin")"
echo "PASS endless_rounds"
