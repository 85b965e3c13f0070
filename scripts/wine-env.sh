# Sourced by the scripts that run Windows programs under Wine: Wine itself, a
# Wine prefix of the caller's (made once, then reused) and an X display of its
# own. Qt programs need the display even on the offscreen platform: without
# one, their event loop was seen never to end under Wine.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[ -x "$WINE" ] || { echo "Wine not found ($WINE): run scripts/install-deps.sh" >&2; exit 1; }
export WINEDEBUG=-all
# No offer to install Mono or Gecko: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

# qv_wine_prefix FOLDER: makes the Wine prefix FOLDER (wineboot takes a
# while) or reuses it, and exports WINEPREFIX.
qv_wine_prefix() {
  export WINEPREFIX=$1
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
    [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; return 1; }
  fi
  # Windows has Calibri, the program's font; Wine has its metric twin Carlito
  # (fonts-crosextra-carlito), as Linux does. Without it Qt falls back to a serif.
  if ! grep -q '"Calibri"="Carlito"' "$WINEPREFIX/user.reg"; then
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Calibri /d Carlito /f >/dev/null 2>&1
    "$WINESERVER" -w
  fi
}

# qv_xvfb: starts Xvfb on a free display and exports DISPLAY; qv_wine_end
# stops it.
QV_XVFB_PID=
qv_xvfb() {
  local n
  for n in $(seq 93 160); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    QV_XVFB_PID=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    if kill -0 "$QV_XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=:$n
      return 0
    fi
  done
  echo "No free X display for Xvfb" >&2
  return 1
}

# Ends the programs of this Wine prefix and our Xvfb.
qv_wine_end() {
  [ -z "${WINEPREFIX:-}" ] || "$WINESERVER" -k 2>/dev/null || true
  [ -z "$QV_XVFB_PID" ] || kill "$QV_XVFB_PID" 2>/dev/null || true
  QV_XVFB_PID=
}
