#!/usr/bin/env bash
# --transcript without a terminal: status 0, the transcript on standard
# output equal to pugnora.txt, and every file it leaves byte for byte the
# one a run on the terminal leaves with the same seed and a blank at every
# wait. --overtime accept takes a draw's overtime round, decline (the
# default) lets the draw stand. A host file missing: status 1, its cause on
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
[ "$(plugin_folder)" = "card.cnf $files" ] || fail "the folder holds $(plugin_folder)"
mkdir "$WORK/unattended"
for f in $files; do cp "$WORK/plugin/$f" "$WORK/unattended/"; done

blank() { echo Space; }
copy_examples
start_shell
run_pugnora --seed 11
play_waits terminal blank
[ "$(cat "$WORK/status")" = 0 ] || fail "the run on the terminal ended with status $(cat "$WORK/status")"
[ "$(plugin_folder)" = "card.cnf $files" ] || fail "the folder after the terminal run holds $(plugin_folder)"
for f in $files; do
  cmp -s "$WORK/unattended/$f" "$WORK/plugin/$f" || fail "$f differs between the terminal run and --transcript"
done

# A draw's overtime offer, taken or declined.
copy_examples
sed -i '$s/^1@@3@@3@@n@@\r$/0.1@@2@@3@@n@@\r/' "$WORK/plugin/card.cnf"
offers_overtime() { grep -qxF "(Press 'o' for an overtime round)" "$1"; }
seed=$(seed_where offers_overtime)
transcript_run "$WORK/plugin" --seed "$seed" --overtime accept
[ "$(cat "$WORK/t.status")" = 0 ] || fail "--overtime accept ended with status $(cat "$WORK/t.status")"
grep -qE '^key wait [0-9]+ o$' "$WORK/plugin/pugnora.replay" || fail "--overtime accept answered no offer with o"
[ "$(grep -c '^Final Scorecard$' "$WORK/t.out")" = 2 ] || fail "--overtime accept fought no overtime round"
transcript_run "$WORK/plugin" --seed "$seed" --overtime decline
[ "$(grep -c '^Final Scorecard$' "$WORK/t.out")" = 1 ] || fail "--overtime decline fought an overtime round"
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
echo "PASS transcript"
