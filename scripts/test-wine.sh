#!/usr/bin/env bash
# Builds the Win32 backend's tests with mingw-w64 (scripts/build-win32.sh) and
# runs them under Wine, in a Wine prefix of their own under build/win32/wine:
# made once (wineboot takes a while), then reused. Fails when a test fails.
# Extra arguments go to the test program (e.g. --gtest_filter=Registro.*).
set -euo pipefail
cd "$(dirname "$0")/.."
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[ -x "$WINE" ] || { echo "Wine not found ($WINE): run scripts/install-deps.sh" >&2; exit 1; }

bash scripts/build-win32.sh

export WINEPREFIX=$PWD/build/win32/wine
export WINEDEBUG=-all
# No offer to install Mono or Gecko: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes the user's language from the locale: English, the one whose
# version resource the portable reader also prefers in a file of several.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# Wine refuses a prefix that another user owns (a developer's left where CI
# now runs as root, or the reverse): such a prefix is made anew.
if [ -e "$WINEPREFIX" ] && [ "$(stat -c %u "$WINEPREFIX")" != "$(id -u)" ]; then
  echo "Wine prefix $WINEPREFIX belongs to another user: making a new one"
  rm -rf "$WINEPREFIX"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$WINE" wineboot --init >/dev/null 2>&1 || true
  "$WINESERVER" -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
fi

# What the host sees free on the prefix's drive C:, for the free-space test.
QV_LIBERO_C=$(df -B1 --output=avail "$WINEPREFIX/drive_c" | tail -n 1 | tr -d ' ')
export QV_LIBERO_C

status=0
timeout 300 "$WINE" build/win32/bin/platform-tests.exe "$@" || status=$?
# The prefix's server goes when its last program has; wait, so nothing is left running.
"$WINESERVER" -w
if [ $status -ne 0 ]; then
  echo "Win32 backend tests under Wine failed (exit $status)" >&2
  exit $status
fi
echo "Win32 backend tests under Wine passed"
