#!/usr/bin/env bash
# Installs the packages it needs when they are missing, builds everything
# with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh tests
cmake -S . -B build -G Ninja -DPUGNORA_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
