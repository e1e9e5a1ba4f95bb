#!/usr/bin/env bash
# Runs that share one plugin folder. Two and three --transcript runs started
# together, many times over: whatever the folder is left with is one bout's
# whole set, that of a run that ended with status 0, and each other run
# ended with status 1 and a cause naming the run that held the folder.
# Then a run on the terminal holds the folder at its tale of the tape: a
# second run meanwhile, headless or on the terminal (where its version box
# shows), is refused with status 1 naming the holder's process, and removes
# nothing.
#   shared_folder.sh PUGNORA EXAMPLES [PUGNORA-ODDS PUGNORA-CARD]
source "$(dirname "$0")/../e2e/common.bash" shared_folder "$1" "$2"

RESULTS="plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt"
PAIRS=60
KEPT=0
TRIPLES=40

# The result files of folder DIR, each with its bytes' checksum.
result_sums() { (cd "$1" && md5sum $RESULTS 2>&1); }

copy_examples
for seed in 1 5 9; do
  rm -rf "$WORK/solo"
  cp -r "$WORK/plugin" "$WORK/solo"
  (cd "$WORK/solo" && "$PUGNORA" --transcript --seed "$seed" < /dev/null > "$WORK/solo-$seed.txt") ||
    fail "the solo run of seed $seed failed"
  result_sums "$WORK/solo" > "$WORK/solo-$seed.sums"
done
rm -rf "$WORK/solo"

REFUSED='^pugnora: another run of pugnora holds this folder( \(process [0-9]+\))?$'

# together ROUND SEED...: one run for each seed, all started at once in the
# plugin folder; then the checks above.
together() {
  local round=$1 seed pids=() winners=()
  shift
  rm -rf "$WORK/runs"
  mkdir "$WORK/runs"
  for seed in "$@"; do
    (
      cd "$WORK/plugin" || exit 99
      status=0
      "$PUGNORA" --transcript --seed "$seed" < /dev/null > "$WORK/runs/$seed.out" 2> "$WORK/runs/$seed.err" || status=$?
      echo "$status" > "$WORK/runs/$seed.status"
    ) &
    pids+=($!)
  done
  wait "${pids[@]}"
  for seed in "$@"; do
    case $(cat "$WORK/runs/$seed.status") in
      0)
        winners+=("$seed")
        cmp -s "$WORK/runs/$seed.out" "$WORK/solo-$seed.txt" || fail "round $round: seed $seed printed another transcript"
        ;;
      1)
        grep -qE "$REFUSED" "$WORK/runs/$seed.err" || fail "round $round: seed $seed failed with: $(cat "$WORK/runs/$seed.err")"
        [ ! -s "$WORK/runs/$seed.out" ] || fail "round $round: the refused seed $seed printed a transcript"
        ;;
      *) fail "round $round: seed $seed ended with status $(cat "$WORK/runs/$seed.status"): $(cat "$WORK/runs/$seed.err")" ;;
    esac
  done
  [ ${#winners[@]} -gt 0 ] || fail "round $round: every run was refused"
  [ "$(plugin_folder)" = "card.cnf history $RESULTS" ] || fail "round $round: the folder holds $(plugin_folder)"
  # Each bout that ran is kept whole in the history, the last one newest.
  KEPT=$((KEPT + ${#winners[@]}))
  local history=$WORK/plugin/history replays transcripts
  replays=("$history"/*.replay)
  transcripts=("$history"/*.txt)
  [ ${#replays[@]} = "$KEPT" ] && [ ${#transcripts[@]} = "$KEPT" ] && [ "$(ls -A "$history" | wc -l)" = $((2 * KEPT)) ] ||
    fail "round $round: the history does not hold the $KEPT bouts run: $(ls -A "$history" | tail -n 4)"
  cmp -s "${replays[-1]}" "$WORK/plugin/pugnora.replay" && cmp -s "${transcripts[-1]}" "$WORK/plugin/pugnora.txt" ||
    fail "round $round: the newest pair of the history, ${replays[-1]}, is not the last bout's"
  for seed in "${winners[@]}"; do
    if cmp -s <(result_sums "$WORK/plugin") "$WORK/solo-$seed.sums"; then return 0; fi
  done
  fail "round $round: the folder holds no one bout's set of ${winners[*]}: $(result_sums "$WORK/plugin")"
}

for round in $(seq "$PAIRS"); do together "pair $round" 1 5; done
for round in $(seq "$TRIPLES"); do together "triple $round" 1 5 9; done

# A run on the terminal holds the folder while it waits after the tale of
# the tape.
copy_examples
hold_folder

# An earlier bout's set and a temporary file of its, planted meanwhile.
printf "half a transcript" > "$WORK/plugin/.pugnora.txt.1-1"
(cd "$WORK/plugin" && for f in $RESULTS; do printf 'an earlier bout\r\n' > "$f"; done)
planted=$(cd "$WORK/plugin" && ls -A | xargs md5sum)
cause="pugnora: another run of pugnora holds this folder (process $HOLDER)"

status=0
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 5 < /dev/null > "$WORK/refused.out" 2> "$WORK/refused.err") || status=$?
[ "$status" = 1 ] || fail "the headless run beside the holder ended with status $status"
[ "$(cat "$WORK/refused.err")" = "$cause" ] || fail "the headless run's cause: $(cat "$WORK/refused.err")"
[ ! -s "$WORK/refused.out" ] || fail "the refused headless run printed a transcript"
[ "$(cd "$WORK/plugin" && ls -A | xargs md5sum)" = "$planted" ] || fail "the refused headless run changed the folder"

start_shell
run_pugnora --seed 5
wait_for "This plugin requires a newer version of ZEB7." || fail "the refused run on the terminal shows no version box"
tm send-keys -t e2e o
status=$(wait_exit)
[ "$status" = 1 ] || fail "the refused run on the terminal ended with status $status"
[ "$(cat "$WORK/stderr")" = "$cause" ] || fail "the refused run on the terminal's cause: $(cat "$WORK/stderr")"
[ "$(cd "$WORK/plugin" && ls -A | xargs md5sum)" = "$planted" ] || fail "the refused run on the terminal changed the folder"

# Once the holder is gone, however it ended, the folder is free.
release_folder
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 5 < /dev/null > /dev/null) || fail "the folder stays held after its run"
cmp -s <(result_sums "$WORK/plugin") "$WORK/solo-5.sums" || fail "the run after the holder left another set"
echo "PASS shared_folder"
