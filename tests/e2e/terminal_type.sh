#!/usr/bin/env bash
# Where the program cannot draw, it says why in one line with status 2,
# before anything is read, drawn or written: a terminal whose type the
# terminal database does not know is named, and so is one that cannot place
# the cursor (TERM=dumb), which would show only blanks; without a terminal
# it says so.
source "$(dirname "$0")/common.bash" terminal_type "$@"

copy_examples
start_shell

# expect_refused WHY: the run ended with status 2, WHY on standard error
# and the plugin folder untouched.
expect_refused() {
  local status
  status=$(wait_exit)
  [ "$status" = 2 ] || fail "exit status $status, expected 2 ($1)"
  [ "$(cat "$WORK/stderr")" = "pugnora: $1" ] || fail "standard error: $(cat "$WORK/stderr")"
  [ "$(plugin_folder)" = card.cnf ] || fail "files in the plugin folder: $(plugin_folder)"
}

tm send-keys -t e2e -l "export TERM=bogus"
tm send-keys -t e2e Enter
run_pugnora
expect_refused "the terminal type 'bogus' (TERM) is unknown to the terminal database"

tm send-keys -t e2e -l "export TERM=dumb"
tm send-keys -t e2e Enter
run_pugnora
expect_refused "the terminal type 'dumb' (TERM) cannot place the cursor, as the bout's screen needs: set TERM to the terminal's own type"

tm send-keys -t e2e -l "unset TERM"
tm send-keys -t e2e Enter
run_pugnora
expect_refused "the terminal type is unknown: TERM is not set"

status=0
(cd "$WORK/plugin" && TERM=screen "$PUGNORA" < /dev/null > /dev/null 2> "$WORK/stderr") || status=$?
[ "$status" = 2 ] || fail "exit status $status without a terminal, expected 2"
[ "$(cat "$WORK/stderr")" = "pugnora: standard input and output must be a terminal" ] ||
  fail "without a terminal, standard error: $(cat "$WORK/stderr")"
echo "PASS terminal_type"
