#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p build/screenshots
cd build
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j2 --timeout 300
