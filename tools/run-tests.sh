#!/usr/bin/env bash
# Installs the packages it needs when they are missing, builds everything
# with warnings as errors and runs every test, in build-tests/ (build/ is
# the README's own build).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh tests
cmake -S . -B build-tests -G Ninja -DPUGNORA_WERROR=ON
cmake --build build-tests
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
