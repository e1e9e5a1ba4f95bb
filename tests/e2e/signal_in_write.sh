#!/usr/bin/env bash
# SIGTERM while a whole result file is being written on the terminal (strace
# sends it at the flush of the first temporary file to the disk): the
# temporary file is removed, the terminal is given back as found, and the
# run dies of the signal without a plugin.win.
source "$(dirname "$0")/common.bash" signal_in_write "$@"
command -v strace > /dev/null || { echo "strace is needed for this test (tools/setup.sh tests)" >&2; exit 1; }

copy_examples
# The number of the flush of the first temporary file, from a headless run
# of the same bout, which writes the same files in the same order.
(cd "$WORK/plugin" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -o "$WORK/calls" -e trace=openat,fsync "$PUGNORA" --transcript --seed 1 < /dev/null > /dev/null) ||
  fail "the headless run failed"
flush=$(awk '/^fsync/ { n++ } /^openat\(AT_FDCWD, "\.[^"]*\.[0-9]+-[0-9]+"/ { found = 1 } found && /^fsync/ { print n; exit }' \
  "$WORK/calls")
[ -n "$flush" ] || fail "no temporary file was flushed: $(cat "$WORK/calls")"
copy_examples

REAL=$PUGNORA
PUGNORA=$WORK/traced
cat > "$PUGNORA" <<TRACED
#!/bin/sh
ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0" exec strace -o /dev/null -e trace=fsync \
  -e inject=fsync:signal=SIGTERM:when=$flush '$REAL' "\$@"
TRACED
chmod +x "$PUGNORA"

start_shell
tm send-keys -t e2e -l "clear; echo 'shell before the signal'"
tm send-keys -t e2e Enter
wait_for "shell before the signal" || fail "the shell did not answer"
blank() { echo Space; }
run_pugnora --seed 1
play_waits interrupted blank
status=$(cat "$WORK/status")
[ "$status" = 143 ] || fail "exit status $status, expected 143 (SIGTERM): $(cat "$WORK/stderr")"
expect_terminal_restored "shell before the signal"
hidden=$(ls -A "$WORK/plugin" | grep '^\.' || true)
[ -z "$hidden" ] || fail "a temporary file is left: $hidden"
[ ! -e "$WORK/plugin/plugin.win" ] || fail "plugin.win was written"
echo "PASS signal_in_write"
