#!/usr/bin/env bash
# In a terminal of 80x27 every wait says, dim on the row under the screen
# and in the terminal's title, what the bout waits for and which keys it
# takes there; the screen's 25 rows are byte for byte those of an 80x25
# terminal (the bout's replay shown there), and the title is given back at
# the end. Two bouts meet every kind of wait: a draw whose overtime round is
# taken and stopped, and a knockout. A replay says that it is one.
source "$(dirname "$0")/common.bash" wait_words "$@"

declare -A WORDS=(
  [tale]="tale of the tape: any key starts the bout"
  [page]="the page is full: any key goes on (f: the rest without waiting)"
  [round]="end of the round: any key goes on (f: the rest without waiting)"
  [knockout]="knockout: c overrules it, any other key goes on (f: also saves plugin.fin)"
  [stoppage]="the fight is stopped: any key goes on (f: also saves plugin.fin)"
  [result]="the bout is over: any key ends it (f: also saves plugin.fin)"
  [offer]="a draw: o for an overtime round, other keys end it (f: also saves plugin.fin)"
)

# The kind of wait the screen FILE (plain text, a row a line) shows. The
# line that ends a round or a fight may fill the page: then the wait for
# the full page comes first, and the one for the line's own kind follows on
# the empty page.
wait_kind() {
  local file=$1 text last row
  text=$(head -25 "$file" | tr -d '\n')
  last=$(sed -n '6,23p' "$file" | grep -v '^ *$' | tail -2 | tr -d '\n' || true)
  row=$(sed -n '6,23p' "$file" | grep -v '^ *$' | tail -1 || true)
  if [[ $text == *Cornerperson* ]]; then
    echo tale
  elif [[ $text == *"(Press 'o' for an overtime round)"* ]]; then
    echo offer
  elif [[ $text == *"Final Scorecard"* ]]; then
    echo result
  elif [ -z "$last" ]; then
    cat "$WORK/after_page"
  elif [ -n "$(sed -n '22,23p' "$file" | tr -d ' ')" ]; then
    line_kind "$last" "$row" > "$WORK/after_page"
    echo page
  else
    line_kind "$last" "$row"
  fi
}

# The wait that the play-by-play ends in, by its last two rows LAST and its
# last row ROW: an announcement of the winner, or a round's statistics,
# whose last line is "             NAME - KNOCKDOWNS".
line_kind() {
  if [[ $1 == *"The winner is "*"technical knockout"* ]]; then
    echo stoppage
  elif [[ $1 == *"The winner is "* ]]; then
    echo knockout
  elif [[ $2 =~ ^\ {13}[^\ ] ]]; then
    echo round
  else
    echo none
  fi
}

# At each wait: the words of its kind under the screen, dim, and in the
# title; "o" at an overtime round's offer, "f" at a full page or a round's
# end once one of its kind was met (no more of those waits in this bout),
# and "x" at every other wait.
check_wait() {
  local n=$1 file=$2 plain=$WORK/plain kind
  sed $'s/\033\\[[0-9;]*m//g' "$file" > "$plain"
  kind=$(wait_kind "$plain")
  [ -n "${WORDS[$kind]:-}" ] || fail "wait $n shows no kind of wait: $(cat "$plain")"
  local met=no
  ! grep -qx "$kind" "$WORK/kinds" || met=yes
  echo "$kind" >> "$WORK/kinds"
  [ "$(sed -n 26p "$plain")" = "${WORDS[$kind]}" ] ||
    fail "at wait $n ($kind) the row under the screen reads '$(sed -n 26p "$plain")'"
  sed -n 26p "$file" | grep -qF $'\033[2m' || fail "at wait $n ($kind) the row under the screen is not dim"
  [ "$(tm display-message -p -t e2e '#{pane_title}')" = "pugnora: ${WORDS[$kind]}" ] ||
    fail "at wait $n ($kind) the title is '$(tm display-message -p -t e2e '#{pane_title}')'"
  case $kind/$met in
    offer/*) echo o ;;
    page/yes | round/yes) echo f ;;
    *) echo x ;;
  esac
}

# Plays the bout of SEED as NAME at 80x27, then shows its replay at 80x25:
# each wait's 25 rows must be the same, colours and all.
play_and_compare() {
  local name=$1 seed=$2 n
  tm resize-window -t e2e -x 80 -y 27
  run_pugnora --seed "$seed"
  play_waits "$name" check_wait
  [ "$(cat "$WORK/status")" = 0 ] || fail "$name ended with status $(cat "$WORK/status")"
  [ "$(tm display-message -p -t e2e '#{pane_title}')" = "the shell's title" ] ||
    fail "after $name the title is '$(tm display-message -p -t e2e '#{pane_title}')'"
  local played=$WAITS
  echo "$name: seed $seed, $WAITS waits"
  cp "$WORK/plugin/pugnora.replay" "$WORK/$name.replay"
  mkdir -p "$ELSEWHERE"
  tm resize-window -t e2e -x 80 -y 25
  run_pugnora_in "$ELSEWHERE" --replay "$WORK/$name.replay"
  play_waits "$name.25" viewer_steps
  [ "$WAITS" = "$played" ] || fail "the replay of $name at 80x25 waited $WAITS times, the bout $played"
  for n in $(seq "$played"); do
    head -25 "$WORK/screens/$name/$n" | cmp -s - "$WORK/screens/$name.25/$n" ||
      fail "at wait $n of $name the screen at 80x27 is not that at 80x25:
$(head -25 "$WORK/screens/$name/$n" | diff - "$WORK/screens/$name.25/$n" | head -6)"
  done
}

copy_examples
start_shell
tm send-keys -t e2e -l "export TERM=xterm-256color; printf '\\033]2;%s\\007' \"the shell's title\""
tm send-keys -t e2e Enter
: > "$WORK/kinds"
echo none > "$WORK/after_page"

# Rounds of six seconds leave room for few points: many bouts are drawn.
sed -i '$s/^1@@3@@3@@n@@\r$/0.1@@2@@3@@n@@\r/' "$WORK/plugin/card.cnf"
stopped_in_overtime() { grep -q ' is declared a draw\.$' "$1" && grep -q 'technical knockout' "$1"; }
seed=$(seed_where stopped_in_overtime --overtime accept)
play_and_compare overtime "$seed"

# Fighter 1 named Tarquel rocks his man where nobody else can; without a
# knockdown limit his knockdowns are counted to ten.
copy_examples
sed -i '2s/^Dusty Kovac\r$/Tarquel\r/; $s/^1@@3@@3@@n@@\r$/1@@1@@0@@n@@\r/' "$WORK/plugin/card.cnf"
counted_out() { grep -q ' nine, ten\.$' "$1"; }
seed=$(seed_where counted_out)
play_and_compare knockout "$seed"

for kind in "${!WORDS[@]}"; do
  grep -qx "$kind" "$WORK/kinds" || fail "no wait of the kind '$kind' was met"
done

# A replay watched says so under the screen; q leaves it.
tm resize-window -t e2e -x 80 -y 27
run_pugnora_in "$ELSEWHERE" --replay "$WORK/knockout.replay"
wait_for "Cornerperson" || fail "the replay shows no tale of the tape"
wait_for "replay, tale of the tape: any key goes on (f: the rest at once, q: leave)" ||
  fail "the replay's first wait does not say what it is"
tm send-keys -t e2e q
[ "$(wait_exit)" = 0 ] || fail "q did not leave the replay"
echo "PASS wait_words"
