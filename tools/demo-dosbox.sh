#!/usr/bin/env bash
# The demo's bout with ZEB in DOSBox, without ZEB: in FOLDER, a fresh copy
# of examples/ laid out as ZEB's installation (FOLDER/plugin beside
# FOLDER/data), whose ZEB.BAT stands in for ZEB and writes the sample's card
# as ZEB writes each bout's, pugnora.com is installed as the plugin and
# pugnora-dosbox starts DOSBox with ZEB.BAT and the bridge PROGRAM in this
# terminal (or, with --dos-screen, the bout in DOSBox's window). Then it
# shows the files the bout left for ZEB. FOLDER stays.
#   demo-dosbox.sh PROGRAM STUB FOLDER [--dos-screen]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "$1")
stub=$(realpath "$2")
zeb=$3
shift 3
mkdir -p "$zeb"
rm -rf "$zeb/plugin" "$zeb/data" "$zeb/ZEB.BAT" "$zeb/BOUT.CNF"
cp -r "$root/examples/plugin" "$root/examples/data" "$root/examples/ZEB.BAT" "$zeb/"
mv "$zeb/plugin/card.cnf" "$zeb/BOUT.CNF"
zeb=$(cd "$zeb" && pwd)
dosbox() { PUGNORA=$program PUGNORA_COM=$stub "$root/tools/pugnora-dosbox" --plugin plugin "$@"; }

dosbox --install-stub "$zeb"
if [ "${1:-}" = --dos-screen ]; then
  where="in DOSBox's window: type the keys there"
else
  where="in this terminal"
fi
cat <<KEYS

ZEB.BAT stands in for ZEB in DOSBox: it writes the sample's card (BOUT.CNF)
into the plugin folder and starts pugnora.com there, which asks the bridge
for the bout. The bout, Dusty Kovac against Marco Reyes, is fought $where:
  any key   continue at a wait
  f         fast mode (no pauses, no page waits)
  o         take the overtime round a draw offers
  c         overrule a knockout (a count of ten), at its announcement
DOSBox closes when ZEB.BAT ends, and the bridge tells the bout it fought.
KEYS
if [ -t 0 ]; then read -r -p "Press Enter to start DOSBox. " _; fi

status=0
dosbox --host ZEB.BAT "$@" "$zeb" || status=$?
echo "pugnora-dosbox ended with exit status $status."
for file in plugin.res plugin.win plugin.inj; do
  path=$zeb/plugin/$file
  [ -e "$path" ] || { echo "== $file: not written"; continue; }
  echo "== $file"
  tr -d '\r' < "$path"
done
echo
echo "The sample installation with ZEB.BAT is $zeb; pugnora-dosbox --help tells the rest."
exit "$status"
