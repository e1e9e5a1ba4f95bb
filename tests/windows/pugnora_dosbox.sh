#!/usr/bin/env bash
# The start on Windows, pugnora-dosbox.exe beside pugnora.com as the zip
# lays them out, under wine, with a stand-in for DOSBox's program that
# records how it was started (dosbox_stand_in.cpp):
#   - refused at once, DOSBox never started: a misspelt option (named with
#     the nearest one), options that do not go together, no stub in the
#     plugin folder, no console, a DOSBox that is not there;
#   - --install-stub puts pugnora.com in and says so;
#   - the newest DOSBox in Program Files (x86) is found and started in its
#     folder with the player's configuration of its version first, then the
#     bridge's lines (ZEB's folder on C:, its program run); the bridge on
#     wine's console serves the bout the stand-in asks for, and ends with
#     DOSBox, telling the bout; the bridge's configuration is gone;
#   - --dosbox PROGRAM and --conf FILE name them; a DOSBox that exits at once
#     ends the start with it;
#   - Ctrl+C ends only the bridge, with Ctrl+C's status (58 under wine), and
#     says that DOSBox goes on;
#   - its options are those of the start on Linux, LINUX_START, and
#     --version.
#   pugnora_dosbox.sh WINE PUGNORA_DOSBOX EXAMPLES STAND_IN DOS_DIR LINUX_START
# DOS_DIR holds pugnora.com. Skipped (77) without it (no nasm at the build).
[ -f "${5:-}/pugnora.com" ] || { echo "SKIP: no pugnora.com (nasm missing at the build)"; exit 77; }
source "$(dirname "$0")/wine.bash" pugnora_dosbox "$1" "$2" "$3"
STAND_IN=$(realpath "$4")
STUB=$(realpath "$5/pugnora.com")
LINUX_START=$(realpath "$6")

# The options a --help lists.
options_of() { "$@" --help | awk '/^Options:/ { on = 1; next } on' | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]*//' | sort -u; }
[ "$(options_of "$WINE" "$PUGNORA" | grep -vx -- --version)" = "$(options_of "$LINUX_START")" ] ||
  fail "the options differ from Linux's: $(diff <(options_of "$WINE" "$PUGNORA") <(options_of "$LINUX_START"))"

# The zip's folder, and ZEB's installation with a host program of its own.
mkdir -p "$WORK/pugnora" "$WORK/zeb/pugnora" "$WORK/other"
cp "$PUGNORA" "$STUB" "$WORK/pugnora/"
START=$WORK/pugnora/$(basename "$PUGNORA")
cp -r "$EXAMPLES/data" "$WORK/zeb/data"
cp "$EXAMPLES/plugin/card.cnf" "$WORK/zeb/pugnora/"
printf 'MZ' > "$WORK/zeb/ZEB.EXE"

# The Windows side's spellings of the prefix's folders.
windows_variable() { "$WINE" cmd /c "echo %$1%" 2> /dev/null | tr -d '\r'; }
unix_path() { "$WINE" winepath -u "$1" 2> /dev/null; }
windows_path() { "$WINE" winepath -w "$1" 2> /dev/null; }
PROGRAMS=$(unix_path "$(windows_variable 'ProgramFiles(x86)')")
CONFIGURATIONS=$(unix_path "$(windows_variable LOCALAPPDATA)\\DOSBox")
[ -d "$PROGRAMS" ] || fail "no Program Files (x86) in the wine prefix: $PROGRAMS"
# DOSBox as its installer leaves it, an older one beside it, and the
# player's configurations of both, the older version's written last.
installed=("$PROGRAMS/DOSBox-0.74-3" "$PROGRAMS/DOSBox-0.74-2" "$CONFIGURATIONS")
trap 'rm -rf "${installed[@]}"; e2e_cleanup' EXIT
for folder in "$PROGRAMS/DOSBox-0.74-3" "$PROGRAMS/DOSBox-0.74-2"; do
  mkdir -p "$folder"
  cp "$STAND_IN" "$folder/DOSBox.exe"
