#!/usr/bin/env bash
# Sets everything up and starts Vantorel: installs the missing Debian
# packages, builds in Release, runs the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target vantorel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run it under a virtual display, for example: xvfb-run -a ./build/bin/vantorel" >&2
  exit 1
fi
exec ./build/bin/vantorel "$@"
