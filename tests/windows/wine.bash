# Shared by the Windows build's tests: the end-to-end scripts' helpers
# (../e2e/common.bash: a folder of their own removed on every exit, a tmux
# pane of 80x25, bounded waits), for a Windows PROGRAM run under WINE.
#   source wine.bash NAME WINE PROGRAM EXAMPLES
WINE=$2
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.bash" "$1" "$3" "$4"

# The folders' files, each byte for byte. The bouts kept in a history/
# folder are named by the time each run fought them (YYYYMMDD-HHMMSS-),
# which is left out.
same_folders() {
  local side kept
  for side in "$1" "$2"; do
    for kept in "$side"/*/history/*; do
      [ -e "$kept" ] || continue
      [[ $(basename "$kept") =~ ^[0-9]{8}-[0-9]{6}-(.+)$ ]] || fail "$3: a kept bout not named by its time: $kept"
      mv "$kept" "$(dirname "$kept")/${BASH_REMATCH[1]}"
    done
  done
  diff -r "$1" "$2" >&2 || fail "$3: the Windows build's files differ from the Linux build's"
}
