#!/usr/bin/env bash
# Runs the odds page's browser test, skipped (77) where there is no browser
# or no Python to drive it.
#   odds_page.sh PUGNORA-ODDS EXAMPLES OUT_DIR [--picture FILE]
command -v python3 >/dev/null || { echo "SKIP: no python3 to drive the browser"; exit 77; }
exec python3 -B "$(dirname "$0")/odds_page.py" "$@"
