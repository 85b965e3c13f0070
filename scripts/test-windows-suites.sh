#!/usr/bin/env bash
# Runs the test suites cross-built into build/win64 (scripts/build-windows.sh)
# under Wine, each program whole (ctest in build/win64), the way a Windows
# user's machine would run them: in Italian (ANSI code page 1252) and Rome's
# time zone, on an X display of their own with QT_QPA_PLATFORM=offscreen.
# Tests that need quorvane-server start the Linux build's (built here when
# missing): Wine starts a Linux program as it starts a Windows one.
# Extra arguments go to ctest (e.g. -R common_tests).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
PREFIX=${QV_WIN64_PREFIX:-$PWD/../shared/win64}
bash scripts/build-windows.sh
PREFIX=$(cd "$PREFIX" && pwd)
if [ ! -x build/bin/quorvane-server ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j2 --target quorvane-server
fi

source scripts/wine-env.sh
trap qv_wine_end EXIT
qv_wine_prefix "$ROOT/build/win64/wine"
qv_xvfb
# A Linux path as Wine shows it (the machine's root is drive Z:).
windows_path() { echo "Z:${1//\//\\}"; }
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(windows_path "$PREFIX/bin");$(windows_path "$gcc_dir");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export QV_SERVER=$(windows_path "$ROOT/build/bin/quorvane-server")
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 TZ=Europe/Rome
# Wine hands a Windows program no QT_ variable of the machine's, only the
# ones named WINEQT_ (without that prefix). The offscreen platform on Windows
# sees no system font: it reads the font files of one folder, here Carlito
# (Calibri's metric twin, the program's font) and DejaVu Sans for the rest.
fonts=$ROOT/build/win64/fonts
mkdir -p "$fonts"
ln -sf /usr/share/fonts/truetype/crosextra/Carlito-*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$fonts/"
export WINEQT_PLUGIN_PATH=$(windows_path "$PREFIX/plugins") WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$(windows_path "$fonts")
mkdir -p build/win64/screenshots
status=0
ctest --test-dir build/win64 --no-tests=error --output-on-failure -j2 --timeout 900 "$@" || status=$?
"$WINESERVER" -w
exit $status
