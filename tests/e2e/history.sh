#!/usr/bin/env bash
# Every bout kept: two bouts in a row on the terminal leave two pairs in
# history/, the first bout's and the second's byte for byte; --history lists
# both, newest first, with their fighters and results; --replay of the
# older one from another folder shows that bout again, wait for wait. Then a
# history that cannot be written: the bout's result files stand complete,
# and once the terminal is given back the shell shows why.
source "$(dirname "$0")/common.bash" history "$@"

# "f" right after the key that starts the bout: only the waits that stop
# even a bout in fast mode are left.
fast_from_the_start() {
  if [ "$1" = 1 ]; then echo Space f; else echo x; fi
}

# Plays the bout of SEED to its end as NAME; keeps its files in WORK/NAME.
play_bout() {
  local name=$1 seed=$2
  run_pugnora --seed "$seed"
  play_waits "$name" fast_from_the_start
  [ "$(cat "$WORK/status")" = 0 ] || fail "$name ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
  [ ! -s "$WORK/stderr" ] || fail "$name said: $(cat "$WORK/stderr")"
  mkdir -p "$WORK/$name"
  cp "$WORK/plugin/pugnora.replay" "$WORK/plugin/pugnora.txt" "$WORK/plugin/plugin.res" "$WORK/$name/"
  eval "${name}_waits=$WAITS"
}

copy_examples
start_shell
play_bout first 2
play_bout second 7
cmp -s "$WORK/first/pugnora.replay" "$WORK/second/pugnora.replay" && fail "the two seeds fought the same bout"

mapfile -t kept < <(ls "$WORK/plugin/history")
[ "${#kept[@]}" = 4 ] || fail "the history holds ${kept[*]}"
older=${kept[0]%.replay}
newer=${kept[2]%.replay}
[[ "$older" =~ ^[0-9]{8}-[0-9]{6}-Dusty-Kovac-vs-Marco-Reyes$ ]] || fail "the older pair is named $older"
[ "${kept[1]}" = "$older.txt" ] && [ "${kept[3]}" = "$newer.txt" ] || fail "the history's pairs are ${kept[*]}"
for bout in first:"$older" second:"$newer"; do
  for ending in replay txt; do
    cmp -s "$WORK/${bout%%:*}/pugnora.$ending" "$WORK/plugin/history/${bout#*:}.$ending" ||
      fail "history/${bout#*:}.$ending is not the ${bout%%:*} bout's pugnora.$ending"
  done
done

result() { head -n 1 "$WORK/$1/plugin.res" | tr -d '\r'; }
when() { sed -E 's/^(....)(..)(..)-(..)(..)(..).*/\1-\2-\3 \4:\5:\6/' <<< "$1"; }
(cd "$WORK/plugin" && "$PUGNORA" --history) > "$WORK/list" 2> "$WORK/list.err" || fail "--history failed: $(cat "$WORK/list.err")"
[ ! -s "$WORK/list.err" ] || fail "--history said: $(cat "$WORK/list.err")"
expected=$(printf '%s  Dusty Kovac vs Marco Reyes  %s  history/%s.replay\n' \
  "$(when "$newer")" "$(result second)" "$newer" "$(when "$older")" "$(result first)" "$older")
[ "$(cat "$WORK/list")" = "$expected" ] || fail "--history lists: $(cat "$WORK/list"), not: $expected"

# The older bout again, from a folder without any host file.
mkdir -p "$ELSEWHERE"
run_pugnora_in "$ELSEWHERE" --replay "$WORK/plugin/history/$older.replay"
play_waits first.again viewer_steps
[ "$(cat "$WORK/status")" = 0 ] || fail "the replay of the older bout ended with $(cat "$WORK/status"): $(cat "$WORK/stderr")"
# shellcheck disable=SC2154 # set by play_bout
[ "$WAITS" = "$first_waits" ] || fail "the older bout's replay waited $WAITS times, the bout $first_waits"
for n in $(seq "$WAITS"); do
  cmp -s "$WORK/screens/first/$n" "$WORK/screens/first.again/$n" || fail "the older bout's replay differs at wait $n"
done

# The first bout once more, where a file takes the history's name. Standard
# error goes to the terminal, as when the host starts the plugin.
rm -rf "$WORK/plugin/history"
echo "in the way" > "$WORK/plugin/history"
cat > "$WORK/run" <<RUN
cd "$WORK/plugin"
"$PUGNORA" --seed 2
echo \$? > "$WORK/status"
RUN
rm -f "$WORK/status"
tm send-keys -t e2e -l "clear; sh '$WORK/run'"
tm send-keys -t e2e Enter
play_waits unkept fast_from_the_start
[ "$(cat "$WORK/status")" = 0 ] || fail "the bout without a history ended with status $(cat "$WORK/status")"
[ "$(plugin_folder)" = "card.cnf history plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt" ] ||
  fail "the folder holds $(plugin_folder)"
for f in pugnora.replay pugnora.txt plugin.res; do
  cmp -s "$WORK/first/$f" "$WORK/plugin/$f" || fail "$f is not the first bout's"
done
[ "$(cat "$WORK/plugin/history")" = "in the way" ] || fail "the file in the history's way was touched"
wait_for "pugnora: the bout is not kept in the history: history: Not a directory" ||
  fail "the shell does not show why the bout is not kept"
screen_text | grep -qF "ZEB Pugnora" && fail "the bout's screen is still shown"
echo "PASS history"
