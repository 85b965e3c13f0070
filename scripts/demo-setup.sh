#!/usr/bin/env bash
# The Setup page's part of the demo publishing folder: the setup catalogues
# of both brands under dse/, the logos under appimages/ and the packages'
# files under setup/ (an archive, a font, a database, a small installer, a
# file in a sub-folder). Called by demo.sh with the publishing folder and a
# scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
PUBLISH=$1
WORK=$2

mkdir -p "$PUBLISH/dse" "$PUBLISH/appimages" "$PUBLISH/setup/app" "$PUBLISH/setup/font" \
  "$PUBLISH/setup/dati" "$PUBLISH/setup/installer" "$PUBLISH/setup/doc" "$WORK/setup"

# An archive holding a tool and its notes.
bash scripts/make-pe.sh Strumenti 2.3.0.0 "Strumenti di manutenzione" "$WORK/setup/Strumenti.exe"
printf 'Strumenti di manutenzione 2.3\r\nAvviare Strumenti.exe dalla cartella di installazione.\r\n' \
  >"$WORK/setup/Leggimi.txt"
(cd "$WORK/setup" && zip -q -X "$PUBLISH/setup/app/Strumenti.zip" Strumenti.exe Leggimi.txt)
# A font, a database, a small installer and a document.
cp /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf "$PUBLISH/setup/font/Carlito-Regular.ttf"
head -c 65536 /dev/urandom >"$PUBLISH/setup/dati/Esempio.FDB"
bash scripts/make-pe.sh SetupStampa 1.0.0.0 "Driver della stampante fiscale" "$PUBLISH/setup/installer/SetupStampa.exe"
printf 'Manuale di Mondrix\r\n\r\nCapitolo 1: primi passi.\r\n' >"$PUBLISH/setup/doc/Manuale Mondrix.txt"

logo() {  # name, colour, letter
  cat >"$PUBLISH/appimages/$1" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="48" fill="$2"/>
  <text x="128" y="172" font-family="DejaVu Sans" font-weight="bold" font-size="140" fill="#ffffff"
        text-anchor="middle">$3</text>
</svg>
SVG
}
logo mondrix.svg "#1E5AA8" M
logo ebranil.svg "#2EA44F" E
logo sorvane.svg "#C2410C" S

# One catalogue per brand; the second brand installs Mondrix under its own name.
catalogo() {  # output file, brand name of Mondrix
  local mondrix=$2
  cat >"$1" <<JSON
{
  "Setup": [
    { "codeApp": "MDX", "name": "$mondrix", "description": "$mondrix - Contabilita e fatturazione elettronica",
      "logoname ": "mondrix.svg", "version": "21.05", "website": "http://127.0.0.1/", "filenameApp": "Mondrix.exe",
      "DownloadSetup": [
        { "codeSetup": "BASE", "name": "$mondrix", "description": "Il programma, il manuale e il collegamento sul desktop",
          "color": 2001064, "path": "",
          "Files": [
            { "url": "Mondrix.exe", "path": "", "filename": "$mondrix.exe", "operation": "SHORT" },
            { "url": "doc/Manuale Mondrix.txt", "path": "Documenti", "filename": "Manuale $mondrix.txt", "operation": "" } ] },
        { "codeSetup": "DATI", "name": "Archivio di esempio", "description": "Un database di prova (quello presente resta come copia numerata)",
          "color": 0, "path": "",
          "Files": [ { "url": "dati/Esempio.FDB", "path": "Dati", "filename": "Esempio.FDB", "operation": "" } ] },
        { "codeSetup": "FONT", "name": "Caratteri", "description": "Il carattere usato dalle stampe",
          "color": 7346457, "path": "",
          "Files": [ { "url": "font/Carlito-Regular.ttf", "path": "Font", "filename": "Carlito-Regular.ttf", "operation": "FONT" } ] }
      ] },
    { "codeApp": "EBR", "name": "Ebranil", "description": "Ebranil - Gestione del magazzino e degli ordini",
      "logoname ": "ebranil.svg", "version": "1.10", "website": "", "filenameApp": "Ebranil.exe",
      "DownloadSetup": [
        { "codeSetup": "EBR", "name": "Ebranil", "description": "Il programma di magazzino", "color": 3050319, "path": "",
          "Files": [ { "url": "Ebranil.exe", "path": "", "filename": "", "operation": "" } ] },
        { "codeSetup": "TOOLS", "name": "Strumenti", "description": "Archivio con gli strumenti di manutenzione, nella cartella Strumenti",
          "color": 0, "path": "",
          "Files": [ { "url": "app/Strumenti.zip", "path": "Strumenti", "filename": "Strumenti.exe", "operation": "" } ] }
      ] },
    { "codeApp": "SRV", "name": "Sorvane", "description": "Sorvane - Agenda appuntamenti e promemoria",
      "logoname ": "sorvane.svg", "version": "3.10", "website": "http://127.0.0.1/", "filenameApp": "Sorvane.exe",
      "DownloadSetup": [
        { "codeSetup": "STAMPA", "name": "Driver di stampa", "description": "Installa il driver della stampante fiscale (solo Windows a 32 bit)",
          "color": 12730380, "path": "",
          "Files": [ { "url": "installer/SetupStampa.exe", "path": "Driver", "filename": "SetupStampa.exe", "operation": "EXEC32" } ] }
      ] }
  ]
}
JSON
}
catalogo "$PUBLISH/dse/indexsetup.dse" Mondrix
catalogo "$PUBLISH/dse/indexsetupzelma.dse" Tarvex
