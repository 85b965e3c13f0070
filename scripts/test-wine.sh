#!/usr/bin/env bash
# Runs the Win32 backend's tests (tests/win32, cross-built into build/win64
# by scripts/build-windows.sh) under Wine, in the Wine prefix
# build/win64/wine. Fails when a test fails. Extra arguments go to the test
# program (e.g. --gtest_filter=Registro.*).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-windows.sh --target platform-tests platform-check
source scripts/wine-env.sh
trap qv_wine_end EXIT
qv_wine_prefix "$PWD/build/win64/wine"
# Wine takes the user's language from the locale: English, the one whose
# version resource the portable reader also prefers in a file of several.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# No Qt here: these programs need no display.
unset DISPLAY WAYLAND_DISPLAY

# What the host sees free on the prefix's drive C:, for the free-space test.
QV_LIBERO_C=$(df -B1 --output=avail "$WINEPREFIX/drive_c" | tail -n 1 | tr -d ' ')
export QV_LIBERO_C

status=0
timeout 300 "$WINE" build/win64/bin/platform-tests.exe "$@" || status=$?
# The prefix's server goes when its last program has; wait, so nothing is left running.
"$WINESERVER" -w
if [ $status -ne 0 ]; then
  echo "Win32 backend tests under Wine failed (exit $status)" >&2
  exit $status
fi
echo "Win32 backend tests under Wine passed"
