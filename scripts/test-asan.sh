#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), then each fuzz target briefly over
# its seed corpus (FUZZ_SECONDS each, default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/build-sanitized.sh build-asan address,undefined
source scripts/sanitizer-env.sh
mkdir -p build-asan/screenshots
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j2 --timeout 900)
for f in tests/fuzz/*_fuzz.cpp; do
  target=$(basename "$f" .cpp)
  echo "== $target over its seed corpus"
  FUZZ_NICE=0 FUZZ_BUILT=1 bash scripts/fuzz.sh "$target" "${FUZZ_SECONDS:-15}" 2>&1 | tail -n 40
done
