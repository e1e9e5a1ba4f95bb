#!/usr/bin/env bash
# The bridge end to end, with the host in DOSBox: a batch host stand-in
# copies a card into the plugin folder and starts pugnora.com there, both
# directly and through a program that execs it as a host does, and copies
# the result files when it returns; pugnora --bridge on the Linux side
# fights the bouts. The host's copies must be byte for byte those of a
# direct run on the same card, bout after bout, also with stale files left
# in the folder; a failed bout ends pugnora.com with errorlevel 1 and the
# next bout still fights; Esc with no bridge leaves the folder as it was.
#   bridge_dosbox.sh PUGNORA PUGNORA_CARD EXAMPLES DOS_DIR
# DOS_DIR holds pugnora.com, esckey.com and hostexec.com. Skipped (77)
# without dosbox or without the DOS programs (no nasm at the build).
set -euo pipefail

PUGNORA=$(realpath "$1")
PUGNORA_CARD=$(realpath "$2")
EXAMPLES=$(realpath "$3")
DOS=${4:-}
command -v dosbox > /dev/null || { echo "SKIP: no dosbox"; exit 77; }
for program in pugnora.com esckey.com hostexec.com; do
  [ -n "$DOS" ] && [ -f "$DOS/$program" ] || { echo "SKIP: no $program (nasm missing at the build)"; exit 77; }
done

source "$(dirname "$0")/dosbox.bash"
start_dosbox_test "bridge in DOSBox" bridge.err dosbox.log

DRIVE=$WORK/drive
PLUGIN=$DRIVE/zeb/plugin
mkdir -p "$DRIVE/zeb" "$PLUGIN" "$DRIVE/cards" "$DRIVE/out" "$DRIVE/sync" "$WORK/home"
cp -r "$EXAMPLES/data" "$DRIVE/zeb/data"
cp "$DOS/pugnora.com" "$PLUGIN/PUGNORA.EXE"
cp "$DOS/esckey.com" "$DOS/hostexec.com" "$DRIVE/"
cp "$EXAMPLES/plugin/card.cnf" "$DRIVE/cards/a.cnf"
"$PUGNORA_CARD" make "$EXAMPLES/staged-bout.json" --data "$EXAMPLES/data" -o "$DRIVE/cards/b.cnf"
cmp -s "$DRIVE/cards/a.cnf" "$DRIVE/cards/b.cnf" && fail "the two cards are the same"
printf '1\r\n' > "$DRIVE/v1.dat"
cp "$EXAMPLES/data/plgcvrs.dat" "$DRIVE/v2.dat"

# What a direct run leaves on each card.
for card in a b; do
  mkdir -p "$WORK/direct-$card/plugin"
  cp -r "$EXAMPLES/data" "$WORK/direct-$card/data"
  cp "$DRIVE/cards/$card.cnf" "$WORK/direct-$card/plugin/card.cnf"
  (cd "$WORK/direct-$card/plugin" && "$PUGNORA" --transcript --seed 1 > /dev/null < /dev/null) ||
    fail "the direct run on card $card failed"
done

# Batch lines for one bout NAME on CARD, the plugin started by HOW (the
# stub itself, or the exec'ing host stand-in); errorlevel to out\NAME.RC.
bout() {
  local name=$1 card=$2 how=$3
  echo "copy \\CARDS\\$card.CNF CARD.CNF > NUL"
  echo "$how > \\OUT\\$name.TXT"
  bout_end_lines "$name"
}

# Bout NAME ended with errorlevel RC and the host's copies are those of the
# direct run on CARD.
expect_bout() {
  local name=$1 rc=$2 card=$3 kind
  [ -f "$DRIVE/out/$name.RC" ] || fail "bout $name: no errorlevel recorded"
  [ "$(head -c 1 "$DRIVE/out/$name.RC")" = "$rc" ] ||
    fail "bout $name: errorlevel $(cat "$DRIVE/out/$name.RC"), not $rc; it said: $(cat "$DRIVE/out/$name.TXT")"
  [ "$rc" = 0 ] || return 0
  for kind in res win inj; do
    cmp "$WORK/direct-$card/plugin/plugin.$kind" "$DRIVE/out/$name.${kind^^}" ||
      fail "bout $name: the host's plugin.$kind differs from the direct run's on card $card"
  done
}

