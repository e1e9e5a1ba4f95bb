#!/usr/bin/env bash
# Whole bouts as a person would play them, once in fast mode and once at
# normal pace with a key at every wait, each ending with "f" at the closing
# wait, each in a folder that still holds an earlier bout's result files.
# The folder must then hold this bout's four files, its replay and its
# transcript, and nothing of the earlier ones; they must agree with each other and with the fighters of
# the tale of the tape, and plugin.fin must hold the screen the terminal
# showed at that wait, byte for byte.
source "$(dirname "$0")/common.bash" whole_fight "$@"

FIGHTER1="Dusty Kovac"
FIGHTER2="Marco Reyes"

# Plays one bout and ends it with "f" at the closing wait.
play() {
  local pace=$1
  play_to_closing_wait "$pace"
  echo "$pace: $KEYS keys before the closing wait"
  # At normal pace a round end, a full page or an announcement always waits.
  [ "$pace" = fast ] || [ "$KEYS" -gt 0 ] || fail "a bout at normal pace never waited for a key"
  tm send-keys -t e2e f
  local status
  status=$(wait_exit)
  [ "$status" = 0 ] || fail "exit status $status ($pace)"
}

# CR LF after every line, and nothing after the last one.
expect_crlf() {
  local file=$1
  [ -s "$file" ] || return 0
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$file does not end with CR LF"
  [ "$(grep -c $'\r$' "$file")" = "$(wc -l < "$file")" ] || fail "$file has a line without CR LF"
}

roster_number() {
  case $1 in
    "$FIGHTER1") echo 1 ;;
    "$FIGHTER2") echo 2 ;;
    *) fail "'$1' is neither fighter" ;;
  esac
}

check_results() {
  local pace=$1 dir=$WORK/plugin
  [ "$(plugin_folder)" = "card.cnf history plugin.fin plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt" ] ||
    fail "the folder holds more than this bout's files: $(plugin_folder)"
  grep -qF "$FIGHTER1" "$WORK/tale" && grep -qF "$FIGHTER2" "$WORK/tale" ||
    fail "the tale of the tape does not show the card's fighters"
  for f in plugin.res plugin.win plugin.inj plugin.fin; do
    [ -e "$dir/$f" ] || fail "no $f ($pace)"
    expect_crlf "$dir/$f"
  done

  local -a res
  mapfile -t res < <(tr -d '\r' < "$dir/plugin.res")
  local sentence=${res[0]} winner
  local ko_pattern=" via (((first|second|third|fourth)-round )?(knockout|technical knockout)) at the [0-9]{2}:[0-9]{2} mark( in overtime)?\.$"
  if [ "$sentence" = "The fight between $FIGHTER1 and $FIGHTER2 is declared a draw." ]; then
    winner=0
  elif [[ "$sentence" =~ ^(.+)\ defeats\ (.+)\ on\ points(\ in\ overtime)?\.$ ]] ||
       [[ "$sentence" =~ ^(.+)\ defeated\ (.+)$ko_pattern ]]; then
    winner=$(roster_number "${BASH_REMATCH[1]}")
    [ "$(roster_number "${BASH_REMATCH[2]}")" = $((3 - winner)) ] || fail "'$sentence' names one fighter twice"
  else
    fail "plugin.res begins with no result sentence: '$sentence'"
  fi
  printf ' 1 \r\n 2 \r\n %s \r\n 1 \r\n 1 \r\n 1 \r\n 2 \r\n' "$winner" | cmp -s - "$dir/plugin.win" ||
    fail "plugin.win does not name winner $winner of '$sentence': $(od -c "$dir/plugin.win")"

  # One injury sentence per injured fighter, fighter 1 first; plugin.inj
  # gives each one's roster number and the cards he misses.
  local expected_inj="" line name cards
  for line in "${res[@]:1}"; do
    [[ "$line" =~ ^($FIGHTER1|$FIGHTER2)\ .*\ will\ be\ out\ for\ approximately\ ([0-9]+)\ cards?\.$ ]] ||
      fail "not an injury sentence in plugin.res: '$line'"
    name=${BASH_REMATCH[1]}
    cards=${BASH_REMATCH[2]}
    expected_inj+=$(printf ' %s \r\n %s \r\n' "$(roster_number "$name")" "$cards")
    expected_inj+=$'\n'
  done
  [ "$(tr -d '\n' <<< "$expected_inj")" = "$(tr -d '\n' < "$dir/plugin.inj")" ] ||
    fail "plugin.inj does not list the injuries of plugin.res: $(od -c "$dir/plugin.inj")"
  [ "$(wc -l < "$dir/plugin.inj")" = $((2 * (${#res[@]} - 1))) ] || fail "plugin.inj has stray lines"

  # Rows 1 to 24 of the closing screen, trailing blanks off, in code page 437.
  head -n 24 "$WORK/closing" | sed 's/ *$//; s/$/\r/' | iconv -f UTF-8 -t CP437 > "$WORK/screen.fin" ||
    fail "the closing screen has a character outside code page 437"
  [ "$(wc -l < "$WORK/screen.fin")" = 24 ] || fail "the closing screen has fewer than 24 rows"
  cmp "$WORK/screen.fin" "$dir/plugin.fin" || fail "plugin.fin is not the closing screen ($pace)"
  grep -qF "$(head -c 40 <<< "$sentence")" "$WORK/closing" || fail "the closing screen does not show '$sentence'"
  # The transcript ends with the result, the injuries and the key's mark.
  local -a told=("$sentence" "" "${res[@]:1}" "[Key f: finish snapshot taken (plugin.fin)]")
  [ "$(tail -n "${#told[@]}" "$dir/pugnora.txt")" = "$(printf '%s\n' "${told[@]}")" ] ||
    fail "pugnora.txt does not end with the result, the injuries and the f: $(tail -n 5 "$dir/pugnora.txt")"
}

start_shell
for pace in fast normal; do
  copy_examples
  plant_earlier_results
  play "$pace"
  check_results "$pace"
  tr -d '\r' < "$WORK/plugin/plugin.res"
done
echo "PASS whole_fight"
