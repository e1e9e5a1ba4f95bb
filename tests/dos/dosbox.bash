# Headless DOSBox for the tests of the bridge.

# A headless test's WORK folder, removed on every exit with the bridge
# process `bridge` (when set) ended; fail says what went wrong, as NAME, and
# prints the logs LOG... (paths below WORK) that are there.
#   start_dosbox_test NAME LOG...
start_dosbox_test() {
  DOSBOX_TEST=$1
  shift
  DOSBOX_TEST_LOGS=("$@")
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-dosbox.XXXXXX")
  bridge=
  trap 'dosbox_test_cleanup' EXIT
  # Sanitizer builds and a loaded machine run slower; every wait allows for it.
  WAIT_SECONDS=${PUGNORA_E2E_WAIT:-120}
  fail() {
    echo "FAIL ($DOSBOX_TEST): $*" >&2
    local log
    for log in "${DOSBOX_TEST_LOGS[@]}"; do
      [ -f "$WORK/$log" ] && { echo "--- $log ---" >&2; cat "$WORK/$log" >&2; }
    done
    exit 1
  }
}
dosbox_test_cleanup() {
  [ -z "$bridge" ] || kill "$bridge" 2> /dev/null || true
  rm -rf "$WORK"
}

# run_dosbox runs the batch
# HOST.BAT at the root of DRIVE until DOSBox exits, which needs WORK (with
# WORK/home), DRIVE, WAIT_SECONDS and fail. DOSBox's status says nothing:
# the batch's last line writes OUT\DONE.TXT.
run_dosbox() {
  write_dosbox_conf
  HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout "$WAIT_SECONDS" dosbox -conf "$WORK/dosbox.conf" > "$WORK/dosbox.log" 2>&1 ||
    fail "DOSBox did not end in time"
  [ -f "$DRIVE/out/DONE.TXT" ] || fail "the host batch did not run to its end"
  rm -f "$DRIVE/out/DONE.TXT"
}

# The host's stand-in installation on DRIVE (in WORK, with EXAMPLES and
# PUGNORA): its data in DRIVE/zeb/data, the plugin folder PLUGIN holding
# DOS_DIR's pugnora.com as PUGNORA.EXE, the sample card as DRIVE/A.CNF; and
# WORK/direct/plugin, a direct run on the same card with seed 1.
#   lay_out_drive DOS_DIR
lay_out_drive() {
  DRIVE=$WORK/drive
  PLUGIN=$DRIVE/zeb/plugin
  mkdir -p "$PLUGIN" "$DRIVE/out" "$WORK/home" "$WORK/direct/plugin"
  cp -r "$EXAMPLES/data" "$DRIVE/zeb/data"
  cp -r "$EXAMPLES/data" "$WORK/direct/data"
  cp "$1/pugnora.com" "$PLUGIN/PUGNORA.EXE"
  cp "$EXAMPLES/plugin/card.cnf" "$DRIVE/A.CNF"
  cp "$EXAMPLES/plugin/card.cnf" "$WORK/direct/plugin/card.cnf"
  (cd "$WORK/direct/plugin" && "$PUGNORA" --transcript --seed 1 > /dev/null < /dev/null) || fail "the direct run failed"
}

# DRIVE/HOST.BAT for bout NAME (bout_lines), then OUT\DONE.TXT at its end.
#   host_batch NAME [SCRIPT [CARD]]
host_batch() {
  {
    echo '@echo off'
    bout_lines "$@"
    echo 'echo done > \OUT\DONE.TXT'
  } | sed 's/$/\r/' > "$DRIVE/HOST.BAT"
}

# The batch lines of bout NAME: the typist with SCRIPT when there is one,
# the sample card written as CARD.CNF unless CARD is nocard, pugnora.com
# with its words in OUT\NAME.TXT and its last frame in OUT\NAME.SCR, its
# errorlevel in OUT\NAME.RC, and the host's copies of the result files as
# OUT\NAME.RES, .WIN and .INJ.
#   bout_lines NAME [SCRIPT [CARD]]
bout_lines() {
  local name=$1 script=${2:-} card=${3:-}
  [ -z "$script" ] || echo "\\KEYTYPER.COM $script"
  echo 'cd \ZEB\PLUGIN'
  [ "$card" = nocard ] || echo 'copy \A.CNF CARD.CNF > NUL'
  echo "PUGNORA.EXE /S \\OUT\\$name.SCR > \\OUT\\$name.TXT"
  bout_end_lines "$name"
}

# The batch lines after pugnora.com of bout NAME returned: its errorlevel in
# OUT\NAME.RC, and the host's copies of the result files as OUT\NAME.RES,
# .WIN and .INJ.
#   bout_end_lines NAME
bout_end_lines() {
  local name=$1 kind
  echo "if errorlevel 1 goto ${name}F"
  echo "echo 0 > \\OUT\\$name.RC"
  echo "goto ${name}E"
  echo ":${name}F"
  echo "echo 1 > \\OUT\\$name.RC"
  echo ":${name}E"
  for kind in RES WIN INJ; do echo "copy PLUGIN.$kind \\OUT\\$name.$kind > NUL"; done
}

# Nothing of the bridge's or of pugnora.com's own is left in PLUGIN.
expect_no_exchange_files() {
  local left
  left=$(find "$PLUGIN" -mindepth 1 -iname 'pugnora.*' ! -name PUGNORA.EXE ! -name pugnora.replay ! -name pugnora.txt)
  [ -z "$left" ] || fail "left in the plugin folder: $left"
}

