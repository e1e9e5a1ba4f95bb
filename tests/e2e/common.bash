# Shared by the end-to-end scripts: the real binary in a tmux pane of 80x25,
# in a temporary copy of the sample host installation.
#   source common.bash NAME PUGNORA EXAMPLES
# Every wait is bounded, so a stuck program fails the test instead of
# hanging it; the tmux server and the copy are removed on every exit.
set -euo pipefail

E2E_NAME=$1
E2E_DIR=$(dirname "${BASH_SOURCE[0]}")
PUGNORA=$(realpath "$2")
EXAMPLES=$(realpath "$3")
command -v tmux >/dev/null || { echo "tmux is needed for the end-to-end tests" >&2; exit 1; }
[ -x "$PUGNORA" ] || { echo "no program at $PUGNORA" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-e2e-$E2E_NAME.XXXXXX")
SOCKET="pugnora-e2e-$E2E_NAME-$$"
# Sanitizer builds run several times slower; every wait allows for it.
WAIT_SECONDS=${PUGNORA_E2E_WAIT:-90}

# The glyphs travel as UTF-8; LC_ALL would override the locale under test.
unset LC_ALL
export LANG=C.UTF-8

tm() { tmux -L "$SOCKET" -f /dev/null -u "$@"; }

e2e_cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  echo "--- screen ---" >&2
  tm capture-pane -p -t e2e >&2 2>/dev/null || true
  exit 1
}

# A fresh copy of the installation: DIR/plugin beside DIR/data, in WORK
# unless DIR is given.
#   copy_examples [DIR]
copy_examples() {
  local dir=${1:-$WORK}
  mkdir -p "$dir"
  rm -rf "$dir/plugin" "$dir/data"
  cp -r "$EXAMPLES/plugin" "$EXAMPLES/data" "$dir/"
}

# A plain shell in an 80x25 pane, in the plugin folder, with a bare prompt.
start_shell() {
  tm new-session -d -s e2e -x 80 -y 25 -c "$WORK/plugin" \
    "env PS1='$ ' TERM=screen bash --norc --noprofile"
  wait_for '$' || fail "the shell did not start"
}

screen_text() { tm capture-pane -p -t e2e; }
# Row N (1 to 25) of the pane, without trailing blanks.
row() { screen_text | sed -n "${1}p" | sed 's/ *$//'; }

# The glyphs of the pane, captured with its colours into FILE, that are
# drawn in their background's colour (see hidden_glyphs.awk); nothing when
# every one can be seen.
hidden_glyphs() { awk -f "$E2E_DIR/hidden_glyphs.awk" "$1"; }

pane_stty() { stty -g -F "$(tm display-message -p -t e2e '#{pane_tty}')"; }

# The modes a program could leave behind in the terminal.
terminal_modes() {
  tm display-message -p -t e2e \
    'alternate=#{alternate_on} cursor=#{cursor_flag} keypad=#{keypad_flag} cursorkeys=#{keypad_cursor_flag} mouse=#{mouse_any_flag}'
}

