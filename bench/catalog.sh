#!/usr/bin/env bash
# Catalogue import benchmark (not part of the test run): the 5,000-application
# catalogue imported against a RapidJSON DOM parse of the same text, rounds
# interleaved, the median ratio printed (goal: at most 3). Extra arguments go
# to the program (the number of rounds).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DQUORVANE_BUILD_BENCH=ON >/dev/null
nice -n 5 cmake --build build -j2 --target bench_catalog >/dev/null
build/bench/bench_catalog "$@"
