#!/usr/bin/env bash
# The bridge with the host in headless DOSBox when the plugin folder holds
# what it should not: each request gets an answer, the bridge goes on, and
# nothing stale stays.
#   - a request left by an earlier DOSBox session is answered unfought,
#     and the live pugnora.com's is served;
#   - an answer naming another request is ignored: pugnora.com ends on its
#     own answer;
#   - a bout refused before its run leaves no plugin.win of the bout before;
#   - a FIFO, a request too large, a link as the request: each answered, the
#     link's target never quoted, and the bridge goes on;
#   - a folder or a dangling link among the card's case variants: the bout
#     refused naming it, the real card kept;
#   - a card line made to paint ZEB's screen reaches it as text;
#   - a key file planted as a link while the bout waits on pugnora.com's
#     screen is not read: the bout fails.
#   bridge_trouble.sh PUGNORA EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com. Skipped (77) without dosbox or without it (no
# nasm at the build).
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
[ -f "${3:-}/pugnora.com" ] || { echo "SKIP: no pugnora.com (nasm missing at the build)"; exit 77; }
DOS=$(realpath "$3")
source "$(dirname "$0")/../e2e/common.bash" bridge_trouble "$1" "$2"
source "$(dirname "$0")/dosbox.bash"

lay_out_drive "$DOS"
printf 'pugnora-bridge 3\r\nrequest 5EC12E70\r\n' > "$WORK/secret"

# Bout NAME ended with errorlevel RC; with 0, the host's copies are those
# of the direct run; with 1, the host found no result file.
expect_bout() {
  local name=$1 rc=$2 kind
  [ "$(head -c 1 "$DRIVE/out/$name.RC")" = "$rc" ] ||
    fail "bout $name: errorlevel $(cat "$DRIVE/out/$name.RC"), not $rc; it said: $(cat "$DRIVE/out/$name.TXT")"
  for kind in res win inj; do
    if [ "$rc" = 0 ]; then
      cmp "$WORK/direct/plugin/plugin.$kind" "$DRIVE/out/$name.${kind^^}" || fail "bout $name: the host's plugin.$kind differs"
    else
      [ ! -e "$DRIVE/out/$name.${kind^^}" ] || fail "bout $name: the host found a plugin.$kind of the bout before"
    fi
  done
}

start_bridge() {
  "$PUGNORA" --bridge "$PLUGIN" --transcript --seed 1 > "$WORK/bridge.out" 2>> "$WORK/bridge.err" < /dev/null &
  bridge=$!
}
stop_bridge() {
  kill "$bridge"
  wait "$bridge" 2> /dev/null || true
  bridge=
}
trap '[ -z "${bridge:-}" ] || kill "$bridge" 2> /dev/null; e2e_cleanup' EXIT

# Waits until the bridge has said TEXT.
bridge_said() {
  local end=$((SECONDS + WAIT_SECONDS))
  until grep -qF -- "$1" "$WORK/bridge.err" 2> /dev/null; do
    ((SECONDS < end)) || fail "the bridge did not say '$1': $(cat "$WORK/bridge.err")"
    sleep 0.05
  done
}

# A request of an earlier DOSBox session, its pugnora.com's sign of life an
# hour old, is there when the bridge starts.
printf 'pugnora-bridge 3\r\nrequest DEADBEEF\r\n' > "$PLUGIN/PUGNORA.REQ"
printf 'pugnora-bridge 3\r\nstub DEADBEEF alive 00000001\r\n' > "$PLUGIN/PUGNORA.LIV"
touch -d '1 hour ago' "$PLUGIN/PUGNORA.LIV"
start_bridge
bridge_said "bout DEADBEEF: failed: its pugnora.com is gone: its last sign of life is 36"
host_batch T1
run_dosbox
expect_bout T1 0
grep -q "bout DEADBEEF: taken" "$WORK/bridge.err" && fail "the stale request was fought"
expect_no_exchange_files

# An answer in the right format naming another request, as a late answer
# to a bout given up would: ignored while no bridge runs, then the bridge's
# own answer (a failure) ends pugnora.com.
stop_bridge
printf '1\r\n' > "$DRIVE/zeb/data/plgcvrs.dat"
host_batch T2
start_dosbox
wait_file "$PLUGIN/PUGNORA.REQ" || fail "pugnora.com made no request"
printf 'pugnora-bridge 3\r\nbout 0BADF00D ok\r\n' > "$WORK/answer"
mv "$WORK/answer" "$PLUGIN/PUGNORA.ANS"
sleep 1
[ ! -f "$DRIVE/out/T2.RC" ] || fail "pugnora.com took another request's answer for its own: $(cat "$DRIVE/out/T2.TXT")"
start_bridge
wait_file "$DRIVE/out/DONE.TXT" || fail "the host did not end"
rm "$DRIVE/out/DONE.TXT"
expect_bout T2 1
stub_cause T2 | grep -q 'plgcvrs' || fail "pugnora.com did not give its own bout's cause: $(cat "$DRIVE/out/T2.TXT")"
cp "$EXAMPLES/data/plgcvrs.dat" "$DRIVE/zeb/data/plgcvrs.dat"
expect_no_exchange_files

