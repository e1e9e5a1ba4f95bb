#!/usr/bin/env bash
# --transcript without a terminal: status 0, the transcript on standard
# output equal to pugnora.txt, each round under its heading, and every file
# it leaves byte for byte the one a run on the terminal leaves with the same
# seed and a blank at every wait. --overtime accept takes a draw's overtime
# round, marked where the key took it, decline (the default) lets the draw
# stand, told once and without the screen's offer; either way the replay's
# transcript is the same text. A host file missing: status 1, its cause on
# standard error, nothing on standard output and no result file.
source "$(dirname "$0")/common.bash" transcript "$@"

files="plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt"

# transcript_run DIR ARG...: the program without a terminal in DIR; status,
# standard output and standard error in WORK/t.status, t.out and t.err.
transcript_run() {
  local dir=$1
  shift
  local status=0
  (cd "$dir" && "$PUGNORA" --transcript "$@" < /dev/null > "$WORK/t.out" 2> "$WORK/t.err") || status=$?
  echo "$status" > "$WORK/t.status"
}

copy_examples
transcript_run "$WORK/plugin" --seed 11
[ "$(cat "$WORK/t.status")" = 0 ] || fail "--transcript ended with status $(cat "$WORK/t.status"): $(cat "$WORK/t.err")"
[ ! -s "$WORK/t.err" ] || fail "--transcript wrote to standard error: $(cat "$WORK/t.err")"
cmp -s "$WORK/t.out" "$WORK/plugin/pugnora.txt" || fail "standard output is not pugnora.txt"
head -n 1 "$WORK/t.out" | grep -qF "Tale Of The Tape" || fail "the transcript does not begin with the tale of the tape"
# Every round opens with its heading after an empty line, the rounds in order.
headings=$(awk 'next_is_bell && !/^The bell rings\.$/ { print "no bell under " heading }
  { next_is_bell = 0 }
  /^Round [0-9]+ of 3 \(01:00\)$/ { if (last != "") print "no empty line above " $0; heading = $0; next_is_bell = 1; print $2 }
  { last = $0 }' "$WORK/t.out" | tr '\n' ' ')
[ "$headings" = "1 2 3 " ] || fail "the round headings are: $headings"
[ "$(plugin_folder)" = "card.cnf history $files" ] || fail "the folder holds $(plugin_folder)"
mkdir "$WORK/unattended"
for f in $files; do cp "$WORK/plugin/$f" "$WORK/unattended/"; done

blank() { echo Space; }
copy_examples
start_shell
run_pugnora --seed 11
play_waits terminal blank
[ "$(cat "$WORK/status")" = 0 ] || fail "the run on the terminal ended with status $(cat "$WORK/status")"
[ "$(plugin_folder)" = "card.cnf history $files" ] || fail "the folder after the terminal run holds $(plugin_folder)"
for f in $files; do
  cmp -s "$WORK/unattended/$f" "$WORK/plugin/$f" || fail "$f differs between the terminal run and --transcript"
done

# A draw's overtime offer, taken or declined.
copy_examples
sed -i '$s/^1@@3@@3@@n@@\r$/0.1@@2@@3@@n@@\r/' "$WORK/plugin/card.cnf"
# Without --overtime accept a draw is told only where it is offered.
offers_overtime() { grep -q ' is declared a draw\.$' "$1"; }
seed=$(seed_where offers_overtime)
transcript_run "$WORK/plugin" --seed "$seed" --overtime accept
[ "$(cat "$WORK/t.status")" = 0 ] || fail "--overtime accept ended with status $(cat "$WORK/t.status")"
grep -qE '^key wait [0-9]+ o$' "$WORK/plugin/pugnora.replay" || fail "--overtime accept answered no offer with o"
[ "$(grep -c '^Final Scorecard$' "$WORK/t.out")" = 2 ] || fail "--overtime accept fought no overtime round"
grep -A 2 -xF '[Key o: overtime round taken]' "$WORK/t.out" | tr '\n' '|' | grep -qxF '[Key o: overtime round taken]||Overtime (00:06)|' ||
  fail "the overtime round taken is not marked above its heading"
cmp -s "$WORK/t.out" "$WORK/plugin/pugnora.txt" || fail "standard output is not pugnora.txt after the overtime round"
(cd / && "$PUGNORA" --replay "$WORK/plugin/pugnora.replay" --transcript < /dev/null > "$WORK/replayed.txt") ||
  fail "--replay --transcript of the overtime round failed"
cmp -s "$WORK/replayed.txt" "$WORK/t.out" || fail "the replay's transcript is not --transcript's"
transcript_run "$WORK/plugin" --seed "$seed" --overtime decline
[ "$(grep -c '^Final Scorecard$' "$WORK/t.out")" = 1 ] || fail "--overtime decline fought an overtime round"
[ "$(grep -c ' is declared a draw\.$' "$WORK/t.out")" = 1 ] || fail "the declined draw is not told once"
! grep -qF "(Press 'o'" "$WORK/t.out" || fail "the transcript holds the screen's offer"
head -n 1 "$WORK/plugin/plugin.res" | tr -d '\r' | grep -q "is declared a draw.$" ||
  fail "the declined draw is not in plugin.res"
cp "$WORK/plugin/plugin.res" "$WORK/declined.res"
transcript_run "$WORK/plugin" --seed "$seed"
cmp -s "$WORK/declined.res" "$WORK/plugin/plugin.res" || fail "without --overtime the offer is not declined"

# A host file missing.
copy_examples
rm "$WORK/data/moves.dat"
transcript_run "$WORK/plugin" --seed 11
[ "$(cat "$WORK/t.status")" = 1 ] || fail "a missing host file ended with status $(cat "$WORK/t.status")"
[ "$(cat "$WORK/t.err")" = "pugnora: ../data/moves.dat: No such file or directory" ] ||
  fail "standard error holds: $(cat "$WORK/t.err")"
[ ! -s "$WORK/t.out" ] || fail "a failed run printed a transcript"
[ "$(plugin_folder)" = card.cnf ] || fail "a failed run left $(plugin_folder)"

# Started in the folder above the plugin's: the cause says where to run it.
copy_examples
transcript_run "$WORK" --seed 11
[ "$(cat "$WORK/t.status")" = 1 ] || fail "a run in the wrong folder ended with status $(cat "$WORK/t.status")"
[ "$(cat "$WORK/t.err")" = "pugnora: ../data/plgcvrs.dat: No such file or directory; run it in the plugin folder (plugin/)" ] ||
  fail "standard error holds: $(cat "$WORK/t.err")"
echo "PASS transcript"
