#!/usr/bin/env bash
# Fuzzes the loading of a match (the card and every host file), the
# plugin's whole run on it, the reading of a replay with the bout fought
# again from it, pugnora-card make's reading of a card's JSON, and the
# reading and merging of the odds tool's shards, for FUZZ_SECONDS in all (a
# minute unless set), a share of it each: builds the libFuzzer targets with
# clang in build-fuzz, seeds them from tests/fuzz/corpus and
# tests/fuzz/shard-corpus, the example files, a replay of the example bout,
# the example JSONs and the odds tool's JSON of the example card, and exits
# non-zero when a fuzzer finds a crash, a hang, a bout that does not end or
# a sanitizer report. Without clang or its libFuzzer runtime
# it skips and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

if ! command -v clang++ >/dev/null 2>&1; then
  echo "run-fuzz: clang++ is not installed; skipping the fuzz run"
  exit 0
fi
probe=$(mktemp -d)
bout=$(mktemp -d)
trap 'rm -rf "$probe" "$bout"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "run-fuzz: clang's libFuzzer runtime is missing; skipping the fuzz run"
  exit 0
fi

# The whole program is instrumented for coverage and the sanitizers; the
# fuzz targets add libFuzzer's main themselves.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPUGNORA_FUZZ=ON -DPUGNORA_BENCHMARKS=OFF -DPUGNORA_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets=(hostdata_fuzz wholerun_fuzz replay_fuzz card_json_fuzz shard_fuzz)
cmake --build "$build" --target "${targets[@]}" pugnora pugnora-card pugnora-odds

# The seeds of the match targets: the checked-in ones (matches made to reach
# the edges: long and many rounds, huge and negative ratings and move
# values, names at the 80-column edge; and the inputs of past findings), and
# the example match, cut into pieces in the order the targets read them.
# The replay target starts from the replay of a bout of the example card,
# fought without a terminal in a copy of its folders. The card JSON target
# starts from the staged bout's JSON and the one show gives for the example
# card. The shard target starts from the checked-in shards (edge numbers, a
# hostile name, a key given twice) and from the JSON of runs, shards and a
# sweep of the example card, two shards of one run to an input. Each target
# grows a corpus of its own from its seeds.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/match" "$seeds/replay" "$seeds/card_json" "$seeds/shard"
cp tests/fuzz/corpus/* "$seeds/match"/
cp tests/fuzz/shard-corpus/* "$seeds/shard"/
{
  cat examples/plugin/card.cnf
  for f in plgcvrs.dat wrestlrs.dat wrestlrs.idx zeb.inf moves.dat moves.idx managers.dat managers.idx; do
    printf '\036'
    cat "examples/data/$f"
  done
} >"$seeds/match/examples"
cp -r examples/plugin examples/data "$bout"/
program="$PWD/$build/bin/pugnora"
(cd "$bout/plugin" && "$program" --transcript --seed 1 </dev/null >/dev/null)
cp "$bout/plugin/pugnora.replay" "$seeds/replay/example.replay"
cp examples/staged-bout.json "$seeds/card_json/staged-bout.json"
"$build/bin/pugnora-card" show --card examples/plugin/card.cnf --data examples/data --json \
  >"$seeds/card_json/example-card.json"
odds="$PWD/$build/bin/pugnora-odds"
shards="$PWD/$seeds/shard"
(
  cd "$bout/plugin"
  "$odds" --bouts 40 --seed 3 --json >"$shards/example-run"
  {
    "$odds" --bouts 20 --seed 3 --sweep rounds=1..3 --json
    printf '\036'
    "$odds" --bouts 20 --first-bout 21 --seed 3 --sweep rounds=1..3 --json
  } >"$shards/example-sweep-shards"
)

# The fuzzer's progress lines go to a log; only its summary, or on a finding
# the end of the log, is shown. The targets share the time.
mkdir -p "$build/artifacts"
# libFuzzer takes a time of 0 as no limit at all.
share=$((seconds / ${#targets[@]}))
if ((share < 1)); then share=1; fi
for target in "${targets[@]}"; do
  corpus="$build/corpus/${target%_fuzz}"
  mkdir -p "$corpus"
  case $target in
    replay_fuzz) cp "$seeds/replay"/* "$corpus"/ ;;
    card_json_fuzz) cp "$seeds/card_json"/* "$corpus"/ ;;
    shard_fuzz) cp "$seeds/shard"/* "$corpus"/ ;;
    *) cp "$seeds/match"/* "$corpus"/ ;;
  esac
  log="$build/$target.log"
  echo "== $target, $share s =="
  if ! "$build/tests/fuzz/$target" -max_total_time="$share" -timeout=30 -rss_limit_mb=2048 \
    -max_len=200000 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "run-fuzz: $target found a problem; the input is in $build/artifacts/" >&2
    exit 1
  fi
  tail -n 12 "$log"
done
