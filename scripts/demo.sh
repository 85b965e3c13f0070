#!/usr/bin/env bash
# The client's main job on this machine: sets up and builds, makes a demo
# publishing folder and a demo home folder (under demo/, not tracked) with a
# few of the maker's applications (real Windows executables with version
# resources, some older than what is published, with patches from them beside
# the published archives), signs everything it publishes with a key of its
# own and gives the client the public key, serves the publishing
# folder with quorvane-server on 127.0.0.1, points the client's settings at
# it, serves the data-collection endpoints over https with a certificate of
# its own, and starts the client from the demo home. The servers stop when
# the client exits. DEMO_WINDOWS=1 starts the Windows client instead, from
# Quorvane-win64.zip unpacked into the demo home, under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

bash scripts/build.sh
WINDOWS=${DEMO_WINDOWS:-0}
[ "$WINDOWS" != 1 ] || bash scripts/package-windows.sh

DEMO=$ROOT/demo
PUBLISH=$DEMO/publish
HOME_DIR=$DEMO/home
WORK=$DEMO/work
rm -rf "$PUBLISH" "$HOME_DIR" "$WORK"
mkdir -p "$PUBLISH" "$HOME_DIR" "$WORK/published"

SERVER=$ROOT/build/bin/quorvane-server

# The maker's signing key: the client gets the public half and then accepts
# only what the publishing folder's signed index lists.
KEY=$WORK/maker.key
PUBLIC_KEY=$("$SERVER" keygen --out "$KEY")

# name | installed version | published version ("-": none published) | description
APPS=(
  "Mondrix|21.4.0.0|21.5.0.0|Contabilita e fatturazione elettronica"
  "Ebranil|1.2.0.0|1.10.0.0|Gestione del magazzino e degli ordini"
  "Sorvane|3.10.0.0|3.10.0.0|Agenda appuntamenti e promemoria"
  "Korva|5.0.0.0|-|Strumenti di amministrazione"
  "KwilGest|7.2.0.0|7.3.0.0|Gestionale per il punto vendita"
  "PervoCassa|4.8.0.0|4.8.0.0|Cassa e scontrini"
)
echo "Making the demo applications..."
for entry in "${APPS[@]}"; do
  IFS='|' read -r name installed published description <<<"$entry"
  bash scripts/make-pe.sh "$name" "$installed" "$description" "$HOME_DIR/$name.exe"
  if [ "$published" != "-" ]; then
    bash scripts/make-pe.sh "$name" "$published" "$description" "$WORK/published/$name.exe"
    # An older installed version gets a patch, so its update fetches only what changed.
    delta=()
    [ "$installed" = "$published" ] || delta=(--delta-from "$HOME_DIR/$name.exe")
    "$SERVER" publish --root "$PUBLISH" --sign "$KEY" "${delta[@]}" "$WORK/published/$name.exe" >/dev/null
  fi
done

