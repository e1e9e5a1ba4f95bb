#!/usr/bin/env bash
# Each program started with standard input, output or error closed (and
# all three): no file of its own takes the place of a standard stream, so
# no result file, card or replay holds what was meant for one, and output
# that must go to a closed standard output ends with status 1 and its
# cause on standard error.
#   closed_streams.sh PUGNORA EXAMPLES PUGNORA-ODDS PUGNORA-CARD
source "$(dirname "$0")/../e2e/common.bash" closed_streams "$1" "$2"
ODDS=$(realpath "$3")
CARD_TOOL=$(realpath "$4")

# ended DESCRIPTION COMMAND...: runs COMMAND in the plugin folder with
# CLOSE (a redirection such as '>&-') applied; its status in WORK/status,
# standard error (when open) in WORK/err.
ended() {
  local close=$1
  shift
  local status=0
  rm -f "$WORK/err"
  (cd "$WORK/plugin" && eval "\"\$@\" $close") || status=$?
  echo "$status" > "$WORK/status"
}
status_is() { [ "$(cat "$WORK/status")" = "$1" ] || fail "$2: status $(cat "$WORK/status"), expected $1"; }
err_is() { [ "$(cat "$WORK/err" 2>/dev/null)" = "$1" ] || fail "$2: standard error holds '$(cat "$WORK/err" 2>/dev/null)'"; }

# The files of the folder, each with its bytes' checksum; the history's
# without the time in their names.
folder_sums() {
  (cd "$WORK/plugin" && find . -type f | sort | xargs -r md5sum) | sed -E 's#  \./history/[0-9]{8}-[0-9]{6}-#  ./history/#'
}

copy_examples
# What each program leaves and prints with every stream open.
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 42 < /dev/null > "$WORK/solo.txt") || fail "the solo run failed"
folder_sums > "$WORK/solo.sums"
cp "$WORK/plugin/pugnora.replay" "$WORK/bout.replay"
"$ODDS" --card "$WORK/plugin/card.cnf" --data "$WORK/data" --bouts 30 --seed 3 --threads 1 > "$WORK/solo.table" ||
  fail "the odds tool failed"
"$ODDS" --card "$WORK/plugin/card.cnf" --data "$WORK/data" --bout 4 --seed 3 --replay "$WORK/solo-4.replay" > /dev/null ||
  fail "the odds tool's --bout failed"
"$CARD_TOOL" make "$EXAMPLES/staged-bout.json" --data "$WORK/data" -o "$WORK/solo.cnf" > /dev/null ||
  fail "make failed"

# The plugin's transcript with standard output closed: refused before it
# reads, removes or writes anything.
for args in "--transcript --seed 42" "--replay $WORK/bout.replay --transcript" "--help" "--version"; do
  # shellcheck disable=SC2086 # the words are the arguments
  ended ">&- < /dev/null 2> '$WORK/err'" "$PUGNORA" $args
  status_is 1 "pugnora $args with standard output closed"
  err_is "pugnora: standard output is closed" "pugnora $args with standard output closed"
  diff -u "$WORK/solo.sums" <(folder_sums) > /dev/null || fail "pugnora $args with standard output closed changed the folder"
done
ended "<&- >&- 2>&-" "$PUGNORA" --transcript --seed 42
status_is 1 "pugnora with all three closed"
diff -u "$WORK/solo.sums" <(folder_sums) > /dev/null || fail "pugnora with all three closed changed the folder"

# Standard input or error closed: the same bout, the same files.
for close in "<&- > '$WORK/out.txt'" "2>&- < /dev/null > '$WORK/out.txt'"; do
  copy_examples
  ended "$close" "$PUGNORA" --transcript --seed 42
  status_is 0 "pugnora with $close"
  cmp -s "$WORK/out.txt" "$WORK/solo.txt" || fail "pugnora with $close printed another transcript"
  diff -u "$WORK/solo.sums" <(folder_sums) || fail "pugnora with $close left other files"
done
# A failure with standard error closed: its cause goes nowhere, into no file.
copy_examples
rm "$WORK/data/moves.dat"
ended "2>&- < /dev/null > '$WORK/out.txt'" "$PUGNORA" --transcript --seed 42
status_is 1 "a failure with standard error closed"
[ "$(plugin_folder)" = card.cnf ] || fail "a failure with standard error closed left $(plugin_folder)"
[ ! -s "$WORK/out.txt" ] || fail "a failure with standard error closed printed $(cat "$WORK/out.txt")"

# The tools: with standard input or error closed they print and write as
# ever, and a replay or card they write holds what it should, whichever
# streams are closed; what they must print has nowhere to go with standard
# output closed.
copy_examples
odds=("$ODDS" --card "$WORK/plugin/card.cnf" --data "$WORK/data" --bouts 30 --seed 3 --threads 1)
ended ">&- 2> '$WORK/err'" "${odds[@]}"
status_is 1 "pugnora-odds with standard output closed"
grep -qF "standard output is closed" "$WORK/err" || fail "pugnora-odds gave no cause: $(cat "$WORK/err")"
for close in "<&- > '$WORK/out.table'" "2>&- > '$WORK/out.table'"; do
  ended "$close" "${odds[@]}"
  status_is 0 "pugnora-odds with $close"
  # All but the line of its speed.
  diff <(grep -v "bouts per second" "$WORK/out.table") <(grep -v "bouts per second" "$WORK/solo.table") > /dev/null ||
    fail "pugnora-odds with $close printed another table"
done
for close in "<&- >&- 2>&-" "<&- > /dev/null" "2>&- > /dev/null"; do
  rm -f "$WORK/out-4.replay"
  ended "$close" "$ODDS" --card "$WORK/plugin/card.cnf" --data "$WORK/data" --bout 4 --seed 3 --replay "$WORK/out-4.replay"
  cmp -s "$WORK/out-4.replay" "$WORK/solo-4.replay" || fail "pugnora-odds --bout --replay with $close wrote another replay"
done

ended ">&- 2> '$WORK/err'" "$CARD_TOOL" show --card "$WORK/plugin/card.cnf" --data "$WORK/data"
status_is 1 "pugnora-card show with standard output closed"
grep -qF "standard output is closed" "$WORK/err" || fail "pugnora-card show gave no cause: $(cat "$WORK/err")"
ended ">&- 2> '$WORK/err'" "$CARD_TOOL" make "$EXAMPLES/staged-bout.json" --data "$WORK/data" -o -
status_is 1 "pugnora-card make -o - with standard output closed"
grep -qF "standard output is closed" "$WORK/err" || fail "pugnora-card make -o - gave no cause: $(cat "$WORK/err")"
for close in "<&- >&- 2>&-" "<&- > /dev/null" "2>&- > /dev/null"; do
  rm -f "$WORK/out.cnf"
  ended "$close" "$CARD_TOOL" make "$EXAMPLES/staged-bout.json" --data "$WORK/data" -o "$WORK/out.cnf"
  status_is 0 "pugnora-card make with $close"
  cmp -s "$WORK/out.cnf" "$WORK/solo.cnf" || fail "pugnora-card make with $close wrote another card"
done
echo "PASS closed_streams"
