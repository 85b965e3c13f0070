#!/usr/bin/env bash
# Builds the platform layer's Win32 backend, tests/win32/PlatformCheck.cpp and
# the backend's tests with mingw-w64, in one CMake configure: a function
# missing from the backend, or one that does not compile for Windows, fails here.
# Output: build/win32/bin/platform-check.exe, build/win32/bin/platform-tests.exe
# (run under Wine by scripts/test-wine.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/win32 -G Ninja --toolchain cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQUORVANE_PLATFORM_ONLY=ON >/dev/null
cmake --build build/win32 -j2
echo "Win32 backend built: build/win32/bin/platform-check.exe, platform-tests.exe"
