#!/usr/bin/env bash
# Sets everything up and runs every test: installs the missing Debian
# packages (with the test tools), builds in Release, runs CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTOREL_BENCH=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure "$@"
