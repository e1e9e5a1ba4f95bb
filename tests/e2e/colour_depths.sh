#!/usr/bin/env bash
# Under terminal types of every colour depth (8, 16, 88 and 256 colours, and
# none), every glyph the program shows can be seen: none is drawn in its
# background's colour. At 80x23 the size notice says what to do; at 80x24
# a whole bout is played to its closing wait, the title in row 24 while
# the fight goes on.
source "$(dirname "$0")/common.bash" colour_depths "$@"

copy_examples
# Sixteen colours: no entry of the base terminal database has that depth.
mkdir -p "$WORK/terminfo"
printf 'pugnora-16color|xterm of sixteen colours,\n\tcolors#16, pairs#256, use=xterm-256color,\n' > "$WORK/terminfo.src"
tic -x -o "$WORK/terminfo" "$WORK/terminfo.src" || fail "tic cannot compile the 16-colour entry"
start_shell
tm send-keys -t e2e -l "export TERMINFO_DIRS='$WORK/terminfo:'"
tm send-keys -t e2e Enter

# The glyphs of screen FILE, captured with its colours, can all be seen.
expect_visible() {
  local hidden
  hidden=$(hidden_glyphs "$1")
  [ -z "$hidden" ] || fail "under TERM=$TYPE, glyphs in their background's colour at $2: $hidden"
}

# The key that starts the bout, then "f" for the rest at once; "o" at an
# overtime round's offer, any other key elsewhere. Each screen must be
# readable.
fast_bout() {
  expect_visible "$2" "wait $1"
  if [ "$1" = 1 ]; then
    grep -qF "Tale Of The Tape" "$2" || fail "under TERM=$TYPE, the first wait is not the tale of the tape"
    echo Space f
  elif grep -qF "(Press 'o' for an overtime round)" "$2"; then
    echo o
  else
    echo x
  fi
}

for TYPE in xterm screen linux pugnora-16color rxvt-unicode xterm-256color tmux-256color vt100; do
  tm send-keys -t e2e -l "export TERM=$TYPE"
  tm send-keys -t e2e Enter

  tm resize-window -t e2e -x 80 -y 23
  run_pugnora
  wait_for "q or Escape to quit." || fail "under TERM=$TYPE, no size notice at 80x23"
  tm capture-pane -p -e -t e2e > "$WORK/notice"
  expect_visible "$WORK/notice" "the size notice"
  [ "$(row 1) $(row 2) $(row 3)" = "Terminal too small: 80x24 needed, this one is 80x23." ] ||
    fail "under TERM=$TYPE, the notice reads: $(screen_text | head -3)"
  tm send-keys -t e2e q
  expect_interrupted "q at the notice under TERM=$TYPE"

  tm resize-window -t e2e -x 80 -y 24
  run_pugnora --seed 7
  play_waits "$TYPE" fast_bout
  [ "$(cat "$WORK/status")" = 0 ] || fail "under TERM=$TYPE, the bout ended with status $(cat "$WORK/status")"
  closing="$WORK/screens/$TYPE/$WAITS"
  grep -qF "Final Scorecard" "$closing" || fail "under TERM=$TYPE, the last wait is not the closing one"
  for n in $(seq 2 $((WAITS - 1))); do
    sed -n 24p "$WORK/screens/$TYPE/$n" | grep -qF "ZEB Pugnora v1.0" ||
      fail "under TERM=$TYPE, row 24 at wait $n does not hold the title"
  done
  rm -f "$WORK"/plugin/plugin.* "$WORK"/plugin/pugnora.*
done
echo "PASS colour_depths"
