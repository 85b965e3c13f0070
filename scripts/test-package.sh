#!/usr/bin/env bash
# Builds the Debian package (build/quorvane_*.deb), installs it with apt on
# this machine and starts both programs from their installed paths: the
# server publishes the installed client and serves its version file; the
# client starts for a user of its own and keeps running. Needs root (or sudo):
# it changes the machine's installed packages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/quorvane_*.deb | head -n 1)
echo "== package $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
dpkg-deb --contents "$deb" | awk '{print $6}'

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "./$deb" >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # wait_for SECONDS TEST...: true once TEST holds
  local limit=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $limit ] || return 1
    sleep 0.2
  done
}

# The server, from /usr/bin: publishes the installed client, then serves it.
server=$(command -v quorvane-server)
[ "$server" = /usr/bin/quorvane-server ] || { echo "quorvane-server is not the installed one: $server"; exit 1; }
mkdir -p "$work/pub" "$work/data"
quorvane-server publish --root "$work/pub" /usr/lib/quorvane/Quorvane
quorvane-server --root "$work/pub" --host 127.0.0.1 --port 0 --port-file "$work/port" --data "$work/data" &
pids+=($!)
wait_for 10 test -s "$work/port" || { echo "the installed server did not start"; exit 1; }
version=$(curl -fsS "http://127.0.0.1:$(cat "$work/port")/quorvane/quorvane.ver")
echo "== installed server answers quorvane.ver: $(printf '%s' "$version" | head -c 60 | tr '\r\n' '  ')"

# The client, through the launcher in /usr/bin, for a user whose home is empty.
mkdir -p -m 700 "$work/home"
HOME="$work/home" XDG_DATA_HOME="" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen quorvane &
pids+=($!)
folder="$work/home/.local/share/quorvane"
has_log() { compgen -G "$folder/LogQuorvane/*.log" >/dev/null; }
wait_for 30 has_log || { echo "the installed client wrote no log in $folder"; ls -lR "$work/home"; exit 1; }
sleep 2
kill -0 "${pids[1]}" || { echo "the installed client ended"; exit 1; }
cmp /usr/lib/quorvane/Quorvane "$folder/Quorvane"
echo "== installed client runs from $folder: $(head -n 1 "$folder"/LogQuorvane/*.log)"
echo "== package test passed"
