#!/usr/bin/env bash
# The Windows programs under wine against the Linux build's, on the same
# files: the plugin's result files, replay, transcript and standard output
# byte for byte for every example installation; the odds tool's JSON apart
# from its timing, with what-ifs, a sweep and a told bout; the card tool's
# cards and JSON both ways, paths in Windows' own spelling included.
#   same_files.sh WINE PUGNORA PUGNORA_ODDS PUGNORA_CARD LINUX_BIN EXAMPLES
source "$(dirname "$0")/wine.bash" same_files "$1" "$2" "$6"
ODDS=$(realpath "$3")
CARD=$(realpath "$4")
LINUX=$(realpath "$5")
command -v python3 >/dev/null || { echo "python3 is needed to compare JSON" >&2; exit 1; }

# Runs the Linux program NAME or its Windows build (SIDE linux|windows) in
# the current folder, its status after its output.
run() {
  local side=$1 name=$2 status=0
  shift 2
  if [ "$side" = linux ]; then
    "$LINUX/$name" "$@" || status=$?
  else
    local program
    case $name in
      pugnora) program=$PUGNORA ;;
      pugnora-odds) program=$ODDS ;;
      pugnora-card) program=$CARD ;;
    esac
    "$WINE" "$program" "$@" || status=$?
  fi
  echo "status $status"
}

# Each installation fought by both builds in copies of its own.
installations=(sample staged missing-moves)
make_installation() {
  local kind=$1 dir=$2
  copy_examples "$dir"
  case $kind in
    staged) "$LINUX/pugnora-card" make "$EXAMPLES/staged-bout.json" --data "$dir/data" -o "$dir/plugin/card.cnf" ;;
    missing-moves) rm "$dir/data/moves.dat" ;;
  esac
}
for kind in "${installations[@]}"; do
  for side in linux windows; do
    make_installation "$kind" "$WORK/$kind/$side"
    (cd "$WORK/$kind/$side/plugin" && run "$side" pugnora --transcript --seed 1 > ../stdout 2> ../stderr)
  done
  same_folders "$WORK/$kind/linux" "$WORK/$kind/windows" "$kind"
  echo "$kind: $(head -n 1 "$WORK/$kind/linux/plugin/plugin.res" 2>/dev/null || cat "$WORK/$kind/linux/stderr")"
done

# Equal but for the keys that time the run.
same_json() {
  python3 - "$1" "$2" <<'PY' || fail "$3: the JSON differs"
import json, sys
def untimed(o):
    if isinstance(o, dict):
        return {k: untimed(v) for k, v in o.items() if k not in ("seconds", "boutsPerSecond")}
    if isinstance(o, list):
        return [untimed(v) for v in o]
    return o
a, b = (untimed(json.load(open(p))) for p in sys.argv[1:3])
sys.exit(0 if a == b else 1)
PY
}
copy_examples "$WORK/odds"
cd "$WORK/odds/plugin"
odds_runs=(
  "--json --seed 11 --bouts 300 --threads 3"
  "--json --seed 5 --bouts 200 --rounds 5 --minutes 1.5 --knockdown-limit 0 --saved-by-bell yes --overtime accept"
  "--json --seed 7 --bouts 100 --sweep minutes=0.5..2:0.5 --rounds 4"
)
for i in "${!odds_runs[@]}"; do
  read -ra options <<< "${odds_runs[$i]}"
  run linux pugnora-odds "${options[@]}" > "$WORK/odds-linux-$i.json"
  run windows pugnora-odds "${options[@]}" > "$WORK/odds-windows-$i.json"
  [ "$(tail -n 1 "$WORK/odds-linux-$i.json")" = "status 0" ] || fail "pugnora-odds ${odds_runs[$i]} failed"
  for side in linux windows; do sed -i '$d' "$WORK/odds-$side-$i.json"; done
  same_json "$WORK/odds-linux-$i.json" "$WORK/odds-windows-$i.json" "pugnora-odds ${odds_runs[$i]}"
done
# A bout of a run told, and its replay, byte for byte.
run linux pugnora-odds --seed 7 --bout 42 --replay "$WORK/linux.replay" > "$WORK/bout-linux"
run windows pugnora-odds --seed 7 --bout 42 --replay "$WORK/windows.replay" > "$WORK/bout-windows"
cmp "$WORK/bout-linux" "$WORK/bout-windows" || fail "the told bout differs"
cmp "$WORK/linux.replay" "$WORK/windows.replay" || fail "the told bout's replay differs"

# Cards: shown as text and JSON alike, made back from that JSON byte for
# byte, and a staged bout made from a path with backslashes.
copy_examples "$WORK/card"
cd "$WORK/card/plugin"
for args in "show" "show --json" "roster --json"; do
  read -ra options <<< "$args"
  [ "$(run linux pugnora-card "${options[@]}")" = "$(run windows pugnora-card "${options[@]}")" ] ||
    fail "pugnora-card $args differs"
done
"$LINUX/pugnora-card" show --json > shown.json
run windows pugnora-card make shown.json -o made.cnf > /dev/null
cmp card.cnf made.cnf || fail "the card made from its own JSON differs from it"
staged='..\..\staged.json'
cp "$EXAMPLES/staged-bout.json" "$WORK/staged.json"
run windows pugnora-card make "$staged" --data '..\data' -o 'staged.cnf' > /dev/null
"$LINUX/pugnora-card" make "$WORK/staged.json" --data ../data -o staged-linux.cnf
cmp staged-linux.cnf staged.cnf || fail "the staged card differs"
run windows pugnora-card show --json --card 'staged.cnf' --data '..\data' > /dev/null
# A path is the user's own text, in any script: it reaches the messages
# whole, shown as the Linux build shows it outside a UTF-8 locale.
path='C:\zébra\card.cnf'
windows_message=$(run windows pugnora-card show --card "$path" 2>&1 >/dev/null)
linux_message=$(LC_ALL=C run linux pugnora-card show --card "$path" 2>&1 >/dev/null)
[ "$windows_message" = "$linux_message" ] || fail "the message differs: $windows_message"
echo "PASS same_files"
