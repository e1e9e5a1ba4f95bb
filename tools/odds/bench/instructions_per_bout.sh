#!/usr/bin/env bash
# The instructions one bout of the odds tool takes on the sample card, on
# one thread, as valgrind's callgrind counts them: a run of 10,000 bouts
# less one of 5,000, over 5,000, so that loading the card and starting the
# program count for nothing. The count is the same at every run of the
# same binary; a build other than Release (-O3) counts otherwise.
#   instructions_per_bout.sh PUGNORA-ODDS [EXAMPLES] [SEED]
set -euo pipefail
odds=$(realpath "$1")
examples=$(realpath "${2:-$(dirname "$0")/../../../examples}")
seed=${3:-3}
command -v valgrind > /dev/null || { echo "valgrind is needed (tools/setup.sh tests)" >&2; exit 1; }

# instructions BOUTS: what callgrind counts for a run of BOUTS bouts.
instructions() {
  (cd "$examples/plugin" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$odds" --bouts "$1" --seed "$seed" --threads 1 --json 2>&1 > /dev/null) |
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}

five=$(instructions 5000)
ten=$(instructions 10000)
echo "instructions per bout: $(((ten - five) / 5000)) (sample card, seed $seed, one thread)"
