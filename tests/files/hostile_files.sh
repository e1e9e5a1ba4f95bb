#!/usr/bin/env bash
# Names that are not what a program expects, for every file each program
# reads and writes, with the real binaries:
#   hostile_files.sh PUGNORA PUGNORA-ODDS PUGNORA-CARD EXAMPLES
# A FIFO, /dev/zero, a folder and a huge sparse file, as a card, a host
# file, a replay, a shard and a card's JSON, are each refused at once with
# one line naming the file and why, in little memory. A device, a FIFO and
# a link as the target of a card made and of a told bout's replay are
# written into or through, never replaced.
ODDS=$(realpath "$2")
CARD_TOOL=$(realpath "$3")
source "$(dirname "$0")/../e2e/common.bash" hostile_files "$1" "$4"

# Each refusal must come long before this; a hang or an endless read does
# not end on its own.
LIMIT_SECONDS=20
# Memory: a sanitizer build maps far more address space than it uses, so
# it is held by its resident size instead of its address space.
if LC_ALL=C grep -qa __asan_init "$PUGNORA"; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=600"
  bounded() { timeout "$LIMIT_SECONDS" "$@"; }
else
  bounded() { (ulimit -v $((600 * 1024)) && exec timeout "$LIMIT_SECONDS" "$@"); }
fi

# Runs COMMAND bounded, with no input: its status, and its error lines in
# WORK/err.
status_of() {
  local status=0
  bounded "$@" < /dev/null > "$WORK/out" 2> "$WORK/err" || status=$?
  echo "$status"
}

# expect_refusal WHAT STATUS ERROR COMMAND...: one line ERROR, status STATUS.
expect_refusal() {
  local what=$1 status=$2 error=$3 got
  shift 3
  got=$(status_of "$@")
  [ "$got" = "$status" ] || fail "$what: status $got ($(head -c 300 "$WORK/err"))"
  [ "$(cat "$WORK/err")" = "$error" ] || fail "$what: $(head -c 300 "$WORK/err")"
}

copy_examples
(cd "$WORK/plugin" && "$CARD_TOOL" show --json > "$WORK/bout.json") || fail "no JSON of the sample card"
(cd "$WORK/plugin" && "$ODDS" --bouts 3 --seed 1 --json > "$WORK/shard.json") || fail "no shard"
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 1 < /dev/null > /dev/null) || fail "no replay"
mv "$WORK/plugin/pugnora.replay" "$WORK/good.replay"
mkdir "$WORK/hostile"
mkfifo "$WORK/hostile/fifo"
ln -s /dev/zero "$WORK/hostile/zero"
mkdir "$WORK/hostile/folder"
truncate -s 2G "$WORK/hostile/huge"

# What each is refused as, for a file held to BOUND.
why() {
  case $1 in
    fifo | zero) echo "not a regular file" ;;
    folder) echo "Is a directory" ;;
    huge) echo "larger than $2" ;;
  esac
}

# In the plugin's folder: the card and a host file, as the host names them.
for kind in fifo zero folder huge; do
  copy_examples
  rm "$WORK/plugin/card.cnf"
  ln -s "$WORK/hostile/$kind" "$WORK/plugin/card.cnf"
  expect_refusal "plugin card $kind" 1 "pugnora: card.cnf: $(why $kind "a match card may be (1 MiB)")" \
    bash -c 'cd "$1" && exec "$2" --transcript --seed 1' - "$WORK/plugin" "$PUGNORA"
  [ ! -e "$WORK/plugin/pugnora.replay" ] || fail "a replay was written of a refused card ($kind)"

  copy_examples
  rm "$WORK/data/zeb.inf"
  ln -s "$WORK/hostile/$kind" "$WORK/data/zeb.inf"
  expect_refusal "plugin host file $kind" 1 "pugnora: ../data/zeb.inf: $(why $kind "a host file may be (1 GiB)")" \
    bash -c 'cd "$1" && exec "$2" --transcript --seed 1' - "$WORK/plugin" "$PUGNORA"
done

# Named on the command lines of the programs, as their user gave them.
copy_examples
cd "$WORK/plugin"
for kind in fifo zero folder huge; do
  h=$WORK/hostile/$kind
  expect_refusal "replay $kind" 2 "pugnora: $h: $(why $kind "a replay may be (64 MiB)")" \
    "$PUGNORA" --replay "$h" --transcript
  expect_refusal "shard $kind" 2 "pugnora-odds: --merge: $h: $(why $kind "a shard may be (64 MiB)")" \
    "$ODDS" --merge "$WORK/shard.json" "$h"
  expect_refusal "card JSON $kind" 2 "pugnora-card: cannot read $h: $(why $kind "a card's JSON may be (64 MiB)")" \
    "$CARD_TOOL" make "$h" -o "$WORK/made.cnf"
  expect_refusal "odds card $kind" 1 \
    "pugnora-odds: $h: $(why $kind "a match card may be (1 MiB)") (card $h, data ../data)" \
    "$ODDS" --card "$h" --bouts 3
  expect_refusal "show card $kind" 1 \
    "pugnora-card: $h: $(why $kind "a match card may be (1 MiB)") (card $h, data ../data)" \
    "$CARD_TOOL" show --card "$h"
