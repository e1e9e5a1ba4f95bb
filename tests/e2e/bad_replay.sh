#!/usr/bin/env bash
# Replays that are not whole and intact, each refused before anything is
# drawn: one line on standard error naming the file, the line and what is
# wrong, status 2, the terminal untouched and nothing written.
source "$(dirname "$0")/common.bash" bad_replay "$@"

copy_examples
(cd "$WORK/plugin" && "$PUGNORA" --transcript --seed 3 < /dev/null > /dev/null) || fail "no replay to damage"
good=$WORK/plugin/pugnora.replay
lines=$(wc -l < "$good")
mkdir "$WORK/bad"
head -c 200 "$good" > "$WORK/bad/cut"
head -n $((lines - 1)) "$good" > "$WORK/bad/nocheck"
sed 's/^name Dusty Kovac$/name Dusty Kovic/' "$good" > "$WORK/bad/changed"
sed '1s/.*/pugnora-replay 9/' "$good" > "$WORK/bad/format"
: > "$WORK/bad/empty"
mkdir "$WORK/bad/folder"
cmp -s "$good" "$WORK/bad/changed" && fail "the name was not changed"
cut_line=$(($(head -c 200 "$good" | wc -l) + 1))
name_line=$(grep -n '^name Dusty Kovac$' "$good" | cut -d: -f1)
cases=(
  "cut|line $cut_line: the line has no end: the replay is cut short"
  "nocheck|line $lines: no checksum line: the replay is cut short"
  "changed|line $lines: the checksum does not match: the replay has been changed or damaged"
  "format|line 1: format version '9' is not one this program reads (it reads 1)"
  "empty|line 1: the file is empty: not a replay"
  "missing|No such file or directory"
  "folder|Is a directory"
)
[ "$name_line" -gt 0 ] || fail "no name line"

start_shell
snapshot() { (cd "$WORK" && find plugin bad -type f -exec md5sum {} + | sort); }
before=$(snapshot)
for case in "${cases[@]}"; do
  name=${case%%|*}
  expected="pugnora: $WORK/bad/$name: ${case#*|}"
  # Without a terminal, for the transcript, the screen and the web page alike.
  for mode in transcript screen page page-on-stdout; do
    status=0
    case $mode in
      transcript) options=(--transcript) ;;
      screen) options=() ;;
      page) options=(--html "$WORK/page.html") ;;
      page-on-stdout) options=(--html -) ;;
    esac
    "$PUGNORA" --replay "$WORK/bad/$name" "${options[@]}" < /dev/null > "$WORK/out" 2> "$WORK/err" || status=$?
    [ "$status" = 2 ] || fail "$name ($mode): status $status"
    [ "$(cat "$WORK/err")" = "$expected" ] || fail "$name ($mode): $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$name ($mode) printed $(cat "$WORK/out")"
    [ ! -e "$WORK/page.html" ] || fail "$name ($mode) wrote the page"
  done
done
# On the terminal: nothing drawn, the settings and modes as they were.
tm pipe-pane -t e2e "cat >> '$WORK/pane'"
run_pugnora_in "$WORK/plugin" --replay "$WORK/bad/changed"
[ "$(wait_exit)" = 2 ] || fail "the changed replay on the terminal: status $(cat "$WORK/status")"
tm pipe-pane -t e2e
grep -qF "the checksum does not match" "$WORK/stderr" || fail "on the terminal: $(cat "$WORK/stderr")"
[ "$(pane_stty)" = "$stty_before" ] || fail "the terminal settings changed"
[ "$(terminal_modes)" = "$modes_before" ] || fail "the terminal modes changed"
if LC_ALL=C grep -q $'\033\[?1049h' "$WORK/pane"; then fail "the replay took over the terminal"; fi
[ "$(snapshot)" = "$before" ] || fail "a refused replay changed a file"
echo "PASS bad_replay"
