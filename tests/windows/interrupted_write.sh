#!/usr/bin/env bash
# Ctrl+C on wine's console while a whole file is being written: the
# program ends, the earlier file stands as it was and no temporary file is
# left beside it.
#   interrupted_write.sh WINE INTERRUPTED_WRITE EXAMPLES
source "$(dirname "$0")/wine.bash" interrupted_write "$@"

mkdir "$WORK/plugin"
printf ' 1 \r\n 2 \r\n 0 \r\n' > "$WORK/plugin/plugin.win"
cp "$WORK/plugin/plugin.win" "$WORK/earlier"
start_shell
tm send-keys -t e2e -l "'$WINE' '$PUGNORA' . ; echo ended > '$WORK/ended'"
tm send-keys -t e2e Enter
wait_for writing || fail "the write did not start"
[ "$(find "$WORK/plugin" -name '.plugin.win.*' | wc -l)" = 1 ] || fail "no temporary file while the write waits"
tm send-keys -t e2e C-c
wait_file "$WORK/ended" || fail "Ctrl+C did not end the program"
if screen_text | grep -qF "was not interrupted"; then fail "the program went on after Ctrl+C"; fi
cmp "$WORK/earlier" "$WORK/plugin/plugin.win" || fail "the earlier file changed"
[ "$(ls -A "$WORK/plugin")" = plugin.win ] || fail "Ctrl+C left files behind: $(ls -A "$WORK/plugin")"
echo "PASS interrupted_write"
