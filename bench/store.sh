#!/usr/bin/env bash
# Store benchmark (not part of the test run): on a 5,000-application catalogue
# (its import: bench/catalog.sh), grid rebuilds with a search text (goal:
# under 100 ms), live card controls while scrolling top to bottom (goal:
# bounded by the view), and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DQUORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build -j2 --target bench_store >/dev/null
QTWEBENGINE_DISABLE_SANDBOX=1 build/bench/bench_store
