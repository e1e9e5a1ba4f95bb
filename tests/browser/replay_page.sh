#!/usr/bin/env bash
# Runs the page's browser test, skipped (77) where there is no browser or no
# Python to drive it.
#   replay_page.sh PUGNORA KEPT_DIR OUT_DIR EXAMPLES [--picture FILE]
command -v python3 >/dev/null || { echo "SKIP: no python3 to drive the browser"; exit 77; }
exec python3 -B "$(dirname "$0")/replay_page.py" "$@"
