#!/usr/bin/env bash
# Configures and builds the AddressSanitizer + UndefinedBehaviorSanitizer
# tree (clang) in build-asan: the program, the server, every test and the
# fuzz targets.   scripts/build-asan.sh [TARGET...]   (default: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/install-deps.sh
# Test discovery runs the test programs during the build.
source scripts/sanitizer-env.sh
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_SANITIZE=address,undefined -DQUORVANE_BUILD_FUZZ=ON >/dev/null
cmake --build build-asan -j2 ${1:+--target "$@"}