# Waits until the screen shows TEXT.
wait_for() {
  local text=$1 end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits until FILE is there.
wait_file() {
  local end=$((SECONDS + WAIT_SECONDS))
  until [ -e "$1" ]; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

# Waits until the screen has not changed for SECONDS (a decimal), so that the
# program is waiting for a key and not between two lines or in a pause.
wait_still() {
  local still=$1 end=$((SECONDS + WAIT_SECONDS)) last now since
  last=$(screen_text)
  since=$(date +%s.%N)
  while ((SECONDS < end)); do
    sleep 0.2
    now=$(screen_text)
    if [ "$now" != "$last" ]; then
      last=$now
      since=$(date +%s.%N)
    elif awk -v a="$since" -v b="$(date +%s.%N)" -v s="$still" 'BEGIN { exit !(b - a >= s) }'; then
      return 0
    fi
  done
  return 1
}

# Starts the program in the pane, in the plugin folder, with ARGS. When it
# ends, WORK/status holds its exit status and WORK/stderr what it wrote
# there; WORK/pid is its process. The runner outlives a Ctrl+C that ends
# the program (its trap is a handler, which the program does not inherit),
# so that the status is always recorded.
#   run_pugnora [ARG...]
run_pugnora() { run_pugnora_in "$WORK/plugin" "$@"; }

# The same in folder DIR.
run_pugnora_in() {
  local dir=$1 args=""
  shift
  [ $# -eq 0 ] || printf -v args ' %q' "$@"
  rm -f "$WORK/status" "$WORK/pid"
  cat > "$WORK/run" <<RUN
trap : INT
cd "$dir"
sh -c 'echo \$\$ > "$WORK/pid"; exec "$PUGNORA"$args' 2> "$WORK/stderr"
echo \$? > "$WORK/status"
RUN
  stty_before=$(pane_stty)
  modes_before=$(terminal_modes)
  tm send-keys -t e2e -l "sh '$WORK/run'"
  tm send-keys -t e2e Enter
}

# Waits for the program to end; prints its exit status.
wait_exit() {
  local end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    if [ -s "$WORK/status" ]; then
      cat "$WORK/status"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# Waits for the program to end as Ctrl+C ends it, by SIGINT; WHAT is what
# ended it.
#   expect_interrupted WHAT
expect_interrupted() {
  local status
  status=$(wait_exit)
  [ "$status" = 130 ] || fail "exit status $status after $1, expected 130"
}

# The terminal as the program found it: the same settings and modes, and the
# shell's screen back (WORK holds a line written before the run).
expect_terminal_restored() {
  local marker=$1
  wait_for "$marker" || fail "the screen from before the run is not back"
  local stty_after
  stty_after=$(pane_stty)
  [ "$stty_after" = "$stty_before" ] || fail "terminal settings changed: $stty_before -> $stty_after"
  [ "$(terminal_modes)" = "$modes_before" ] || fail "terminal modes changed: $modes_before -> $(terminal_modes)"
  if screen_text | grep -qF "ZEB Pugnora"; then fail "the program's screen is still shown"; fi
}

# The card's pauses between two numbers of a count last a second; a screen
# still for longer is waiting for a key.
STILL_SECONDS=2.5

# Plays the bout in the pane until ENDED (a function) holds: a space after
# the tale of the tape, fast mode from the introduction on, then x at every
# wait that fast mode keeps.
#   play_until ENDED
play_until() {
  wait_for "Tale Of The Tape" || fail "no tale of the tape"
  tm send-keys -t e2e Space
  wait_for "LET'S GET IT ON!" || fail "no introduction"
  tm send-keys -t e2e f
  until "$1"; do
    wait_still "$STILL_SECONDS" || fail "the screen never came to rest"
    "$1" || tm send-keys -t e2e x
  done
}
# The demo's bout, until its shell line demo-status=N (the command line
# itself names demo-status too, but not with a number); a program run with
# run_pugnora, until it ends.
play_demo_to_its_end() { play_until demo_ended; }
demo_ended() { screen_text | grep -qE '^demo-status=[0-9]+$'; }
play_to_its_end() { play_until program_ended; }
program_ended() { [ -s "$WORK/status" ]; }

# Plays a bout from its start to the closing wait after the result: fast
# mode from the introduction on when PACE is fast, "o" at the offer of an
# overtime round and "x" at every other wait. Keeps the tale of the tape in
# WORK/tale and the closing screen in WORK/closing; KEYS is the number of
# keys it took between the two.
play_to_closing_wait() {
  local pace=$1
  KEYS=0
  run_pugnora
  wait_for "Tale Of The Tape" || fail "no tale of the tape"
  tm capture-pane -p -t e2e > "$WORK/tale"
  tm send-keys -t e2e Space
  if [ "$pace" = fast ]; then
    wait_for "LET'S GET IT ON!" || fail "no introduction"
    tm send-keys -t e2e f
  fi
  while :; do
    wait_still "$STILL_SECONDS" || fail "the screen never came to rest ($pace)"
    [ ! -e "$WORK/status" ] || fail "the program ended before its closing wait ($pace)"
    if screen_text | grep -qF "(Press 'o' for an overtime round)"; then
      tm send-keys -t e2e o
    elif screen_text | grep -qF "Final Scorecard"; then
      break
    else
      tm send-keys -t e2e x
    fi
    KEYS=$((KEYS + 1))
  done
  tm capture-pane -p -t e2e > "$WORK/closing"
}

# The result files of an earlier bout between two other wrestlers, some of
# them under the upper-case names a DOS host may have left, and its replay
# and transcript.
plant_earlier_results() {
  local dir=$WORK/plugin
  printf 'Old Timer defeats Young Gun on points.\r\n' > "$dir/PLUGIN.RES"
  printf ' 1 \r\n 2 \r\n 2 \r\n 1 \r\n 7 \r\n 1 \r\n 9 \r\n' > "$dir/Plugin.Win"
  printf ' 7 \r\n 3 \r\n' > "$dir/plugin.inj"
  printf 'Old Timer defeats Young Gun on points.\r\n' > "$dir/PLUGIN.FIN"
  for _ in $(seq 23); do printf '\r\n' >> "$dir/PLUGIN.FIN"; done
  printf 'pugnora-replay 1\n' > "$dir/Pugnora.Replay"
  printf 'Old Timer defeats Young Gun on points.\n' > "$dir/pugnora.txt"
}

# Plays the running program to its end: at each wait (a screen at rest) the
# screen, colours and all, is kept as WORK/screens/NAME/N, and POLICY, a
# function given N and that file, names the keys tmux sends (key names as
# send-keys takes them, such as x or Space). WAITS is then the number of
# waits.
#   play_waits NAME POLICY
play_waits() {
  local name=$1 policy=$2 n=0 key
  rm -rf "$WORK/screens/$name"
  mkdir -p "$WORK/screens/$name"
  while :; do
    wait_still "$STILL_SECONDS" || fail "the screen never came to rest ($name)"
    [ ! -e "$WORK/status" ] || break
    n=$((n + 1))
    tm capture-pane -p -e -t e2e > "$WORK/screens/$name/$n"
    key=$("$policy" "$n" "$WORK/screens/$name/$n")
    # shellcheck disable=SC2086 # the words are the keys
    tm send-keys -t e2e $key
  done
  WAITS=$n
}

# Keys of a person watching a replay: any key at every wait.
viewer_steps() { echo x; }

# Keys of a person who takes the overtime round the bout offers: o at the
# offer, any other key at every other wait.
take_overtime() {
  if grep -qF "(Press 'o' for an overtime round)" "$2"; then echo o; else echo x; fi
}

# A folder with no card and no ../data/ beside it.
ELSEWHERE=$WORK/away/elsewhere

# Shows pugnora.replay of the plugin folder again from a folder without any
# host file, a key at every wait: the program ends with status 0, the screen
# of every wait is the one of the bout played as NAME, and nothing is
# written. Then its transcript, printed with --transcript, is pugnora.txt.
#   expect_replay_of NAME
expect_replay_of() {
  local name=$1 played_waits=$WAITS n
  mkdir -p "$ELSEWHERE"
  cp "$WORK/plugin/pugnora.replay" "$WORK/$name.replay"
  run_pugnora_in "$ELSEWHERE" --replay "$WORK/$name.replay"
  play_waits "$name.again" viewer_steps
  [ "$(cat "$WORK/status")" = 0 ] || fail "the replay of $name ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
  [ "$WAITS" = "$played_waits" ] || fail "the replay of $name waited $WAITS times, the bout $played_waits"
  for n in $(seq "$played_waits"); do
    cmp -s "$WORK/screens/$name/$n" "$WORK/screens/$name.again/$n" ||
      fail "the replay of $name differs at wait $n: $(diff "$WORK/screens/$name/$n" "$WORK/screens/$name.again/$n" | head -5)"
  done
  [ -z "$(ls -A "$ELSEWHERE")" ] || fail "the replay wrote $(ls -A "$ELSEWHERE")"
  (cd "$ELSEWHERE" && "$PUGNORA" --replay "$WORK/$name.replay" --transcript < /dev/null > "$WORK/$name.txt") ||
    fail "--replay --transcript of $name failed"
  cmp -s "$WORK/$name.txt" "$WORK/plugin/pugnora.txt" || fail "the replay's transcript of $name is not pugnora.txt"
  [ -z "$(ls -A "$ELSEWHERE")" ] || fail "the replay's transcript wrote $(ls -A "$ELSEWHERE")"
  keep_replay_of "$name"
}

# With PUGNORA_E2E_KEEP set, the replay of NAME, the screens of its
# replay on the terminal and the bout's plugin.res are kept in
# PUGNORA_E2E_KEEP/E2E_NAME, for the tests of other views of the same bout.
keep_replay_of() {
  [ -n "${PUGNORA_E2E_KEEP:-}" ] || return 0
  local kept=$PUGNORA_E2E_KEEP/$E2E_NAME
  rm -rf "$kept"
  mkdir -p "$kept"
  cp "$WORK/$1.replay" "$kept/bout.replay"
  cp -r "$WORK/screens/$1.again" "$kept/screens"
  cp "$WORK/plugin/plugin.res" "$kept/plugin.res"
}

# The first seed from 1 on whose bout, fought by --transcript in a scratch
# copy of the plugin folder, has a transcript for which PREDICATE (a
# function given the transcript's file) holds. The transcript mode answers
# every wait with a blank, as the tests' keys do until the one that matters.
#   seed_where PREDICATE [ARG...]
seed_where() {
  local predicate=$1 seed
  shift
  rm -rf "$WORK/search"
  cp -r "$WORK/plugin" "$WORK/search"
  for seed in $(seq 1 300); do
    (cd "$WORK/search" && "$PUGNORA" --transcript --seed "$seed" "$@" < /dev/null > "$WORK/search.txt") ||
      fail "--transcript --seed $seed failed"
    if "$predicate" "$WORK/search.txt"; then
      rm -rf "$WORK/search" "$WORK/search.txt"
      echo "$seed"
      return 0
    fi
  done
  fail "no seed up to 300 gives a bout for $predicate"
}

# The names in the plugin folder, hidden ones too, on one line.
plugin_folder() { ls -A "$WORK/plugin" | tr '\n' ' ' | sed 's/ $//'; }

# A run on the terminal of another tmux session that holds the plugin
# folder while it waits after the tale of the tape; HOLDER is its process.
hold_folder() {
  tm new-session -d -s holder -x 80 -y 25 -c "$WORK/plugin" "exec env TERM=screen '$PUGNORA'"
  local end=$((SECONDS + WAIT_SECONDS))
  until tm capture-pane -p -t holder | grep -qF "Tale Of The Tape"; do
    ((SECONDS < end)) || fail "the holding run shows no tale of the tape"
    sleep 0.1
  done
  HOLDER=$(tm display-message -p -t holder '#{pane_pid}')
}

# Ends the holding run; returns once it is gone.
release_folder() {
  tm kill-session -t holder
  local end=$((SECONDS + WAIT_SECONDS))
  while kill -0 "$HOLDER" 2>/dev/null; do
    ((SECONDS < end)) || fail "the holding run did not end"
    sleep 0.1
  done
}

blanks() { printf "%${1}s" ""; }

# The version box on rows 8 to 14, as the host's users know it: the whole
# rows, or from column FROM on (the box and its shadow begin in column 15).
#   expect_box [FROM]
expect_box() {
  local from=${1:-1} rule blank
  rule=$(printf '═%.0s' {1..49})
  blank=$(blanks 49)
  local -a expected=(
    "              ▄ ╔${rule}╗"
    "              █ ║  This plugin requires a newer version of ZEB7.  ║"
    "              █ ║${blank}║"
    "              █ ║$(blanks 21)▄ OK $(blanks 23)║"
    "              █ ║$(blanks 21)▀▀▀▀$(blanks 24)║"
    "              █ ╚${rule}╝"
    "              $(printf '▀%.0s' {1..52})"
  )
  local i actual
  for i in "${!expected[@]}"; do
    actual=$(row $((8 + i)))
    [ "${actual:from-1}" = "${expected[$i]:from-1}" ] || fail "row $((8 + i)) is '$actual', expected '${expected[$i]}'"
  done
}