{
  echo '@echo off'
  echo 'cd \ZEB\PLUGIN'
  bout B1 A PUGNORA.EXE
  bout B2 B \\HOSTEXEC.COM
  bout B3 A \\HOSTEXEC.COM
  echo 'copy \V1.DAT \ZEB\DATA\PLGCVRS.DAT > NUL'
  bout B4 B PUGNORA.EXE
  echo 'copy \V2.DAT \ZEB\DATA\PLGCVRS.DAT > NUL'
  bout B5 B \\HOSTEXEC.COM
  # A card.cnf that Linux makes while DOSBox holds the folder's listing:
  # the host's next write makes a CARD.CNF beside it. The wait refreshes
  # only the sync folder.
  echo 'del CARD.CNF'
  echo 'echo ready > \SYNC\READY.TXT'
  echo ':WAIT'
  echo 'md \SYNC\R'
  echo 'rd \SYNC\R'
  echo 'if not exist \SYNC\GO.TXT goto WAIT'
  bout B6 A PUGNORA.EXE
  echo 'echo done > \OUT\DONE.TXT'
} | sed 's/$/\r/' > "$DRIVE/HOST.BAT"

"$PUGNORA" --bridge "$PLUGIN" --transcript --seed 1 > "$WORK/bridge.out" 2> "$WORK/bridge.err" < /dev/null &
bridge=$!
# The stale files, made while the batch waits.
(
  end=$((SECONDS + WAIT_SECONDS))
  until [ -f "$DRIVE/sync/READY.TXT" ] || ((SECONDS > end)); do sleep 0.05; done
  cp "$DRIVE/cards/b.cnf" "$PLUGIN/card.cnf"
  for kind in res win inj; do echo stale > "$PLUGIN/plugin.$kind"; done
  touch "$DRIVE/sync/GO.TXT"
) &
stale_maker=$!
run_dosbox
wait "$stale_maker"
kill -0 "$bridge" 2> /dev/null || fail "the bridge ended"

expect_bout B1 0 a
expect_bout B2 0 b
expect_bout B3 0 a
expect_bout B4 1 b
stub_cause B4 | grep -q 'plgcvrs' ||
  fail "the failed bout did not give its cause on the DOS screen: $(cat "$DRIVE/out/B4.TXT")"
expect_bout B5 0 b
expect_bout B6 0 a
grep -q 'took CARD.CNF, the card written last, and removed the older card.cnf' "$WORK/bridge.err" ||
  fail "the bridge did not say which card it took"
grep -q 'waiting for the bridge, pugnora --bridge; Esc gives up' "$DRIVE/out/B1.TXT" ||
  fail "pugnora.com did not say what it waits for: $(cat "$DRIVE/out/B1.TXT")"
[ "$(grep -c 'results complete' "$WORK/bridge.err")" = 5 ] || fail "the bridge did not complete five bouts"
expect_no_exchange_files

kill "$bridge"
wait "$bridge" 2> /dev/null || true
bridge=

# Esc with no bridge: the request withdrawn, the folder as it was.
before=$(cd "$PLUGIN" && find . -type f -exec md5sum {} + | sort)
{
  echo '@echo off'
  echo 'cd \ZEB\PLUGIN'
  echo '\ESCKEY.COM'
  bout E1 A PUGNORA.EXE | sed '1d;/copy PLUGIN/d'
  echo 'echo done > \OUT\DONE.TXT'
} | sed 's/$/\r/' > "$DRIVE/HOST.BAT"
run_dosbox
expect_bout E1 1 a
grep -q 'request was withdrawn' "$DRIVE/out/E1.TXT" || fail "Esc did not withdraw the request: $(cat "$DRIVE/out/E1.TXT")"
after=$(cd "$PLUGIN" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "Esc left the folder changed:
$before
---
$after"
expect_no_exchange_files

# A bridge of another format is refused, and its answer and the request
# are not left behind.
{
  echo '@echo off'
  echo 'cd \ZEB\PLUGIN'
  bout V1 A PUGNORA.EXE | sed '1d;/copy PLUGIN/d'
  echo 'echo done > \OUT\DONE.TXT'
} | sed 's/$/\r/' > "$DRIVE/HOST.BAT"
(
  end=$((SECONDS + WAIT_SECONDS))
  until [ -f "$PLUGIN/PUGNORA.REQ" ] || ((SECONDS > end)); do sleep 0.05; done
  rm -f "$PLUGIN/PUGNORA.REQ"
  printf 'pugnora-bridge 2\r\nbout 00000000 ok\r\n' > "$WORK/answer"
  mv "$WORK/answer" "$PLUGIN/PUGNORA.ANS"
) &
other_bridge=$!
run_dosbox
wait "$other_bridge"
expect_bout V1 1 a
grep -q 'the bridge answered in another format: pugnora-bridge 2' "$DRIVE/out/V1.TXT" ||
  fail "an answer of another format was not refused: $(cat "$DRIVE/out/V1.TXT")"
expect_no_exchange_files
echo "PASS bridge in DOSBox"
