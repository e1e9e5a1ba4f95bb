#!/usr/bin/env bash
# pugnora --bridge on the terminal: it shows that it waits for the host in
# the folder as the person typed it, fights a requested bout on this
# terminal paced by keys as a run started in the folder would, answers, and
# waits again; a bout that fails shows the version box and is answered
# with its cause; q at the notice that the terminal is too small ends the
# bout as failed, not the bridge; Ctrl+C during a bout answers it before
# the bridge ends; q while it waits ends it, and it tells the bouts it
# served, with the terminal as it was. A stand-in for pugnora.com renews
# its sign of life while the bouts run.
source "$(dirname "$0")/common.bash" bridge "$@"

# The plugin folder under a name beyond ASCII, as a person's folders are.
mv "$WORK" "$WORK-Zébra"
WORK=$WORK-Zébra
trap 'stub_ends; e2e_cleanup' EXIT

# A request as pugnora.com makes it, whole, under its name at once, with
# its sign of life renewed every half second until stub_ends.
stub=
request() {
  stub_ends
  printf 'pugnora-bridge 3\r\nstub %s alive 00000000\r\n' "$1" > "$WORK/plugin/PUGNORA.LIV"
  (
    n=0
    while sleep 0.5; do
      n=$((n + 1))
      printf 'pugnora-bridge 3\r\nstub %s alive %08X\r\n' "$1" "$n" > "$WORK/plugin/PUGNORA.LIV"
    done
  ) &
  stub=$!
  printf 'pugnora-bridge 3\r\nrequest %s\r\n' "$1" > "$WORK/request"
  mv "$WORK/request" "$WORK/plugin/PUGNORA.REQ"
}
stub_ends() {
  [ -z "$stub" ] || kill "$stub" 2> /dev/null || true
  stub=
}

# Waits for the answer that ends request ID; prints its text.
answer() {
  local end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    if grep -qE "^bout $1 (ok|failed)" "$WORK/plugin/PUGNORA.ANS" 2> /dev/null; then
      tr -d '\r' < "$WORK/plugin/PUGNORA.ANS"
      return 0
    fi
    sleep 0.1
  done
  fail "no answer to request $1"
}

copy_examples
start_shell
tm send-keys -t e2e -l "clear; echo 'shell before the bridge'"
tm send-keys -t e2e Enter
wait_for "shell before the bridge" || fail "the shell did not answer"
run_pugnora --bridge --seed 7
wait_for "Waiting for ZEB to ask for a bout in the plugin folder" || fail "no waiting screen"
wait_for "$WORK/plugin" || fail "the waiting screen does not name the folder as it was typed"
wait_for "q quits while it waits" || fail "the waiting screen does not say how to quit"

# A bout paced by keys: a space after the tale of the tape, x at every wait.
request 0000BEEF
wait_for "Tale Of The Tape" || fail "the requested bout did not start"
[ ! -e "$WORK/plugin/PUGNORA.REQ" ] || fail "the request was not taken before the bout"
grep -q '^bout 0000BEEF taken ' "$WORK/plugin/PUGNORA.ANS" || fail "the bout is not answered as taken while it runs"
tm send-keys -t e2e Space
keys=0
while ! screen_text | grep -qF "Final Scorecard"; do
  wait_still "$STILL_SECONDS" || fail "the screen never came to rest"
  screen_text | grep -qF "Final Scorecard" && break
  tm send-keys -t e2e x
  keys=$((keys + 1))
