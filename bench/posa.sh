#!/usr/bin/env bash
# What flushing to disk costs a 256 MiB update (not part of the test run):
# the file written and placed with the placement's flushes, against written
# and renamed with none, three rounds each, in a folder on the build's disk.
# Needs a tree configured with -DQUORVANE_BUILD_BENCH=ON (bench/posa.sh BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
cmake --build "$BUILD" --target bench_posa -j2 >/dev/null
DIR=$(mktemp -d "$PWD/$BUILD/posa.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
"$BUILD/bench/bench_posa" "$DIR/home" 256 3
