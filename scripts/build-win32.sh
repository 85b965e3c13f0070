#!/usr/bin/env bash
# Builds the Win32 backend of the platform layer and its portable readers
# with mingw-w64, and links tests/win32/PlatformCheck.cpp against them: a
# function missing from the backend, or one that does not compile for
# Windows, fails here. Output: build/win32/platform-check.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${MINGW_CXX:-x86_64-w64-mingw32-g++}
out=build/win32
mkdir -p "$out"
# Every source of the platform layer but the other backend.
sources=()
for f in src/common/platform/*.cpp; do
  [ "$f" = src/common/platform/PlatformPosix.cpp ] || sources+=("$f")
done
"$CXX" -std=c++20 -Wall -Wextra -Werror -O2 -Isrc \
  "${sources[@]}" \
  tests/win32/PlatformCheck.cpp \
  -static -o "$out/platform-check.exe" \
  -lversion -lshell32 -lole32 -luuid -ladvapi32
echo "Win32 backend built: $out/platform-check.exe"
