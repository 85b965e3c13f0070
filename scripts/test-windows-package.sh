#!/usr/bin/env bash
# Makes Quorvane-win64.zip (scripts/package-windows.sh), unpacks it into an
# empty folder and starts Quorvane.exe from there under Wine, in Italian and
# in Rome's time zone, on an X display of its own: it must show its window and
# log its start. The screen goes to build/screenshots/windows-package.png.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/package-windows.sh
source scripts/wine-env.sh
command -v xdotool >/dev/null || { echo "xdotool missing: run scripts/install-deps.sh" >&2; exit 1; }

work=$(mktemp -d)
trap 'qv_wine_end; rm -rf "$work"' EXIT
unzip -q build/win64/Quorvane-win64.zip -d "$work"
qv_wine_prefix "$ROOT/build/win64/wine"
qv_xvfb
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 TZ=Europe/Rome

cd "$work/Quorvane"
"$WINE" Quorvane.exe >"$work/out.txt" 2>&1 &
program=$!
window=
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name '^Quorvane' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
log=$(find "$work/Quorvane" -path '*LogQuorvane*' -name '*.log' 2>/dev/null | head -n 1)
mkdir -p "$ROOT/build/screenshots"
# Let it paint before the picture.
sleep 3
import -window root "$ROOT/build/screenshots/windows-package.png"
if [ -z "$window" ]; then
  echo "Quorvane.exe showed no window under Wine" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
if [ -z "$log" ] || ! grep -a -q 'Avvio Quorvane' "$log"; then
  echo "Quorvane.exe logged no start (log: ${log:-none})" >&2
  exit 1
fi
echo "Quorvane.exe from the package: window '$(xdotool getwindowname "$window")', log $(basename "$log"):"
grep -a 'Avvio Quorvane' "$log"
xdotool windowclose "$window" 2>/dev/null || true
for _ in $(seq 20); do kill -0 "$program" 2>/dev/null || break; sleep 0.5; done
echo "Screenshot: build/screenshots/windows-package.png"