done
[ "$keys" -gt 0 ] || fail "a bout at normal pace never waited for a key"
grep -qE "^bout 0000BEEF (ok|failed)" "$WORK/plugin/PUGNORA.ANS" && fail "answered before the closing wait"
tm send-keys -t e2e x
[ "$(answer 0000BEEF)" = "pugnora-bridge 3
bout 0000BEEF ok" ] || fail "the answer is not that of a complete bout: $(cat "$WORK/plugin/PUGNORA.ANS")"
result=$(head -n 1 "$WORK/plugin/plugin.res" | tr -d '\r')
wait_for "bout 0000BEEF: results complete: ${result%% *}" || fail "the bridge did not go back to waiting, naming the result"
for file in plugin.res plugin.win plugin.inj pugnora.replay pugnora.txt; do
  [ -e "$WORK/plugin/$file" ] || fail "the bout left no $file"
done
# The bout the keys paced, as its replay fights it again.
"$PUGNORA" --replay "$WORK/plugin/pugnora.replay" --transcript > "$WORK/again.txt" ||
  fail "the bout's replay does not play"
cmp -s "$WORK/again.txt" "$WORK/plugin/pugnora.txt" || fail "the replay does not fight the bout that was fought"
grep -q "^key wait" "$WORK/plugin/pugnora.replay" || fail "the replay kept no key"

# A failed bout: the version box, then back to waiting, answered with the
# cause; the earlier bout's plugin.win is gone.
cp "$WORK/data/plgcvrs.dat" "$WORK/plgcvrs.dat"
printf '1\r\n' > "$WORK/data/plgcvrs.dat"
request 0000BEF0
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box for a failed bout"
tm send-keys -t e2e Enter
wait_for "bout 0000BEF0: failed: " || fail "the bridge did not go back to waiting after the failure"
answer 0000BEF0 | grep -qx "bout 0000BEF0 failed" || fail "the failure was not answered"
answer 0000BEF0 | grep -q "plgcvrs.dat" || fail "the answer does not give the cause"
[ ! -e "$WORK/plugin/plugin.win" ] || fail "the failed bout left a plugin.win"
cp "$WORK/plgcvrs.dat" "$WORK/data/plgcvrs.dat"

# q at the notice that the terminal is too small ends the bout, answered,
# and the bridge waits again.
request 0000BEF1
wait_for "Tale Of The Tape" || fail "the third bout did not start"
tm resize-window -t e2e -x 80 -y 23
wait_for "this one is 80x23." || fail "no notice in an 80x23 terminal"
tm send-keys -t e2e q
answer 0000BEF1 | grep -qx "quit at the notice that the terminal is too small" ||
  fail "q at the notice was not answered as the bout's end: $(cat "$WORK/plugin/PUGNORA.ANS")"
tm resize-window -t e2e -x 80 -y 25
wait_for "bout 0000BEF1: failed: quit at the notice" || fail "the bridge did not wait again after q at the notice"
[ ! -s "$WORK/status" ] || fail "q at the notice ended the bridge"

tm send-keys -t e2e q
status=$(wait_exit)
[ "$status" = 0 ] || fail "q ended the bridge with status $status"
expect_terminal_restored "shell before the bridge"
[ ! -s "$WORK/stderr" ] || fail "the bridge wrote to standard error: $(cat "$WORK/stderr")"
# The whole pane, wrapped lines joined.
said=$(tm capture-pane -p -J -S - -t e2e)
grep -qxF "The bridge served 3 bouts:" <<< "$said" || fail "the bridge did not tell the bouts it served"
grep -qxF "  bout 0000BEEF: results complete: $result" <<< "$said" || fail "the bridge did not tell the first bout"
grep -qxF "  bout 0000BEF1: failed: quit at the notice that the terminal is too small" <<< "$said" ||
  fail "the bridge did not tell the third bout"

# Ctrl+C during a bout: the bout is answered as stopped, then the bridge
# ends as Ctrl+C ends a program, with the terminal given back.
tm send-keys -t e2e -l "clear; echo 'shell before Ctrl+C'"
tm send-keys -t e2e Enter
wait_for "shell before Ctrl+C" || fail "the shell did not answer"
run_pugnora --bridge
wait_for "Waiting for ZEB to ask for a bout in the plugin folder" || fail "no waiting screen"
request 0000BEF2
wait_for "Tale Of The Tape" || fail "the bout to stop did not start"
tm send-keys -t e2e C-c
status=$(wait_exit)
[ "$status" = 130 ] || fail "Ctrl+C ended the bridge with status $status"
answer 0000BEF2 | grep -qx "the bridge was stopped" || fail "the stopped bout was not answered: $(cat "$WORK/plugin/PUGNORA.ANS")"
[ ! -e "$WORK/plugin/plugin.win" ] || fail "the stopped bout left a plugin.win"
expect_terminal_restored "shell before Ctrl+C"
tm capture-pane -p -J -S - -t e2e | grep -qxF "  bout 0000BEF2: failed: the bridge was stopped" ||
  fail "the bridge did not tell the stopped bout"
echo "PASS bridge"
