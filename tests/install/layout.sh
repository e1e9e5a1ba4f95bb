#!/usr/bin/env bash
# cmake --install into a temporary prefix lays out the programs and their
# manual pages, and pugnora.com where nasm built it, and nothing else; the
# installed programs run and name one version.
#   layout.sh CMAKE BUILD_DIR
set -euo pipefail

CMAKE=$1
BUILD=$(realpath "$2")
PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/pugnora-install.XXXXXX")
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL (install layout): $*" >&2; exit 1; }

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" > /dev/null || fail "cmake --install failed"

expected="bin/pugnora
bin/pugnora-card
bin/pugnora-dosbox
bin/pugnora-odds
share/man/man1/pugnora-card.1
share/man/man1/pugnora-dosbox.1
share/man/man1/pugnora-odds.1
share/man/man1/pugnora.1"
[ ! -f "$BUILD/pugnora.com" ] || expected+="
share/pugnora/pugnora.com"
installed=$(cd "$PREFIX" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files:
$installed
expected:
$expected"

for program in pugnora pugnora-odds pugnora-card pugnora-dosbox; do
  [ -x "$PREFIX/bin/$program" ] || fail "bin/$program is not executable"
done
plugin=$("$PREFIX/bin/pugnora" --version < /dev/null) || fail "pugnora --version failed"
odds=$("$PREFIX/bin/pugnora-odds" --version < /dev/null) || fail "pugnora-odds --version failed"
[[ $plugin =~ ^pugnora\ ([0-9]+\.[0-9]+\.[0-9]+)$ ]] || fail "pugnora --version printed: $plugin"
[ "$odds" = "pugnora-odds ${BASH_REMATCH[1]}" ] || fail "pugnora-odds --version printed: $odds (pugnora: $plugin)"
card=$("$PREFIX/bin/pugnora-card" --version < /dev/null) || fail "pugnora-card --version failed"
[ "$card" = "pugnora-card ${BASH_REMATCH[1]}" ] || fail "pugnora-card --version printed: $card (pugnora: $plugin)"
if [ -f "$BUILD/pugnora.com" ]; then
  cmp -s "$BUILD/pugnora.com" "$PREFIX/share/pugnora/pugnora.com" || fail "share/pugnora/pugnora.com is not the built one"
fi
"$PREFIX/bin/pugnora-dosbox" --help < /dev/null | grep -q '^Usage: pugnora-dosbox' || fail "pugnora-dosbox --help failed"
echo "PASS install layout"
