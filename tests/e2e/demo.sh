#!/usr/bin/env bash
# The quick start's demo bout, played to its end: the bout's folder stays,
# and the demo's last lines, each within 80 columns, say where the
# transcript is and give the command that shows the bout again, which does.
# The demo starts where its folder and the program have short paths, as in
# the repository after tools/demo.sh.
source "$(dirname "$0")/common.bash" demo "$@"

DEMO_BOUT=$(realpath "$(dirname "$0")/../../tools/demo-bout.sh")
start_shell
ln -s "$PUGNORA" "$WORK/pugnora"
tm send-keys -t e2e -l "cd '$WORK' && bash '$DEMO_BOUT' ./pugnora zeb; echo demo-status=\$?"
tm send-keys -t e2e Enter
wait_for "Press Enter to start the bout." || fail "the demo did not start"
tm send-keys -t e2e Enter
play_demo_to_its_end

# The whole pane, wrapped lines joined.
said=$(tm capture-pane -p -J -S - -t e2e)
grep -qx "demo-status=0" <<< "$said" || fail "the demo ended with $(grep -E '^demo-status=[0-9]+$' <<< "$said")"
plugin=$WORK/zeb/plugin
closing=$(sed -n '/^pugnora ended with exit status /,/^demo-status=/p' <<< "$said")
while IFS= read -r line; do
  ((${#line} <= 80)) || fail "a closing line of the demo goes past 80 columns: $line"
done <<< "$closing"
grep -qxF "The bout's transcript: zeb/plugin/pugnora.txt" <<< "$closing" ||
  fail "the demo does not say where the transcript is"
[ -s "$plugin/pugnora.txt" ] || fail "no transcript in $plugin"
again=$(grep -A1 -xF "To watch the bout again:" <<< "$closing" | tail -n 1)
[ "$again" = "  ./pugnora --replay zeb/plugin/pugnora.replay" ] || fail "the demo's command: $again"
# The command shows the bout again: its transcript is the bout's.
(cd "$WORK" && eval "$again --transcript") < /dev/null > "$WORK/again.txt" || fail "the demo's command failed"
cmp -s "$WORK/again.txt" "$plugin/pugnora.txt" || fail "the demo's command shows another bout"
echo "PASS demo"
