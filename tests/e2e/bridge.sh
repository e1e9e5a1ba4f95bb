#!/usr/bin/env bash
# pugnora --bridge on the terminal: it shows that it waits for the host,
# fights a requested bout on this terminal paced by keys as a run started
# in the folder would, answers, and waits again; a bout that fails shows the
# version box and is answered with its cause; q while it waits ends it, and
# so does Ctrl+C, with the terminal as it was.
source "$(dirname "$0")/common.bash" bridge "$@"

# A request as pugnora.com makes it: whole, under its name at once.
request() {
  printf 'pugnora-bridge 1\r\nrequest %s\r\n' "$1" > "$WORK/request"
  mv "$WORK/request" "$WORK/plugin/PUGNORA.REQ"
}

# Waits for the answer to request ID; prints its text.
answer() {
  local end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    if grep -qF "bout $1" "$WORK/plugin/PUGNORA.ANS" 2> /dev/null; then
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
wait_for "$WORK/plugin" || fail "the waiting screen does not name the folder"
wait_for "q quits while it waits" || fail "the waiting screen does not say how to quit"

# A bout paced by keys: a space after the tale of the tape, x at every wait.
request 0000BEEF
wait_for "Tale Of The Tape" || fail "the requested bout did not start"
[ ! -e "$WORK/plugin/PUGNORA.REQ" ] || fail "the request was not taken before the bout"
tm send-keys -t e2e Space
keys=0
while ! screen_text | grep -qF "Final Scorecard"; do
  wait_still "$STILL_SECONDS" || fail "the screen never came to rest"
  screen_text | grep -qF "Final Scorecard" && break
  tm send-keys -t e2e x
  keys=$((keys + 1))
done
[ "$keys" -gt 0 ] || fail "a bout at normal pace never waited for a key"
[ ! -e "$WORK/plugin/PUGNORA.ANS" ] || fail "answered before the closing wait"
tm send-keys -t e2e x
[ "$(answer 0000BEEF)" = "pugnora-bridge 1
bout 0000BEEF ok" ] || fail "the answer is not that of a complete bout: $(cat "$WORK/plugin/PUGNORA.ANS")"
wait_for "bout 0000BEEF: results complete" || fail "the bridge did not go back to waiting"
for file in plugin.res plugin.win plugin.inj pugnora.replay pugnora.txt; do
  [ -e "$WORK/plugin/$file" ] || fail "the bout left no $file"
done
# The bout the keys paced, as its replay fights it again.
"$PUGNORA" --replay "$WORK/plugin/pugnora.replay" --transcript > "$WORK/again.txt" ||
  fail "the bout's replay does not play"
cmp -s "$WORK/again.txt" "$WORK/plugin/pugnora.txt" || fail "the replay does not fight the bout that was fought"
grep -q "^key wait" "$WORK/plugin/pugnora.replay" || fail "the replay kept no key"

# A failed bout: the version box, then back to waiting, answered with the cause.
printf '1\r\n' > "$WORK/data/plgcvrs.dat"
request 0000BEF0
wait_for "This plugin requires a newer version of ZEB7." || fail "no version box for a failed bout"
tm send-keys -t e2e Enter
wait_for "bout 0000BEF0: failed: " || fail "the bridge did not go back to waiting after the failure"
answer 0000BEF0 | grep -qx "bout 0000BEF0 failed" || fail "the failure was not answered"
answer 0000BEF0 | grep -q "plgcvrs.dat" || fail "the answer does not give the cause"
[ ! -e "$WORK/plugin/plugin.win" ] || fail "the failed bout left a plugin.win"

tm send-keys -t e2e q
status=$(wait_exit)
[ "$status" = 0 ] || fail "q ended the bridge with status $status"
expect_terminal_restored "shell before the bridge"
[ ! -s "$WORK/stderr" ] || fail "the bridge wrote to standard error: $(cat "$WORK/stderr")"

# Ctrl+C ends it too, with the terminal given back.
tm send-keys -t e2e -l "clear; echo 'shell before Ctrl+C'"
tm send-keys -t e2e Enter
wait_for "shell before Ctrl+C" || fail "the shell did not answer"
run_pugnora --bridge
wait_for "Waiting for ZEB to ask for a bout in the plugin folder" || fail "no waiting screen"
tm send-keys -t e2e C-c
status=$(wait_exit)
[ "$status" = 130 ] || fail "Ctrl+C ended the bridge with status $status"
expect_terminal_restored "shell before Ctrl+C"
echo "PASS bridge"
