#!/usr/bin/env bash
# What the plugin folder holds for the host after a run that does not end
# normally: none of an earlier bout's files once the run fails, a winner
# record only when the bout's results are complete, the system's reason when
# a result cannot be written, and never a temporary file.
source "$(dirname "$0")/common.bash" result_files "$@"

start_shell

# A host too old for the plugin, in a folder of an earlier bout: the box,
# status 1, and nothing of the earlier results left to be taken for this run's.
copy_examples
plant_earlier_results
printf '1.9\r\n' > "$WORK/data/plgcvrs.dat"
run_pugnora
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box"
tm send-keys -t e2e o
status=$(wait_exit)
[ "$status" = 1 ] || fail "exit status $status after the version box, expected 1"
[ "$(plugin_folder)" = card.cnf ] || fail "files left after the version box: $(plugin_folder)"

# A bout ended without a snapshot in that folder: this bout's three files, its
# replay and transcript, and no earlier plugin.fin beside them.
copy_examples
plant_earlier_results
play_to_closing_wait fast
tm send-keys -t e2e Space
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status after a bout, expected 0"
[ "$(plugin_folder)" = "card.cnf history plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt" ] ||
  fail "the folder holds more than this bout's files: $(plugin_folder)"
sed -n '5p;7p' "$WORK/plugin/plugin.win" | cmp -s - <(printf ' 1 \r\n 2 \r\n') ||
  fail "plugin.win does not name this card's wrestlers: $(od -c "$WORK/plugin/plugin.win")"

# A folder where plugin.win is taken by a folder: the bout runs to its end,
# its replay and transcript are written, then the box, status 1, and the
# cause with the system's reason.
copy_examples
mkdir "$WORK/plugin/plugin.win"
play_to_closing_wait fast
tm send-keys -t e2e Space
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box when plugin.win cannot be written"
tm send-keys -t e2e o
status=$(wait_exit)
[ "$status" = 1 ] || fail "exit status $status when plugin.win cannot be written, expected 1"
grep -qxF "pugnora: plugin.win: Is a directory" "$WORK/stderr" ||
  fail "the cause is not plugin.win's: $(cat "$WORK/stderr")"
[ "$(plugin_folder)" = "card.cnf plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt" ] ||
  fail "the folder holds $(plugin_folder)"
[ -d "$WORK/plugin/plugin.win" ] && [ -z "$(ls -A "$WORK/plugin/plugin.win")" ] ||
  fail "plugin.win's folder was touched"

# SIGTERM at the closing wait: the result and the injuries are there, no
# replay, transcript or winner record, and no temporary file.
copy_examples
play_to_closing_wait fast
kill -s TERM "$(cat "$WORK/pid")"
status=$(wait_exit)
[ "$status" = 143 ] || fail "exit status $status after SIGTERM, expected 143"
[ "$(plugin_folder)" = "card.cnf plugin.inj plugin.res" ] || fail "the folder after SIGTERM holds $(plugin_folder)"
echo "PASS result_files"
