#!/usr/bin/env bash
# Runs one libFuzzer target for a chosen time:
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# e.g. scripts/fuzz.sh zip_fuzz 600, or scripts/fuzz.sh pe_fuzz 0 -runs=10000000
# (0 seconds: no time limit). TARGET is a file name in tests/fuzz without
# ".cpp". Builds it in build-asan (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), starts from the seed corpus in
# tests/fuzz/corpus/TARGET and keeps what it learns in build-asan/fuzz/TARGET.
# A crash is saved as build-asan/fuzz/TARGET/crash-*: make it a case of the
# ordinary tests, fix the fault, then add the file to the seed corpus.
# FUZZ_QUICK=1 runs the target built with UndefinedBehaviorSanitizer only
# (build-fuzz), about twice as fast, for long runs; it learns into the same
# folder, so a later `scripts/fuzz.sh TARGET 0 -runs=0` replays everything
# it kept under AddressSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
if [ $# -lt 1 ] || [ ! -f "tests/fuzz/$1.cpp" ]; then
  echo "usage: $0 TARGET [SECONDS] [libFuzzer options...]; targets:" \
    $(cd tests/fuzz && ls ./*_fuzz.cpp | sed 's|./||; s|\.cpp$||') >&2
  exit 2
fi
target=$1
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))

# FUZZ_BUILT=1: the caller has just built the tree (scripts/test-asan.sh), so
# neither the configure nor the build is repeated for each target.
if [ "${FUZZ_QUICK:-0}" = 1 ]; then
  tree=build-fuzz
  [ "${FUZZ_BUILT:-0}" = 1 ] || bash scripts/build-sanitized.sh build-fuzz undefined "$target"
else
  tree=build-asan
  [ "${FUZZ_BUILT:-0}" = 1 ] || bash scripts/build-sanitized.sh build-asan address,undefined "$target"
fi

work=$ROOT/build-asan/fuzz/$target
mkdir -p "$work/corpus"
source scripts/sanitizer-env.sh
# The target's own files (logs of skipped entries) stay in its folder; the
# temporary folders of the file-based targets (settings file, archives) go to
# memory when it can, which doubles their speed.
cd "$work"
if [ -z "${FUZZ_TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then FUZZ_TMPDIR=/dev/shm; fi
export TMPDIR=${FUZZ_TMPDIR:-${TMPDIR:-/tmp}}
exec nice -n "${FUZZ_NICE:-15}" "$ROOT/$tree/bin/$target" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@" "$work/corpus" "$ROOT/tests/fuzz/corpus/$target"