# The cause pugnora.com of bout NAME gave, on the line after it said that
# the bout failed.
stub_cause() { grep -a -A1 'pugnora: the bout failed:' "$DRIVE/out/$1.TXT" | tail -n 1 | tr -d '\r'; }

# DOSBox started in the background on HOST.BAT, as run_dosbox runs it, for
# a test that stops it midway: its process is DOSBOX_PID.
start_dosbox() {
  write_dosbox_conf
  HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dosbox -conf "$WORK/dosbox.conf" > "$WORK/dosbox.log" 2>&1 &
  DOSBOX_PID=$!
}

# WORK/dosbox.conf: DRIVE mounted as C:, HOST.BAT called, then DOSBox exits.
write_dosbox_conf() {
  cat > "$WORK/dosbox.conf" << CONF
[sdl]
fullscreen=false
[cpu]
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
mididevice=none
[autoexec]
mount c "$DRIVE"
c:
call \\HOST.BAT
exit
CONF
}

# For the tests of each side going away, with the bridge in a tmux pane of
# ../e2e/common.bash:

# The most seconds either side may take to see the other gone: five
# without a sign of life, and the looks around them.
LIMIT=8

# Kills DOSBox started with start_dosbox, when it runs.
stop_dosbox() {
  if [ -n "${DOSBOX_PID:-}" ]; then
    kill -9 "$DOSBOX_PID" 2> /dev/null || true
    wait "$DOSBOX_PID" 2> /dev/null || true
  fi
  DOSBOX_PID=
}

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
within_limit() { awk -v s="$1" -v l="$LIMIT" 'BEGIN { exit !(s <= l) }'; }

# pugnora.com of bout NAME ended with errorlevel 1, saying TEXT, and the
# bout left no plugin.win for the host.
expect_stub_failed() {
  local name=$1 text=$2
  [ "$(head -c 1 "$DRIVE/out/$name.RC")" = 1 ] || fail "bout $name: errorlevel $(cat "$DRIVE/out/$name.RC"), not 1"
  grep -qF "$text" "$DRIVE/out/$name.TXT" || fail "bout $name: pugnora.com did not say '$text': $(cat "$DRIVE/out/$name.TXT")"
  [ ! -e "$DRIVE/out/$name.WIN" ] || fail "bout $name: the host found a plugin.win"
}

# The bridge on the terminal, in the plugin folder, with ARGS, in a shell
# of its own: a bridge killed leaves its terminal as it was drawn. A
# session of its own keeps the tmux server meanwhile.
start_bridge() {
  tm has-session -t keep 2> /dev/null || tm new-session -d -s keep
  tm kill-session -t e2e 2> /dev/null || true
  start_shell
  run_pugnora_in "$PLUGIN" --bridge "$@"
  wait_for "Waiting for ZEB to ask for a bout" || fail "no waiting screen"
}

# The terminal shows that the bout is under way, in MODE (plain or screen).
wait_bout_under_way() {
  if [ "$1" = plain ]; then
    wait_for "Tale Of The Tape" || fail "the bout did not start on the terminal"
  else
    wait_for "The bout is shown in ZEB's window; it waits for a key there." || fail "the bout did not start in ZEB's window"
  fi
}

# Each records the seconds it measured in MEASURED, an array.

# DOSBox is killed: the bridge's bout fails within seconds, it waits again.
dos_side_killed() {
  local mode=$1 name=$2 started seconds
  host_batch "$name"
  start_dosbox
  wait_bout_under_way "$mode"
  started=$(now)
  stop_dosbox
  wait_for "failed: no sign of life from pugnora.com for 5 seconds" || fail "bout $name: the bridge did not see DOSBox gone"
  seconds=$(seconds_since "$started")
  within_limit "$seconds" || fail "bout $name: the bridge saw DOSBox gone after $seconds s"
  MEASURED+=("$mode, DOSBox killed: the bridge's bout failed after $seconds s")
  [ ! -e "$PLUGIN/plugin.win" ] || fail "bout $name: the failed bout left a plugin.win"
  wait_for "Waiting for ZEB to ask for a bout" || fail "bout $name: the bridge does not wait again"
  [ ! -s "$WORK/status" ] || fail "bout $name: the bridge ended"
}

# The bridge goes (Ctrl+C, or killed): pugnora.com ends, saying why.
bridge_goes() {
  local mode=$1 name=$2 how=$3 said started seconds
  host_batch "$name"
  start_dosbox
  wait_bout_under_way "$mode"
  started=$(now)
  if [ "$how" = stopped ]; then
    tm send-keys -t e2e C-c
    said="the bridge was stopped"
  else
    kill -9 "$(cat "$WORK/pid")"
    said="pugnora: the bridge gave no sign of life for 5 seconds; the bout ends without a result."
  fi
  wait_file "$DRIVE/out/$name.RC" || fail "bout $name: pugnora.com did not end"
  seconds=$(seconds_since "$started")
  within_limit "$seconds" || fail "bout $name: pugnora.com ended $seconds s after the bridge went"
  MEASURED+=("$mode, bridge $how: pugnora.com ended after $seconds s")
  wait_file "$DRIVE/out/DONE.TXT" || fail "bout $name: the host did not end"
  rm -f "$DRIVE/out/DONE.TXT"
  DOSBOX_PID=
  expect_stub_failed "$name" "$said"
  [ "$how" != stopped ] || grep -qxF $'pugnora: the bout failed:\r' "$DRIVE/out/$name.TXT" ||
    fail "bout $name: pugnora.com did not say that the bout failed: $(cat "$DRIVE/out/$name.TXT")"
}
