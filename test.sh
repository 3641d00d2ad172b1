#!/usr/bin/env bash
# Sets everything up and runs every test: installs the missing Debian
# packages (with the test tools), builds in Release, runs CTest.
#   ./test.sh [ctest options]              the Release build in build/
#   ./test.sh --sanitize [ctest options]   the same tests built with
#       AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/;
#       the first fault ends the test that hit it.
set -euo pipefail
cd "$(dirname "$0")"
sanitize=false
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=true
  shift
fi
scripts/install-deps.sh --test
if $sanitize; then
  flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
  cmake --build build-sanitize -j"$(nproc)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  cd build-sanitize
else
  # The Release build also runs the layout and naming check (test "style").
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTOREL_BENCH=ON -DVANTOREL_STYLE_CHECK=ON
  cmake --build build -j"$(nproc)"
  cd build
fi
ctest --output-on-failure "$@"