done
mkdir -p "$CONFIGURATIONS"
printf '[cpu]\r\ncycles=fixed 12345\r\n' > "$CONFIGURATIONS/dosbox-0.74-3.conf"
sleep 1
printf '[cpu]\r\ncycles=auto\r\n' > "$CONFIGURATIONS/dosbox-0.74-2.conf"
cp "$STAND_IN" "$WORK/other/DOSBox.exe"
printf '[cpu]\r\ncycles=fixed 23456\r\n' > "$WORK/other/players.conf"

LOG=$WORK/dosbox.log
export DOSBOX_STAND_IN_LOG DOSBOX_STAND_IN
DOSBOX_STAND_IN_LOG=$(windows_path "$LOG")

# What it refuses at once, without a console, starting nothing.
refused() {
  local expected=$1 text=$2 status=0
  shift 2
  "$WINE" "$START" "$@" < /dev/null > "$WORK/said" 2> "$WORK/refused" || status=$?
  [ "$status" = "$expected" ] || fail "pugnora-dosbox $* ended with status $status, not $expected: $(cat "$WORK/refused")"
  grep -qF -- "$text" "$WORK/refused" || fail "pugnora-dosbox $* did not say '$text': $(cat "$WORK/refused")"
  [ ! -e "$LOG" ] || fail "pugnora-dosbox $* started DOSBox"
}
ZEB=$(windows_path "$WORK/zeb")
refused 2 "unknown option '--dos-scren'; did you mean '--dos-screen'? (see --help)" --dos-scren "$ZEB"
refused 2 "--install-stub starts nothing: --dos-screen does not go with it" --install-stub --dos-screen "$ZEB"
refused 2 "--install-stub starts nothing: --dosbox does not go with it" --install-stub --dosbox x "$ZEB"
refused 1 "holds no PUGNORA.EXE: copy pugnora.com there under the name ZEB starts, or use --install-stub" "$ZEB"
refused 1 "holds no plugin folder no-such-plugin (see --plugin)" --plugin no-such-plugin "$ZEB"

"$WINE" "$START" --install-stub "$ZEB" < /dev/null > "$WORK/said" 2> "$WORK/refused" ||
  fail "--install-stub failed: $(cat "$WORK/refused")"
cmp "$STUB" "$WORK/zeb/pugnora/PUGNORA.EXE" || fail "pugnora.com was not put into the plugin folder"
grep -qF "pugnora-dosbox: pugnora.com copied into $ZEB\\pugnora\\ as PUGNORA.EXE" "$WORK/said" ||
  fail "--install-stub did not say so: $(cat "$WORK/said")"
[ ! -e "$LOG" ] || fail "--install-stub started DOSBox"
refused 2 "standard input and output must be a console, where the bridge runs" "$ZEB"
refused 1 "no DOSBox at C:\\nowhere\\DOSBox.exe (see --dosbox)" --dosbox 'C:\nowhere\DOSBox.exe' "$ZEB"

# pugnora-dosbox in the pane, the stand-in told what to do by WORK/stand-in.
printf '#!/bin/sh\nDOSBOX_STAND_IN=$(cat "%s") exec "%s" "%s" "$@"\n' "$WORK/stand-in" "$WINE" "$START" > "$WORK/start"
chmod +x "$WORK/start"
start_shell
# Runs it with ARGS, the pane's earlier lines gone.
start() {
  tm send-keys -t e2e -l clear
  tm send-keys -t e2e Enter
  tm clear-history -t e2e
  PUGNORA=$WORK/start run_pugnora_in "$WORK" "$@"
}

