#!/usr/bin/env bash
# The demo's bout: fights the sample bout with PROGRAM in this terminal, in
# FOLDER, in a fresh copy of examples/ laid out as the host lays out its
# folders (FOLDER/plugin beside FOLDER/data), then shows the files the
# bout left for the host and says where its transcript is and how to watch
# it again, in lines that fit 80 columns where its paths do. FOLDER stays,
# for that.
#   demo-bout.sh PROGRAM FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -s "$1")
host=$2

# PATH as short as it can be given from here: relative to the current
# folder when that is shorter (./ before a name alone, so that it runs).
shown_path() {
  local absolute relative
  absolute=$(realpath -s "$1")
  relative=$(realpath -s --relative-to=. "$1")
  [[ $relative == */* ]] || relative=./$relative
  if [ ${#relative} -lt ${#absolute} ]; then echo "$relative"; else echo "$absolute"; fi
}
mkdir -p "$host"
rm -rf "$host/plugin" "$host/data"
cp -r "$root/examples/plugin" "$root/examples/data" "$host/"
host=$(cd "$host" && pwd)

cat <<'KEYS'

The sample bout: Dusty Kovac against Marco Reyes, three one-minute rounds.
  any key   continue at a wait
  f         fast mode (no pauses, no page waits); at the announcement of a
            knockout or stoppage and at a closing wait it also saves the
            screen as plugin.fin
  o         take the overtime round a draw offers
  c         overrule a knockout (a count of ten), at its announcement
KEYS
if [ -t 0 ]; then read -r -p "Press Enter to start the bout. " _; fi

status=0
(cd "$host/plugin" && "$program") || status=$?
echo "pugnora ended with exit status $status."

for file in plugin.res plugin.win plugin.inj plugin.fin; do
  path=$host/plugin/$file
  [ -e "$path" ] || { echo "== $file: not written"; continue; }
  echo "== $file"
  # The snapshot is in the PC character set, rows of the 80-column screen;
  # the others are plain text, whose long sentences break at a blank.
  if [ "$file" = plugin.fin ]; then
    iconv -f CP437 -t UTF-8 "$path" | tr -d '\r'
  else
    tr -d '\r' < "$path" | fold -s -w 80
  fi
done

echo
if [ -e "$host/plugin/pugnora.replay" ]; then
  echo "The bout's transcript: $(shown_path "$host/plugin/pugnora.txt")"
  echo "To watch the bout again:"
  printf '  %q --replay %q\n' "$(shown_path "$program")" "$(shown_path "$host/plugin/pugnora.replay")"
else
  echo "The bout did not reach its result: it left no transcript and no replay."
fi
exit "$status"
