#!/usr/bin/env bash
# The page of a good replay written whole where it is asked for and nowhere
# else, on standard output for "-"; a page that cannot be written ends with
# status 1 and its cause, leaving nothing behind.
source "$(dirname "$0")/common.bash" replay_page_writes "$@"

copy_examples
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 3 < /dev/null > /dev/null) || fail "no replay"
replay=$WORK/plugin/pugnora.replay
mkdir -p "$ELSEWHERE"
cd "$ELSEWHERE" || fail "no folder $ELSEWHERE"
"$PUGNORA" --replay "$replay" --html ../bout.html < /dev/null > "$WORK/out" 2> "$WORK/err" || fail "status $?: $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] && [ ! -s "$WORK/err" ] || fail "it printed $(cat "$WORK/out" "$WORK/err")"
[ -z "$(ls -A "$ELSEWHERE")" ] || fail "it wrote $(ls -A "$ELSEWHERE")"
[ "$(ls -A "$WORK/away" | tr "\n" " ")" = "bout.html elsewhere " ] || fail "beside the page: $(ls -A "$WORK/away")"
head -n 1 "$WORK/away/bout.html" | grep -qx '<!DOCTYPE html>' || fail "no page"
grep -qxF '<title>Dusty Kovac vs Marco Reyes, 3 rounds, referee Otis Crandall</title>' "$WORK/away/bout.html" ||
  fail "the title does not name the bout"
"$PUGNORA" --replay "$replay" --html - < /dev/null | cmp -s - "$WORK/away/bout.html" || fail "- is not the page"

expect_unwritten() {
  local page=$1 cause=$2 status=0
  "$PUGNORA" --replay "$replay" --html "$page" < /dev/null > "$WORK/out" 2> "$WORK/err" || status=$?
  [ "$status" = 1 ] || fail "--html $page: status $status"
  [ "$(cat "$WORK/err")" = "pugnora: $cause" ] || fail "--html $page: $(cat "$WORK/err")"
}
expect_unwritten "$WORK/nowhere/bout.html" "$WORK/nowhere/bout.html: No such file or directory"
expect_unwritten "$WORK/away" "$WORK/away: Is a directory"
status=0
"$PUGNORA" --replay "$replay" --html - < /dev/null > /dev/full 2> "$WORK/err" || status=$?
[ "$status" = 1 ] || fail "--html - on a full disk: status $status"
[ "$(cat "$WORK/err")" = "pugnora: the page could not be written to standard output" ] || fail "$(cat "$WORK/err")"
[ "$(ls -A "$WORK/away" | tr "\n" " ")" = "bout.html elsewhere " ] || fail "a failed page left $(ls -A "$WORK/away")"
echo "PASS replay_page_writes"
