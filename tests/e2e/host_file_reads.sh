#!/usr/bin/env bash
# A run opens each of ZEB's files and the card once, and lists its own
# folder once, whatever it reads them for: traced with strace, with the
# host's names as given and in the upper case a DOS host leaves, and with
# an earlier bout's files to clear away. Each folder listed is listed once.
source "$(dirname "$0")/common.bash" host_file_reads "$@"
command -v strace > /dev/null || { echo "strace is needed for this test (tools/setup.sh tests)" >&2; exit 1; }
strace -f -o /dev/null true || { echo "strace cannot trace here" >&2; exit 1; }

HOST_FILES="plgcvrs.dat wrestlrs.dat wrestlrs.idx moves.dat moves.idx managers.dat managers.idx zeb.inf"

# traced_run: the run without a terminal in WORK/plugin, its file calls in
# WORK/trace.
traced_run() {
  local status=0
  # The leak checker of a sanitizer build cannot work under a tracer.
  (cd "$WORK/plugin" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -o "$WORK/trace" -e trace=openat,open "$PUGNORA" --transcript --seed 3 < /dev/null > /dev/null \
    2> "$WORK/err") || status=$?
  [ "$status" = 0 ] || fail "the traced run ended with status $status: $(cat "$WORK/err")"
}

# opens PATH: how many times the traced run opened PATH for reading.
opens() { grep -cF "\"$1\", O_RDONLY|O_NOCTTY|O_NONBLOCK" "$WORK/trace" || true; }
# listings: the folders the traced run listed (opened as a directory to
# read its entries), one line each time.
listings() { grep -F "O_NONBLOCK|O_CLOEXEC|O_DIRECTORY" "$WORK/trace" | sed 's/.*openat([^,]*, "\([^"]*\)".*/\1/'; }

# expect_each_once CASE NAME-OF-DATA-FILE...: every host file and the card
# opened once, and each folder listed at most once, the plugin's own once.
expect_each_once() {
  local case=$1 name
  shift
  for name in "$@"; do
    [ "$(opens "../data/$name")" = 1 ] || fail "$case: ../data/$name opened $(opens "../data/$name") times"
  done
  [ "$(opens card.cnf)" = 1 ] || fail "$case: card.cnf opened $(opens card.cnf) times"
  [ "$(listings | grep -cx '\.')" = 1 ] || fail "$case: the plugin's folder listed $(listings | grep -cx '\.') times"
  [ -z "$(listings | sort | uniq -d)" ] || fail "$case: folders listed more than once: $(listings | sort | uniq -d)"
}

copy_examples
traced_run
# shellcheck disable=SC2086
expect_each_once "names as given" $HOST_FILES
[ "$(listings | grep -c data)" = 0 ] || fail "the data folder was listed though every name is there as given"

copy_examples
plant_earlier_results
printf 'half a replay' > "$WORK/plugin/.pugnora.replay.4242-1"
traced_run
# shellcheck disable=SC2086
expect_each_once "an earlier bout's files" $HOST_FILES
[ "$(plugin_folder)" = "card.cnf history plugin.inj plugin.res plugin.win pugnora.replay pugnora.txt" ] ||
  fail "the folder holds $(plugin_folder)"

copy_examples
upper=()
for name in $HOST_FILES; do
  upper+=("${name^^}")
  mv "$WORK/data/$name" "$WORK/data/${name^^}"
done
traced_run
expect_each_once "upper-case names" "${upper[@]}"
[ "$(listings | grep -c data)" = 1 ] || fail "the data folder was listed $(listings | grep -c data) times"
