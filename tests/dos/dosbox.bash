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
