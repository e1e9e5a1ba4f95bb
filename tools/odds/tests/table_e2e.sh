#!/usr/bin/env bash
# The real pugnora-odds in a tmux pane: its bars fill the pane's width, in
# block characters under a UTF-8 locale and in '#' under another, and take
# 80 columns when standard output is not the terminal.
#   table_e2e.sh PUGNORA-ODDS EXAMPLES
source "$(dirname "$0")/../../../tests/e2e/common.bash" odds_table "$1" "$2"
ODDS=$PUGNORA
COLUMNS_WIDE=100

copy_examples
# Tall enough for the whole table. Without rounds every bout ends in round
# 0, whose bar is the full width.
tm new-session -d -s e2e -x "$COLUMNS_WIDE" -y 50 -c "$WORK/plugin" \
  "env PS1='$ ' TERM=screen bash --norc --noprofile"
wait_for '$' || fail "the shell did not start"

# Runs the tool with LOCALE in the pane, its output through FILTER; prints
# the row of round 0. The typed line spells the end mark with quotes, so
# that the mark waited for is the one echoed after the run, never the
# typed line still on the screen before "clear" runs.
round_zero_row() {
  local locale=$1 filter=$2
  tm send-keys -t e2e -l "clear; env LANG=$locale '$ODDS' --bouts 50 --seed 1 --rounds 0 $filter; echo \"done\"-\$?"
  tm send-keys -t e2e Enter
  wait_for "done-" || fail "the tool did not end ($locale)"
  screen_text | grep -F "done-0" >/dev/null || fail "the tool failed ($locale)"
  screen_text | grep -E '^  0 +100\.0%'
}

# The number of characters (not bytes) of a line.
width() { printf '%s' "$1" | LC_ALL=C.UTF-8 wc -m; }

row=$(round_zero_row C.UTF-8 "") || fail "no row for round 0 (UTF-8)"
[ "$(width "$row")" = "$COLUMNS_WIDE" ] || fail "the UTF-8 bar does not fill $COLUMNS_WIDE columns: '$row'"
grep -qE '█{40,}$' <<<"$row" || fail "the UTF-8 bar is not in full blocks: '$row'"

row=$(round_zero_row C "") || fail "no row for round 0 (C)"
[ "$(width "$row")" = "$COLUMNS_WIDE" ] || fail "the '#' bar does not fill $COLUMNS_WIDE columns: '$row'"
grep -qE '#{40,}$' <<<"$row" || fail "the bar in the C locale is not in '#': '$row'"

row=$(round_zero_row C.UTF-8 "| cat") || fail "no row for round 0 (through a pipe)"
[ "$(width "$row")" = 80 ] || fail "through a pipe the bar does not take 80 columns: '$row'"

echo "PASS odds table"
