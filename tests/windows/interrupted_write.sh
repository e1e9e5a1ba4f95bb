#!/usr/bin/env bash
# Ctrl+C on wine's console while a whole file is being written: the
# program ends, the earlier file stands as it was and no temporary file is
# left beside it. Held back (--held, as the bridge holds it), Ctrl+C lets
# the write complete, and the program then ends with Ctrl+C's status
# (0xC000013A, which wine gives as 58).
#   interrupted_write.sh WINE INTERRUPTED_WRITE EXAMPLES
source "$(dirname "$0")/wine.bash" interrupted_write "$@"

# Starts the writer with ARGS on the folder WORK/plugin, holding the
# earlier plugin.win, and sends Ctrl+C once it writes; its status is then
# in WORK/ended.
interrupt_write() {
  rm -rf "$WORK/plugin" "$WORK/ended"
  mkdir "$WORK/plugin"
  printf ' 0 \r\n 2 \r\n 0 \r\n' > "$WORK/plugin/plugin.win"
  cp "$WORK/plugin/plugin.win" "$WORK/earlier"
  tm kill-session -t e2e 2> /dev/null || true
  start_shell
  tm send-keys -t e2e -l "'$WINE' '$PUGNORA' $* . ; echo \$? > '$WORK/ended'"
  tm send-keys -t e2e Enter
  wait_for writing || fail "the write did not start"
  [ "$(find "$WORK/plugin" -name '.plugin.win.*' | wc -l)" = 1 ] || fail "no temporary file while the write waits"
  tm send-keys -t e2e C-c
  wait_file "$WORK/ended" || fail "Ctrl+C did not end the program"
}

interrupt_write
if screen_text | grep -qF "was not interrupted"; then fail "the program went on after Ctrl+C"; fi
cmp "$WORK/earlier" "$WORK/plugin/plugin.win" || fail "the earlier file changed"
[ "$(ls -A "$WORK/plugin")" = plugin.win ] || fail "Ctrl+C left files behind: $(ls -A "$WORK/plugin")"

interrupt_write --held
screen_text | grep -qF "written, error 0" || fail "the held write did not complete: $(screen_text)"
[ "$(cat "$WORK/plugin/plugin.win")" = $' 1 \r' ] || fail "the held write did not replace the file"
[ "$(ls -A "$WORK/plugin")" = plugin.win ] || fail "the held write left files behind: $(ls -A "$WORK/plugin")"
[ "$(cat "$WORK/ended")" = 58 ] || fail "the held Ctrl+C ended the program with status $(cat "$WORK/ended")"
echo "PASS interrupted_write"
