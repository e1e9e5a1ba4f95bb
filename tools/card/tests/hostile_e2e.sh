#!/usr/bin/env bash
# The real pugnora-card under hostile conditions: a standard output that
# cannot be written or is closed, host texts that hold terminal commands,
# and misspelt commands.
#   hostile_e2e.sh PUGNORA-CARD EXAMPLES
set -uo pipefail
CARD=$(realpath "$1")
EXAMPLES=$(realpath "$2")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cp -r "$EXAMPLES/plugin" "$EXAMPLES/data" "$WORK"/
DATA="$WORK/data"
PLUGIN="$WORK/plugin"
cp "$EXAMPLES/staged-bout.json" "$WORK/bout.json"

# Runs the tool with $WORK/out and $WORK/err as standard output and error
# unless the command redirects them itself; the status goes to $status.
status=0
run() {
  "$@" 2>"$WORK/err"
  status=$?
}

# Output that cannot reach standard output is a failure, with the cause.
commands=(
  "roster --data $DATA"
  "roster --data $DATA --json"
  "show --card $PLUGIN/card.cnf --data $DATA"
  "show --card $PLUGIN/card.cnf --data $DATA --json"
  "make $WORK/bout.json --data $DATA -o -"
  "--help"
)
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086 # the words of a command are its arguments
  run "$CARD" $command >/dev/full
  [ "$status" = 1 ] || fail "$command > /dev/full: status $status, expected 1"
  [ "$(cat "$WORK/err")" = "pugnora-card: standard output: No space left on device" ] ||
    fail "$command > /dev/full said: $(cat "$WORK/err")"
  # shellcheck disable=SC2086
  run "$CARD" $command >&-
  [ "$status" = 1 ] || fail "$command with standard output closed: status $status, expected 1"
  [ "$(cat "$WORK/err")" = "pugnora-card: standard output is closed" ] ||
    fail "$command with standard output closed said: $(cat "$WORK/err")"
done

# A card made to a file needs no standard output, and takes no descriptor
# of it.
run "$CARD" make "$WORK/bout.json" --data "$DATA" -o "$WORK/made.cnf" >&-
[ "$status" = 0 ] || fail "make -o FILE with standard output closed: status $status: $(cat "$WORK/err")"
cmp -s "$WORK/made.cnf" <("$CARD" make "$WORK/bout.json" --data "$DATA" -o -) ||
  fail "make -o FILE with standard output closed wrote another card"
# A fault is told as always, whatever standard output is.
run "$CARD" make "$WORK/none.json" --data "$DATA" -o - >/dev/full
[ "$status" = 2 ] || fail "make of a missing JSON to /dev/full: status $status, expected 2"

# A card whose texts hold terminal commands: retitle the window, turn the
# text red.
cat >"$WORK/hostile.json" <<'JSON'
{"fighters": [{"name": "Rex\u001b]0;PWNED\u0007\u001b[31m\u00e9", "unlisted": true}, {"name": "Bull Garrity"}],
 "referee": "\u001b[2J"}
JSON
run "$CARD" make "$WORK/hostile.json" --data "$DATA" -o "$WORK/hostile.cnf"
[ "$status" = 0 ] || fail "make of the hostile card: status $status: $(cat "$WORK/err")"
LC_ALL=C.UTF-8 "$CARD" show --card "$WORK/hostile.cnf" --data "$DATA" >"$WORK/utf8" 2>&1
LC_ALL=C "$CARD" show --card "$WORK/hostile.cnf" --data "$DATA" >"$WORK/ascii" 2>&1
LC_ALL=C "$CARD" show --card "$WORK/hostile.cnf" --data "$DATA" --json >"$WORK/json" 2>&1
for shown in utf8 ascii json; do
  if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f]' "$WORK/$shown"; then fail "show ($shown) printed a control byte"; fi
done
grep -qxF "Fighter 1: Rex←]0;PWNED•←[31mé, in no roster record" "$WORK/utf8" ||
  fail "show in a UTF-8 locale: $(head -3 "$WORK/utf8")"
grep -qxF 'Referee: ←[2J' "$WORK/utf8" || fail "show in a UTF-8 locale: the referee is not shown as glyphs"
grep -qxF 'Fighter 1: Rex\x1B]0;PWNED\x07\x1B[31m\x82, in no roster record' "$WORK/ascii" ||
  fail "show in the C locale: $(head -3 "$WORK/ascii")"
grep -qF '"name": "Rex\u001b]0;PWNED\u0007\u001b[31mé"' "$WORK/json" || fail "show --json: $(head -3 "$WORK/json")"

# An error line quoting the JSON's text and a name of the host's.
printf '{"fighters": [{"name": "Rex\\u001b[31m"}, {}]}' >"$WORK/unknown.json"
LC_ALL=C "$CARD" make "$WORK/unknown.json" --data "$DATA" -o - >/dev/null 2>"$WORK/err"
expected='pugnora-card: '"$WORK"'/unknown.json: .fighters[0].name: no wrestler named "Rex\x1B[31m" in wrestlrs.dat'
grep -qF "$expected" "$WORK/err" || fail "the error line of an unknown name: $(cat "$WORK/err")"
if LC_ALL=C grep -q $'\x1b' "$WORK/err"; then fail "the error line printed an escape byte"; fi

# A misspelt command or option gets the nearest one.
run "$CARD" shw >/dev/null
[ "$status" = 2 ] || fail "shw: status $status, expected 2"
[ "$(cat "$WORK/err")" = "pugnora-card: unknown command 'shw'; did you mean 'show'? (see --help)" ] ||
  fail "shw said: $(cat "$WORK/err")"
run "$CARD" roster --jsn >/dev/null
[ "$(cat "$WORK/err")" = "pugnora-card: unknown option '--jsn'; did you mean '--json'? (see --help)" ] ||
  fail "roster --jsn said: $(cat "$WORK/err")"

[ "$failures" = 0 ] || exit 1
echo "pugnora-card under hostile conditions: all well"
