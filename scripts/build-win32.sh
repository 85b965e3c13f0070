#!/usr/bin/env bash
# Builds the Win32 backend of the platform layer and the portable PE reader
# with mingw-w64, and links tests/win32/PlatformCheck.cpp against them: a
# function missing from the backend, or one that does not compile for
# Windows, fails here. Output: build/win32/platform-check.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${MINGW_CXX:-x86_64-w64-mingw32-g++}
out=build/win32
mkdir -p "$out"
"$CXX" -std=c++20 -Wall -Wextra -Werror -O2 -Isrc \
  src/common/platform/PlatformWin32.cpp \
  src/common/platform/PeVersion.cpp \
  tests/win32/PlatformCheck.cpp \
  -static -o "$out/platform-check.exe" \
  -lversion -lshell32 -lole32 -luuid -ladvapi32
echo "Win32 backend built: $out/platform-check.exe"
