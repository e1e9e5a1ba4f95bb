#!/usr/bin/env bash
# SIGTERM at each step of a run's files, injected by strace on the N-th
# call of a system call for N = 1, 2, ... until a run gets through: at each
# removal of the start clean-up (over an earlier bout's set and a temporary
# file an interrupted write left), and at each creation, flush and rename
# of the files the run writes. The run dies of the signal; the folder never
# holds a plugin.win without the rest of its bout's set, and a signal
# during a write leaves no temporary file.
#   signal_at_files.sh PUGNORA EXAMPLES [PUGNORA-ODDS PUGNORA-CARD]
source "$(dirname "$0")/../e2e/common.bash" signal_at_files "$1" "$2"
command -v strace > /dev/null || { echo "strace is needed for this test (tools/setup.sh tests)" >&2; exit 1; }
strace -f -o /dev/null true || { echo "strace cannot trace here" >&2; exit 1; }

RESULTS="plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt"
result_sums() { (cd "$WORK/plugin" && md5sum $RESULTS 2>&1); }

# The sets of seeds 1 (the bout under test) and 5 (the earlier bout).
for seed in 1 5; do
  copy_examples
  (cd "$WORK/plugin" && "$PUGNORA" --transcript --seed "$seed" < /dev/null > /dev/null) || fail "the run of seed $seed failed"
  result_sums > "$WORK/set-$seed.sums"
  mkdir -p "$WORK/set-$seed"
  (cd "$WORK/plugin" && cp $RESULTS "$WORK/set-$seed/")
done

# The folder as a run of seed 1 finds it: the earlier bout's set, its
# winner record under an upper-case name, and a temporary file.
plant_earlier_bout() {
  copy_examples
  cp "$WORK/set-5/"* "$WORK/plugin/"
  mv "$WORK/plugin/plugin.win" "$WORK/plugin/PLUGIN.WIN"
  printf 'half a replay' > "$WORK/plugin/.pugnora.replay.4242-1"
}

# A plugin.win in the folder stands beside its whole bout's set.
expect_whole_set() {
  local win
  win=$(cd "$WORK/plugin" && ls | grep -ix plugin.win) || return 0
  [ "$win" = plugin.win ] || mv "$WORK/plugin/$win" "$WORK/plugin/plugin.win"
  cmp -s <(result_sums) "$WORK/set-1.sums" || cmp -s <(result_sums) "$WORK/set-5.sums" ||
    fail "$1: a plugin.win without its bout's set: $(plugin_folder)"
}

# interrupt CALL PREPARE CHECK: for N = 1, 2, ... a run of seed 1 in a
# folder made by PREPARE, with SIGTERM at the N-th CALL, then CHECK. Prints
# how many calls were interrupted.
interrupt() {
  local call=$1 prepare=$2 check=$3 n=0 status
  while :; do
    n=$((n + 1))
    ((n < 200)) || fail "$call: a run still dies at call $n"
    "$prepare"
    status=0
    # The leak checker of a sanitizer build cannot work under a tracer.
    (cd "$WORK/plugin" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null -e trace="$call" -e inject="$call":signal=SIGTERM:when="$n" \
      "$PUGNORA" --transcript --seed 1 < /dev/null > /dev/null 2> "$WORK/err") || status=$?
    [ "$status" = 0 ] && break
    [ "$status" = 143 ] || fail "$call $n: status $status: $(cat "$WORK/err")"
    "$check" "$call $n"
  done
  cmp -s <(result_sums) "$WORK/set-1.sums" || fail "$call: the run past every injection left another set"
  echo $((n - 1))
}

no_temporary() {
  expect_whole_set "$1"
  local hidden
  hidden=$(ls -A "$WORK/plugin" | grep '^\.' || true)
  [ -z "$hidden" ] || fail "$1: a temporary file is left: $hidden"
}

removals=$(interrupt unlink plant_earlier_bout expect_whole_set)
[ "$removals" -ge 6 ] || fail "only $removals removals were interrupted"
for call in openat fsync rename; do
  steps=$(interrupt "$call" copy_examples no_temporary)
  [ "$steps" -ge 4 ] || fail "only $steps calls of $call were interrupted"
done
# The tools' own files, written where their user names them, are left no
# more half made: SIGTERM at each flush and rename of a card that make
# writes over an earlier one leaves the earlier card or the whole new one,
# and nothing beside it.
if [ -n "${4:-}" ]; then
  mkdir -p "$WORK/made"
  "$4" make "$EXAMPLES/staged-bout.json" --data "$EXAMPLES/data" -o "$WORK/new.cnf" < /dev/null > /dev/null ||
    fail "make failed"
  printf 'the earlier card\r\n' > "$WORK/made/card.cnf"
  for call in fsync rename; do
    status=0
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null -e trace="$call" \
      -e inject="$call":signal=SIGTERM:when=1 "$4" make "$EXAMPLES/staged-bout.json" --data "$EXAMPLES/data" \
      -o "$WORK/made/card.cnf" < /dev/null > /dev/null 2> "$WORK/err" || status=$?
    [ "$status" = 143 ] || fail "make with SIGTERM at $call: status $status: $(cat "$WORK/err")"
    [ "$(ls -A "$WORK/made")" = card.cnf ] || fail "make with SIGTERM at $call left: $(ls -A "$WORK/made")"
    [ "$(cat "$WORK/made/card.cnf")" = $'the earlier card\r' ] || cmp -s "$WORK/made/card.cnf" "$WORK/new.cnf" ||
      fail "make with SIGTERM at $call left a card neither earlier nor new"
  done
fi
echo "PASS signal_at_files"