done
# An endless standard input for a card's JSON is held to the same bound.
status=0
bounded "$CARD_TOOL" make - -o "$WORK/made.cnf" < /dev/zero > "$WORK/out" 2> "$WORK/err" || status=$?
[ "$status" = 2 ] || fail "JSON from /dev/zero: status $status"
[ "$(cat "$WORK/err")" = "pugnora-card: standard input: larger than a card's JSON may be (64 MiB)" ] ||
  fail "JSON from /dev/zero: $(cat "$WORK/err")"
[ ! -e "$WORK/made.cnf" ] || fail "refused JSON made a card"

# Causes name the path given, with the system's reason.
expect_refusal "missing card" 1 \
  "pugnora-odds: nothere.cnf: No such file or directory (card nothere.cnf, data ../data)" \
  "$ODDS" --card nothere.cnf --bouts 3
# The card's own ../data holds the host's files: it is named.
expect_refusal "missing data" 1 \
  "pugnora-odds: elsewhere/plgcvrs.dat: No such file or directory (card ./card.cnf, data elsewhere; ../data, the card's own ../data, holds ZEB's files: give --data ../data)" \
  "$ODDS" --data elsewhere --bouts 3
rm "$WORK/plugin/card.cnf"
expect_refusal "plugin without a card" 1 "pugnora: card.cnf: No such file or directory" \
  "$PUGNORA" --transcript --seed 1
copy_examples
cd "$WORK/plugin"

# Targets: the card made, and the replay of a told bout.
"$CARD_TOOL" make "$WORK/bout.json" -o "$WORK/card.cnf" || fail "no card made"
"$ODDS" --seed 1 --bout 3 --replay "$WORK/bout3.replay" > /dev/null 2>&1 || fail "no replay of bout 3"

# make_into TARGET and tell_into TARGET write to TARGET.
make_into() { bounded "$CARD_TOOL" make "$WORK/bout.json" -o "$1" < /dev/null; }
tell_into() { bounded "$ODDS" --seed 1 --bout 3 --replay "$1" < /dev/null > /dev/null 2>&1; }

# A FIFO, read by another program, gets the bytes and stays a FIFO.
mkfifo "$WORK/pipe"
for writer in make_into tell_into; do
  expected=$WORK/card.cnf
  [ "$writer" = tell_into ] && expected=$WORK/bout3.replay
  timeout "$LIMIT_SECONDS" cat "$WORK/pipe" > "$WORK/through" &
  reader=$!
  "$writer" "$WORK/pipe" || fail "$writer a FIFO failed"
  wait "$reader" || fail "the FIFO's reader of $writer failed"
  [ -p "$WORK/pipe" ] || fail "$writer replaced the FIFO"
  cmp -s "$WORK/through" "$expected" || fail "$writer: the FIFO's reader got other bytes"
done

# A device node of the test's own; the system's /dev/null is never a target.
if [ "$(id -u)" = 0 ]; then
  mknod "$WORK/null" c 1 3
  for writer in make_into tell_into; do
    "$writer" "$WORK/null" || fail "$writer a device failed"
    [ -c "$WORK/null" ] || fail "$writer replaced the device"
  done
fi
[ -c /dev/null ] || fail "/dev/null is no longer a character device"

# A link is followed: what it names is replaced, the link stays.
mkdir "$WORK/elsewhere"
for writer in make_into tell_into; do
  expected=$WORK/card.cnf
  [ "$writer" = tell_into ] && expected=$WORK/bout3.replay
  rm -f "$WORK/link" "$WORK/elsewhere/target"
  echo old > "$WORK/elsewhere/target"
  chmod 640 "$WORK/elsewhere/target"
  ln -s elsewhere/target "$WORK/link"
  "$writer" "$WORK/link" || fail "$writer a link failed"
  [ -L "$WORK/link" ] || fail "$writer replaced the link"
  cmp -s "$WORK/elsewhere/target" "$expected" || fail "$writer: the link's target holds other bytes"
  [ "$(stat -c %a "$WORK/elsewhere/target")" = 640 ] || fail "$writer: the target's permissions changed"
  [ "$(ls -A "$WORK/elsewhere")" = target ] || fail "$writer left $(ls -A "$WORK/elsewhere")"
done
echo "PASS hostile_files"
