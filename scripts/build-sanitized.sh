#!/usr/bin/env bash
# Configures and builds a clang tree with sanitizers:
#   scripts/build-sanitized.sh TREE SANITIZERS [TARGET...]   (default: everything)
# build-asan address,undefined: every program and test and the fuzz targets;
# build-tsan thread: the threaded parts (libFuzzer's coverage stays out of it);
# build-fuzz undefined: the fuzz targets' quick tree for long runs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
tree=$1
sanitizers=$2
shift 2
fuzz=ON
[ "$sanitizers" != thread ] || fuzz=OFF
bash scripts/install-deps.sh
# Test discovery runs the test programs during the build.
source scripts/sanitizer-env.sh
CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_SANITIZE="$sanitizers" -DQUORVANE_BUILD_FUZZ=$fuzz >/dev/null
cmake --build "$tree" -j2 ${1:+--target "$@"}
