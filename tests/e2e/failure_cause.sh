#!/usr/bin/env bash
# A card the bout cannot start from (an endurance of 2000 leaves no start
# health) whose fighter's name holds an escape sequence: the box, then the
# cause on standard error with the name shown as its glyphs, so that none of
# its bytes reach the terminal as a command; status 1, no result file.
source "$(dirname "$0")/common.bash" failure_cause "$@"

copy_examples
card=$WORK/plugin/card.cnf
# Line 2 is fighter 1's name, line 58 his endurance.
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     NR == 2 { $0 = "Evil\033[2JName" } NR == 58 { $0 = "2000" } { print }' "$card" > "$card.new"
mv "$card.new" "$card"

start_shell
run_pugnora
wait_for "Tale Of The Tape" || fail "no tale of the tape"
tm send-keys -t e2e Space
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box"
tm send-keys -t e2e o
status=$(wait_exit)
[ "$status" = 1 ] || fail "exit status $status after the failure, expected 1"
if LC_ALL=C grep -q $'\033' "$WORK/stderr"; then fail "an escape byte reached standard error"; fi
grep -qF "Evil←[2JName" "$WORK/stderr" || fail "the cause does not name the fighter: $(cat "$WORK/stderr")"
grep -qF "start health" "$WORK/stderr" || fail "the cause does not say what was wrong: $(cat "$WORK/stderr")"
[ "$(ls "$WORK/plugin")" = card.cnf ] || fail "result files after the failure: $(ls "$WORK/plugin")"
echo "PASS failure_cause"
