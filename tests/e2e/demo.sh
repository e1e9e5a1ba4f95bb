#!/usr/bin/env bash
# The quick start's demo bout, played to its end: the bout's folder stays,
# and the demo's last lines say where the transcript is and give the command
# that shows the bout again, which does.
source "$(dirname "$0")/common.bash" demo "$@"

DEMO_BOUT=$(realpath "$(dirname "$0")/../../tools/demo-bout.sh")
start_shell
tm send-keys -t e2e -l "bash '$DEMO_BOUT' '$PUGNORA' '$WORK/zeb'; echo demo-status=\$?"
tm send-keys -t e2e Enter
wait_for "Press Enter to start the bout." || fail "the demo did not start"
tm send-keys -t e2e Enter
play_demo_to_its_end

# The whole pane, wrapped lines joined.
said=$(tm capture-pane -p -J -S - -t e2e)
grep -qx "demo-status=0" <<< "$said" || fail "the demo ended with $(grep -E '^demo-status=[0-9]+$' <<< "$said")"
plugin=$WORK/zeb/plugin
grep -qxF "The bout's transcript is $plugin/pugnora.txt. To watch the bout again:" <<< "$said" ||
  fail "the demo does not say where the transcript is"
[ -s "$plugin/pugnora.txt" ] || fail "no transcript in $plugin"
again=$(grep -A1 -F "To watch the bout again:" <<< "$said" | tail -n 1)
[ "$again" = "  $(printf '%q --replay %q' "$PUGNORA" "$plugin/pugnora.replay")" ] || fail "the demo's command: $again"
# The command shows the bout again: its transcript is the bout's.
eval "$again --transcript" < /dev/null > "$WORK/again.txt" || fail "the demo's command failed"
cmp -s "$WORK/again.txt" "$plugin/pugnora.txt" || fail "the demo's command shows another bout"
echo "PASS demo"
