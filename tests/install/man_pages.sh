#!/usr/bin/env bash
# The manual pages render with man, draw no warning from groff or man, have the
# usual sections, explain every option that --help names and refer to each
# other.
#   man_pages.sh MAN_DIR PUGNORA PUGNORA_ODDS PUGNORA_DOSBOX
set -euo pipefail

MAN_DIR=$(realpath "$1")
fail() { echo "FAIL (man pages, $page): $*" >&2; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=80

# check_page PAGE PROGRAM SECTION...
check_page() {
  page=$1
  local program=$2 source=$MAN_DIR/$1.1 text warnings option
  shift 2
  [ -f "$source" ] || fail "no $source"
  text=$(man -P cat -l "$source" 2> /dev/null) || fail "man -l failed"
  warnings=$(groff -man -ww -z "$source" 2>&1) || fail "groff failed: $warnings"
  [ -z "$warnings" ] || fail "groff warns: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "$@" FILES "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<< "$text" || fail "no section $section"
  done
  # The options --help names, each as an item of OPTIONS.
  local options
  options=$(awk '/^Options:/ { on = 1; next } on && /^[^ ]/ { on = 0 } on' <<< "$("$program" --help)" |
    grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]*//' | sort -u)
  [ -n "$options" ] || fail "no options found in $program --help"
  local described
  described=$(awk '/^OPTIONS$/ { on = 1; next } on && /^[A-Z]/ { on = 0 } on' <<< "$text")
  for option in $options; do
    grep -qE -- "^       (.*[ ,])?$option([ ,]|$)" <<< "$described" || fail "OPTIONS does not explain $option"
  done
}

# Every page as a reader's man sets it at 80 columns, each line adjusted:
# no warning.
for source in "$MAN_DIR"/*.1; do
  page=$(basename "$source" .1)
  warnings=$(MANROFFSEQ='' man --warnings -l "$source" 2>&1 > /dev/null) || fail "man --warnings failed: $warnings"
  [ -z "$warnings" ] || fail "man --warnings warns: $warnings"
done

check_page pugnora "$2" KEYS
check_page pugnora-odds "$3"
check_page pugnora-dosbox "$4"

# Each of the installed pages names the others under SEE ALSO.
programs="pugnora pugnora-odds pugnora-card pugnora-dosbox"
for page in $programs; do
  see_also=$(man -P cat -l "$MAN_DIR/$page.1" 2> /dev/null | awk '/^SEE ALSO$/ { on = 1; next } on && /^[A-Z]/ { on = 0 } on')
  for other in $programs; do
    [ "$other" = "$page" ] || grep -qE "(^|[ ,])$other\(1\)" <<< "$see_also" || fail "SEE ALSO does not name $other(1)"
  done
done
echo "PASS man pages"