# After a complete bout, a folder among the card's case variants: refused,
# naming it, with no plugin.win of the bout before and the card kept.
host_batch T3
run_dosbox
expect_bout T3 0
# The host wrote its card as CARD.CNF.
touch -d '1 minute ago' "$PLUGIN/CARD.CNF"
mkdir "$PLUGIN/Card.Cnf"
host_batch T4 "" nocard
run_dosbox
expect_bout T4 1
stub_cause T4 | grep -qF 'Card.Cnf is a folder, not a card: remove it' ||
  fail "the folder among the cards was not named: $(cat "$DRIVE/out/T4.TXT")"
[ -f "$PLUGIN/CARD.CNF" ] || fail "the card beside the folder was removed"
rmdir "$PLUGIN/Card.Cnf"
ln -s "$WORK/nothing" "$PLUGIN/Card.Cnf"
run_dosbox
expect_bout T4 1
stub_cause T4 | grep -qF 'Card.Cnf is a link, not a card: remove it' ||
  fail "the link among the cards was not named: $(cat "$DRIVE/out/T4.TXT")"
rm "$PLUGIN/Card.Cnf"

# What lies under the request's name while no pugnora.com runs: answered,
# and the next bout served. A link's target is never read.
mkfifo "$PLUGIN/PUGNORA.REQ"
bridge_said "refused PUGNORA.REQ: not a regular file"
head -c 5000 /dev/zero > "$WORK/large"
mv "$WORK/large" "$PLUGIN/PUGNORA.REQ"
bridge_said "refused PUGNORA.REQ: larger than a bout's request may be (4096 bytes)"
ln -s "$WORK/secret" "$PLUGIN/PUGNORA.REQ"
bridge_said "refused PUGNORA.REQ: a symbolic link, not read through"
grep -q 5EC12E70 "$WORK/bridge.err" && fail "the link's target was read"
grep -q 5EC12E70 "$PLUGIN/PUGNORA.ANS" && fail "the link's target was quoted in the answer"
[ "$(cat "$WORK/secret")" = $'pugnora-bridge 3\r\nrequest 5EC12E70\r' ] || fail "the link's target was changed"
kill -0 "$bridge" 2> /dev/null || fail "the bridge ended"
host_batch T5
run_dosbox
expect_bout T5 0
expect_no_exchange_files

# A settings line made to clear ZEB's screen and paint on it through DOS's
# console driver: its bytes reach pugnora.com's line as text.
{ head -n 220 "$EXAMPLES/plugin/card.cnf"; printf '\033[2J\033[10;10HYOU LOST\r\n'; } > "$DRIVE/A.CNF"
host_batch T6
run_dosbox
expect_bout T6 1
grep -qa $'\033' "$DRIVE/out/T6.TXT" && fail "an escape byte reached the DOS screen: $(cat -v "$DRIVE/out/T6.TXT")"
stub_cause T6 | grep -qF '\x1B[2J\x1B[10;10HYOU LOST' || fail "the card's line was not shown as text: $(cat -v "$DRIVE/out/T6.TXT")"
[ "$(stub_cause T6 | wc -c)" -le 80 ] || fail "the cause is longer than a line of the DOS screen"
cp "$EXAMPLES/plugin/card.cnf" "$DRIVE/A.CNF"
stop_bridge

# A key file planted as a link while the bout waits for a key on
# pugnora.com's screen: refused, so that the bout fails; a key sent after it
# closes the version box shown there.
copy_examples
start_shell
run_pugnora_in "$PLUGIN" --bridge --dos-screen --seed 1
wait_for "Waiting for ZEB to ask for a bout" || fail "no waiting screen"
printf 'xfff' > "$WORK/keys"
host_batch T7
start_dosbox
wait_for "The bout is shown in ZEB's window; it waits for a key there." || fail "the bout did not start in ZEB's window"
ln -s "$WORK/keys" "$PLUGIN/PUGK0000.KEY"
printf '\r' > "$PLUGIN/PUGK0001.KEY"
wait_file "$DRIVE/out/DONE.TXT" || fail "the bout on pugnora.com's screen did not end"
wait "$DOSBOX_PID" 2> /dev/null || true
expect_bout T7 1
stub_cause T7 | grep -qF 'PUGK0000.KEY: a symbolic link, not read through' ||
  fail "the planted key file was not refused: $(cat "$DRIVE/out/T7.TXT")"
tm send-keys -t e2e q
[ "$(wait_exit)" = 0 ] || fail "the bridge on the terminal did not end with q"
[ "$(cat "$WORK/keys")" = xfff ] || fail "the planted key file's target was changed"
expect_no_exchange_files
echo "PASS bridge trouble"