# The evening: the stand-in asks for a bout, played on wine's console.
echo bout > "$WORK/stand-in"
start "$ZEB"
play_to_its_end
[ "$(cat "$WORK/status")" = 0 ] || fail "pugnora-dosbox ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
grep -qx "answer: ok" "$LOG" || fail "the stand-in's bout was not answered ok: $(cat "$LOG")"
[ -s "$WORK/zeb/pugnora/plugin.win" ] || fail "the bout left no plugin.win"
# wine's console shows the lines after the bout over those before it, and
# breaks a long one without joining it.
said=$(tm capture-pane -p -J -S - -t e2e | sed "s/ *$//")
grep -qxF "The bridge served 1 bout:" <<< "$said" || fail "pugnora-dosbox did not tell the bouts fought"
result=$(head -n 1 "$WORK/zeb/pugnora/plugin.res" | tr -d '\r')
grep -qF "  bout 0000BEEF: results complete: ${result:0:40}" <<< "$said" || fail "pugnora-dosbox did not tell the bout fought"
[ ! -s "$WORK/stderr" ] || fail "pugnora-dosbox wrote to standard error: $(cat "$WORK/stderr")"

# How the stand-in was started: in its folder, the player's configuration
# of its version first, then the bridge's, which is gone now.
programs=$(windows_variable 'ProgramFiles(x86)')
grep -qxF "folder: $programs\\DOSBox-0.74-3" "$LOG" || fail "DOSBox was not started in its folder: $(cat "$LOG")"
players=$(windows_variable LOCALAPPDATA)\\DOSBox\\dosbox-0.74-3.conf
line=$(sed -n 's/^command line: //p' "$LOG")
[[ $line =~ ^\"$(printf '%q' "$programs")\\DOSBox-0\.74-3\\DOSBox\.exe\"\ -conf\ \"(.+)\"\ -conf\ \"(.+)\"$ ]] ||
  fail "DOSBox's command line is $line"
[ "${BASH_REMATCH[1]}" = "$players" ] || fail "the player's configuration was not first: $line"
bridges=${BASH_REMATCH[2]}
expected=$(printf '[autoexec]\r\nz:\r\nmount -u c > nul\r\nmount c "%s"\r\nc:\r\ncall ZEB.EXE\r\nexit\r' "$ZEB")
[ "$(sed -n "/^conf ${bridges//\\/\\\\}:\$/,/^exit/p" "$LOG" | sed 1d)" = "$expected" ] ||
  fail "the bridge's configuration is not what it needs: $(cat "$LOG")"
[ ! -e "$(unix_path "$bridges")" ] || fail "the bridge's configuration was left in $bridges"

# --dosbox and --conf; a DOSBox that ends at once ends the start with it.
rm "$LOG"
echo > "$WORK/stand-in"
other=$(windows_path "$WORK/other")
start --dosbox "$other\\DOSBox.exe" --conf "$other\\players.conf" "$ZEB"
[ "$(wait_exit)" = 0 ] || fail "pugnora-dosbox with --dosbox ended with status $(cat "$WORK/status"): $(cat "$WORK/stderr")"
grep -qF "command line: \"$other\\DOSBox.exe\" -conf \"$other\\players.conf\" -conf " "$LOG" ||
  fail "--dosbox and --conf were not taken: $(cat "$LOG")"
tm capture-pane -p -J -S - -t e2e | sed "s/ *$//" | grep -qxF "The bridge served no bout." || fail "pugnora-dosbox did not say it served no bout"

# Ctrl+C ends the bridge only.
rm "$LOG"
echo wait > "$WORK/stand-in"
start "$ZEB"
wait_for "Waiting for ZEB to ask for a bout" || fail "the bridge does not wait"
wait_file "$LOG" || fail "DOSBox was not started"
tm send-keys -t e2e C-c
[ "$(wait_exit)" = 58 ] || fail "Ctrl+C ended pugnora-dosbox with status $(cat "$WORK/status")"
grep -qF "pugnora-dosbox: the bridge has ended; DOSBox goes on, but ZEB's bouts are not fought until it runs again" \
  "$WORK/stderr" || fail "pugnora-dosbox did not say that DOSBox goes on: $(cat "$WORK/stderr")"
sleep 1
! grep -qx ended "$LOG" || fail "Ctrl+C ended DOSBox too"
touch "$LOG.end"
end=$((SECONDS + WAIT_SECONDS))
until grep -qx ended "$LOG"; do
  ((SECONDS < end)) || fail "the stand-in did not end"
  sleep 0.1
done
echo "PASS pugnora_dosbox"
