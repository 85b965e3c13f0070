#!/usr/bin/env bash
# Cross-builds the Windows client and the tests with mingw-w64 against the
# prefix of Windows libraries: ../shared/win64 beside the clone, or the folder
# named by QV_WIN64_PREFIX. Output: build/win64/bin/Quorvane.exe (GUI program
# with its version resource, icon and manifest), the test programs in
# build/win64/tests/ and build/win64/bin/. Extra arguments go to the build
# (e.g. --target Quorvane).
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${QV_WIN64_PREFIX:-$PWD/../shared/win64}
if [ ! -f "$PREFIX/mingw64.cmake" ] || [ ! -f "$PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "No Windows libraries in $PREFIX (its mingw64.cmake and lib/cmake/Qt6 are missing):" >&2
  echo "put the prefix at ../shared/win64 beside the clone or name it with QV_WIN64_PREFIX=<folder>" >&2
  exit 1
fi
PREFIX=$(cd "$PREFIX" && pwd)
bash scripts/install-deps.sh
cmake -S . -B build/win64 -G Ninja --toolchain "$PREFIX/mingw64.cmake" -DQV_WIN64_PREFIX="$PREFIX" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win64 -j2 "$@"
