#!/usr/bin/env bash
# The client's main job on this machine: sets up and builds, makes a demo
# publishing folder and a demo home folder (under demo/, not tracked) with a
# few of the maker's applications (real Windows executables with version
# resources, some older than what is published), serves the publishing
# folder with quorvane-server on 127.0.0.1, points the client's settings at
# it and starts the client from the demo home. The server stops when the
# client exits.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

bash scripts/build.sh

DEMO=$ROOT/demo
PUBLISH=$DEMO/publish
HOME_DIR=$DEMO/home
WORK=$DEMO/work
rm -rf "$PUBLISH" "$HOME_DIR" "$WORK"
mkdir -p "$PUBLISH" "$HOME_DIR" "$WORK/published"

SERVER=$ROOT/build/bin/quorvane-server

# name | installed version | published version ("-": none published)
APPS=(
  "Mondrix|21.4.0.0|21.5.0.0"
  "Ebranil|1.2.0.0|1.10.0.0"
  "Sorvane|3.10.0.0|3.10.0.0"
  "Korva|5.0.0.0|-"
)
echo "Making the demo applications..."
for entry in "${APPS[@]}"; do
  IFS='|' read -r name installed published <<<"$entry"
  bash scripts/make-pe.sh "$name" "$installed" "$name (demo)" "$HOME_DIR/$name.exe"
  if [ "$published" != "-" ]; then
    bash scripts/make-pe.sh "$name" "$published" "$name (demo)" "$WORK/published/$name.exe"
    "$SERVER" publish --root "$PUBLISH" "$WORK/published/$name.exe" >/dev/null
  fi
done

PORT_FILE=$WORK/server.port
"$SERVER" --root "$PUBLISH" --host 127.0.0.1 --port 0 --port-file "$PORT_FILE" >"$WORK/server.log" 2>&1 &
SERVER_PID=$!
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$PORT_FILE" ] && break
  kill -0 "$SERVER_PID" 2>/dev/null || { cat "$WORK/server.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$PORT_FILE" ] || { echo "quorvane-server did not start" >&2; exit 1; }
URL="http://127.0.0.1:$(cat "$PORT_FILE")"

cp "$ROOT/build/bin/Quorvane" "$HOME_DIR/Quorvane"
cat >"$HOME_DIR/Quorvane.ini" <<INI
[SERVER]
UpdateServer=$URL
CatalogServer=$URL
DownloadServer=$URL
[CONFIG]
CodiceCliente=DEMO
INI

echo "Update server: $URL (publishing folder $PUBLISH)"
echo "Home folder:   $HOME_DIR"
echo "Starting Quorvane; the server stops when it exits."
cd "$HOME_DIR"
./Quorvane "$@"
