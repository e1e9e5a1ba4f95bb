#!/usr/bin/env bash
# The command line, on the real program in a terminal: --help (whatever
# else is given) and --version print and exit 0, any other argument is one
# line on standard error and status 2. None of them draws on the terminal,
# changes its settings or leaves a file in the plugin folder. Everything the program writes to the
# pane is recorded through tmux, so that an escape sequence shows even when
# the screen is put back afterwards.
source "$(dirname "$0")/common.bash" command_line "$@"

copy_examples
start_shell

# run_with ARG...: the program with ARGS in the plugin folder of the pane.
# WORK/written is every byte it wrote to the pane, WORK/status its status.
run_with() {
  rm -f "$WORK/status" "$WORK/pane"
  local args
  printf -v args ' %q' "$@"
  cat > "$WORK/run" <<RUN
cd "$WORK/plugin"
printf '==begin==\n'
"$PUGNORA"$args
status=\$?
printf '==end==\n'
echo \$status > "$WORK/status"
RUN
  stty_before=$(pane_stty)
  modes_before=$(terminal_modes)
  tm pipe-pane -t e2e "cat >> '$WORK/pane'"
  tm send-keys -t e2e -l "sh '$WORK/run'"
  tm send-keys -t e2e Enter
  status=$(wait_exit)
  local end=$((SECONDS + WAIT_SECONDS))
  until grep -q '^==end==' "$WORK/pane" 2> /dev/null; do
    ((SECONDS < end)) || fail "the pane's output was not recorded"
    sleep 0.1
  done
  tm pipe-pane -t e2e
  # The bytes between the two markers (the shell's own line editing may
  # precede the first on its line), carriage returns of line ends removed.
  awk '/^==end==\r?$/ { exit } on { print } /==begin==\r?$/ { on = 1 }' "$WORK/pane" | tr -d '\r' > "$WORK/written"
}

# expect_untouched WHAT: the terminal settings and modes as before, no escape
# byte written, and the plugin folder as it was.
expect_untouched() {
  [ "$(pane_stty)" = "$stty_before" ] || fail "$1: the terminal settings changed"
  [ "$(terminal_modes)" = "$modes_before" ] || fail "$1: the terminal modes changed"
  if LC_ALL=C grep -q $'\033' "$WORK/written"; then fail "$1: an escape sequence reached the terminal"; fi
  [ "$(ls "$WORK/plugin")" = card.cnf ] || fail "$1: files in the plugin folder: $(ls "$WORK/plugin")"
}

for flag in --help -h; do
  run_with "$flag"
  [ "$status" = 0 ] || fail "$flag: exit status $status"
  expect_untouched "$flag"
  [ "$(head -n 1 "$WORK/written")" = "Usage: pugnora [--seed S]" ] ||
    fail "$flag printed: $(cat "$WORK/written")"
  for text in card.cnf ../data/ plugin.res "fast mode"; do
    grep -qF -- "$text" "$WORK/written" || fail "$flag does not mention $text"
  done
done

# Help wins over every other argument.
for args in "--help extra" "--seed x --help" "-h --frobnicate" "--overtime accept --help"; do
  # shellcheck disable=SC2086 # the words of a case are its arguments
  run_with $args
  [ "$status" = 0 ] || fail "$args: exit status $status"
  expect_untouched "$args"
  [ "$(head -n 1 "$WORK/written")" = "Usage: pugnora [--seed S]" ] || fail "$args printed: $(cat "$WORK/written")"
done

run_with --version
[ "$status" = 0 ] || fail "--version: exit status $status"
expect_untouched --version
grep -qxE 'pugnora [0-9]+\.[0-9]+\.[0-9]+' "$WORK/written" || fail "--version printed: $(cat "$WORK/written")"
[ "$(wc -l < "$WORK/written")" = 1 ] || fail "--version printed more than one line"

# Standard error reaches the pane too: the one line is all that is written.
cases=(
  "--frobnicate|unknown option '--frobnicate'"
  "--trnascript|unknown option '--trnascript'; did you mean '--transcript'?"
  "card.cnf|unexpected argument 'card.cnf'"
  "--seed x|--seed: takes a whole number from 0 to 18446744073709551615, not 'x'"
  "--overtime accept|--overtime requires --transcript"
  "--seed 3 --replay x.replay|--seed excludes --replay"
  "--version --seed x|--seed: takes a whole number from 0 to 18446744073709551615, not 'x'"
)
for case in "${cases[@]}"; do
  args=${case%%|*}
  # shellcheck disable=SC2086 # the words of a case are its arguments
  run_with $args
  [ "$status" = 2 ] || fail "$args: exit status $status, expected 2"
  expect_untouched "$args"
  [ "$(cat "$WORK/written")" = "pugnora: ${case#*|} (see --help)" ] || fail "$args printed: $(cat "$WORK/written")"
done

# The flags need no terminal at all.
status=0
(cd "$WORK/plugin" && "$PUGNORA" --help < /dev/null > "$WORK/help" 2>&1) || status=$?
[ "$status" = 0 ] || fail "--help without a terminal: exit status $status"
grep -q "^Usage: pugnora" "$WORK/help" || fail "--help without a terminal printed: $(cat "$WORK/help")"
echo "PASS command_line"