# The brand's web site shown above the cards: a local page, so that nothing
# leaves this machine.
mkdir -p "$PUBLISH/sito"
cat >"$PUBLISH/sito/index.html" <<'HTML'
<!DOCTYPE html>
<html lang="it"><head><meta charset="utf-8"><title>Quorvane</title>
<style>
  body { margin: 0; font-family: "Carlito", "Calibri", sans-serif; color: #1d2b44;
         background: linear-gradient(135deg, #f4f8fd, #dfeaf8); height: 100vh; display: flex;
         align-items: center; justify-content: center; }
  .box { text-align: center; max-width: 560px; padding: 24px; }
  h1 { font-size: 30px; margin: 0 0 10px; color: #1e5aa8; }
  p { font-size: 16px; line-height: 1.5; margin: 0; }
</style></head>
<body><div class="box"><h1>Le tue applicazioni, sempre aggiornate</h1>
<p>Qui sotto trovi i programmi installati in questa cartella: quelli con una versione nuova
si aggiornano con un tocco, uno alla volta o tutti insieme.</p></div></body></html>
HTML

# The Setup page's catalogues and packages.
bash scripts/demo-setup.sh "$PUBLISH" "$WORK"

# The Store's catalogues, pictures, sheets and Android package.
bash scripts/demo-store.sh "$PUBLISH"

# What else the client fetches itself is signed into the index too: both
# brands' catalogues, the pictures, the setup files and the Android package.
# The web pages (the site above the cards, the Store's sheets) are shown by
# the web view and stay outside it.
mapfile -t SIGNED < <(find "$PUBLISH/dse" "$PUBLISH/appimages" "$PUBLISH/screenimages" "$PUBLISH/setup" "$PUBLISH/app" \
  -type f ! -name '*.sig' ! -name '*.sha256' | sort)
"$SERVER" sign --key "$KEY" --root "$PUBLISH" "${SIGNED[@]}"

# The data-collection posts go over https: a certificate of the demo's own for
# 127.0.0.1, which the client's settings name as a trusted CA.
CERT=$WORK/demo-cert.pem
KEY=$WORK/demo-key.pem
openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=127.0.0.1" \
  -addext "subjectAltName=IP:127.0.0.1" -addext "basicConstraints=critical,CA:TRUE" \
  -keyout "$KEY" -out "$CERT" 2>/dev/null

PIDS=()
trap 'kill "${PIDS[@]}" 2>/dev/null || true' EXIT
# Starts quorvane-server with the given options and prints its port.
start_server() {
  local name=$1
  shift
  local port_file=$WORK/$name.port
  "$SERVER" --host 127.0.0.1 --port 0 --port-file "$port_file" "$@" >"$WORK/$name.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$port_file" ] && break
    kill -0 "${PIDS[-1]}" 2>/dev/null || { cat "$WORK/$name.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$port_file" ] || { echo "quorvane-server ($name) did not start" >&2; exit 1; }
}
start_server server --root "$PUBLISH"
URL="http://127.0.0.1:$(cat "$WORK/server.port")"
mkdir -p "$WORK/dati"
start_server dati --root "$PUBLISH" --data "$WORK/dati" --tls-cert "$CERT" --tls-key "$KEY"
DATA_URL="https://127.0.0.1:$(cat "$WORK/dati.port")"

if [ "$WINDOWS" = 1 ]; then
  unzip -q -o "$ROOT/build/win64/Quorvane-win64.zip" -d "$WORK"
  cp -r "$WORK/Quorvane/." "$HOME_DIR/"
  # Wine shows the machine's root as drive Z:.
  CERT="Z:${CERT//\//\\}"
else
  cp "$ROOT/build/bin/Quorvane" "$HOME_DIR/Quorvane"
fi
cat >"$HOME_DIR/Quorvane.ini" <<INI
[SERVER]
UpdateServer=$URL
CatalogServer=$URL
DownloadServer=$URL
HomePageAurem=$URL/sito/index.html
HomePageZelma=$URL/sito/index.html
DataServer=$DATA_URL
WebHost=$DATA_URL
CertificatoCA=$CERT
ChiavePubblica=$PUBLIC_KEY
[CONFIG]
CodiceCliente=DEMO
INI

echo "Update server: $URL (publishing folder $PUBLISH, signed by $KEY)"
echo "Data server:   $DATA_URL (records in $WORK/dati)"
echo "Home folder:   $HOME_DIR"
echo "Starting Quorvane; the servers stop when it exits."
cd "$HOME_DIR"
# The web view refuses its sandbox to root; as root (CI, containers) it runs without.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
status=0
if [ "$WINDOWS" = 1 ]; then
  source "$ROOT/scripts/wine-env.sh"
  qv_wine_prefix "$ROOT/build/win64/wine"
  "$WINE" Quorvane.exe "$@" || status=$?
  # A self-update's new executable runs in the same Wine prefix.
  "$WINESERVER" -w
  exit "$status"
fi
./Quorvane "$@" || status=$?
# A self-update starts the new executable and ends this one: the servers stay
# up while a client of this home folder runs.
while pgrep -f -- "^$HOME_DIR/Quorvane" >/dev/null || pgrep -f -- "^\./Quorvane" >/dev/null; do sleep 1; done
exit "$status"
