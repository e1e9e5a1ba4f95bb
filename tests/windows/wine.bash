# Shared by the Windows build's tests: the programs under wine beside the
# Linux build's, in a folder of their own removed on every exit.
#   source wine.bash NAME WINE [ARG...]
set -euo pipefail
WINE_TEST=$1
WINE=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-wine-$WINE_TEST.XXXXXX")
SOCKET="pugnora-wine-$WINE_TEST-$$"
WAIT_SECONDS=${PUGNORA_E2E_WAIT:-90}

tm() { tmux -L "$SOCKET" -f /dev/null -u "$@"; }
wine_cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap wine_cleanup EXIT

fail() {
  echo "FAIL ($WINE_TEST): $*" >&2
  if tm has-session -t wine 2>/dev/null; then
    echo "--- screen ---" >&2
    tm capture-pane -p -t wine >&2 || true
  fi
  exit 1
}

# A copy of the sample installation as DIR/plugin beside DIR/data.
copy_examples() {
  local examples=$1 dir=$2
  mkdir -p "$dir"
  cp -r "$examples/plugin" "$examples/data" "$dir/"
}

# The folders' files, each byte for byte.
same_folders() {
  diff -r "$1" "$2" >&2 || fail "$3: the Windows build's files differ from the Linux build's"
}

# A pane of 80x25 running a shell in DIR, for a program on wine's console.
start_pane() {
  command -v tmux >/dev/null || { echo "tmux is needed" >&2; exit 1; }
  tm new-session -d -s wine -x 80 -y 25 -c "$1" "env PS1='$ ' TERM=screen bash --norc --noprofile"
  wait_for '$' || fail "the shell did not start"
}
screen_text() { tm capture-pane -p -t wine; }
wait_for() {
  local end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    if screen_text | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until FILE is there.
wait_file() {
  local end=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < end)); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
