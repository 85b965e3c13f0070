#!/usr/bin/env bash
# The Store's part of the demo publishing folder: both brands' application
# catalogues ("/dse/"), their logos and screen pictures ("/appimages/",
# "/screenimages/", drawn as SVG), a few information sheets ("/storesheet/")
# and an Android package ("/app/"). Usage: demo-store.sh PUBLISH_FOLDER
set -euo pipefail
PUBLISH=${1:?publishing folder}
mkdir -p "$PUBLISH/dse" "$PUBLISH/appimages" "$PUBLISH/screenimages" "$PUBLISH/storesheet" "$PUBLISH/app"

# A logo: the name in white on a rounded band of the application's colour.
logo() { # file colour text
  cat >"$PUBLISH/appimages/$1" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="480" height="120" viewBox="0 0 480 120">
  <rect x="4" y="10" width="100" height="100" rx="24" fill="$2"/>
  <text x="54" y="80" font-family="Carlito, Liberation Sans, sans-serif" font-size="60" font-weight="bold"
        fill="#ffffff" text-anchor="middle">${3:0:1}</text>
  <text x="124" y="82" font-family="Carlito, Liberation Sans, sans-serif" font-size="58" font-weight="bold"
        fill="$2">$3</text>
</svg>
SVG
}

# A screen picture: a window with a title bar, a side list and a few tiles.
schermo() { # file colour title
  cat >"$PUBLISH/screenimages/$1" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400" viewBox="0 0 600 400">
  <rect x="0" y="0" width="600" height="400" rx="18" fill="#eef2f6"/>
  <rect x="0" y="0" width="600" height="56" rx="18" fill="$2"/>
  <rect x="0" y="30" width="600" height="26" fill="$2"/>
  <text x="28" y="38" font-family="Carlito, Liberation Sans, sans-serif" font-size="26" font-weight="bold" fill="#fff">$3</text>
  <rect x="24" y="80" width="150" height="296" rx="10" fill="#ffffff"/>
  <rect x="40" y="100" width="118" height="14" rx="7" fill="$2" opacity="0.8"/>
  <rect x="40" y="130" width="96" height="12" rx="6" fill="#c9d3dd"/>
  <rect x="40" y="156" width="106" height="12" rx="6" fill="#c9d3dd"/>
  <rect x="40" y="182" width="84" height="12" rx="6" fill="#c9d3dd"/>
  <rect x="196" y="80" width="180" height="130" rx="10" fill="#ffffff"/>
  <rect x="396" y="80" width="180" height="130" rx="10" fill="#ffffff"/>
  <rect x="196" y="230" width="380" height="146" rx="10" fill="#ffffff"/>
  <circle cx="286" cy="145" r="38" fill="none" stroke="$2" stroke-width="14" stroke-dasharray="150 90"/>
  <rect x="420" y="160" width="22" height="34" fill="$2"/><rect x="452" y="130" width="22" height="64" fill="$2"/>
  <rect x="484" y="110" width="22" height="84" fill="$2" opacity="0.7"/><rect x="516" y="140" width="22" height="54" fill="$2"/>
  <polyline points="216,350 276,300 336,320 396,270 456,290 556,250" fill="none" stroke="$2" stroke-width="6"/>
</svg>
SVG
}

# A full-width card's background: a soft tiled pattern.
cat >"$PUBLISH/screenimages/sfondo-onde.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <rect width="120" height="120" fill="#eaf3fc"/>
  <path d="M0 30 Q30 10 60 30 T120 30M0 90 Q30 70 60 90 T120 90" fill="none" stroke="#d3e5f7" stroke-width="6"/>
</svg>
SVG

# A sheet: a small web page of the application.
scheda() { # file colour title text
  cat >"$PUBLISH/storesheet/$1" <<HTML
<!DOCTYPE html>
<html lang="it"><head><meta charset="utf-8"><title>$3</title>
<style>
  body { margin: 0; font-family: "Carlito", "Calibri", sans-serif; color: #1d2b44; }
  header { background: $2; color: #fff; padding: 28px 36px; }
  h1 { margin: 0; font-size: 34px; } header p { margin: 6px 0 0; font-size: 17px; opacity: .9; }
  main { padding: 24px 36px; display: flex; gap: 28px; }
  main img { width: 46%; border-radius: 12px; box-shadow: 0 4px 14px rgba(0,0,0,.15); }
  li { margin: 6px 0; font-size: 16px; }
</style></head>
<body><header><h1>$3</h1><p>$4</p></header>
<main><img src="../screenimages/${1%.html}.svg" alt=""><ul>
<li>Installazione guidata e aggiornamenti automatici</li>
<li>Assistenza remota dal menu del programma</li>
<li>Dati salvati in sicurezza ogni giorno</li></ul></main></body></html>
HTML
}

logo mondrix.svg "#1e5aa8" Mondrix;       schermo mondrix.svg "#1e5aa8" Mondrix
logo ebranil.svg "#7b3fb5" Ebranil;       schermo ebranil.svg "#7b3fb5" Ebranil
logo sorvane.svg "#2e7d32" Sorvane;       schermo sorvane.svg "#2e7d32" Sorvane
logo kwilgest.svg "#d9480f" KwilGest;     schermo kwilgest.svg "#d9480f" KwilGest
logo pervocassa.svg "#0b7285" PervoCassa; schermo pervocassa.svg "#0b7285" "Pervo Cassa"
schermo korva.svg "#495057" "Korva Mobile"
logo tarvex.svg "#b02a5b" Tarvex;         schermo tarvex.svg "#b02a5b" Tarvex
scheda mondrix.html "#1e5aa8" Mondrix "Contabilità e fatturazione elettronica per il negozio"
scheda sorvane.html "#2e7d32" Sorvane "Agenda, appuntamenti e turni del personale"
scheda kwilgest.html "#d9480f" KwilGest "Il gestionale del punto vendita"
scheda tarvex.html "#b02a5b" Tarvex "Contabilità e fatturazione elettronica"

# An Android package (a placeholder archive of the right name).
head -c 250000 /dev/urandom >"$PUBLISH/app/mondrix-mobile.apk"

cat >"$PUBLISH/dse/apps.dse" <<'JSON'
{"Distribution":"DEMO","App":[
 {"codeapp":"SORVANE","name":"Sorvane","description":"Agenda, appuntamenti e turni del personale: tutto il team sulla stessa pagina, anche dal telefono.","categoriesst":"PLANNING|MOBILE","tagsearchst":"agenda turni appuntamenti","logoName":"sorvane.svg","screenName":"sorvane.svg","backgroundName":"sfondo-onde.svg","FileExe":"Sorvane.exe","storeSheet":"sorvane.html","website":"https://www.example.com/sorvane","isFree":1},
 {"codeapp":"MONDRIX","name":"Mondrix","description":"Contabilità e fatturazione elettronica per il negozio e l'ufficio.","categoriesst":"RETAIL|UTILITY","tagsearchst":"cassa, magazzino; fatture contabilita","logoName":"mondrix.svg","screenName":"mondrix.svg","FileExe":"Mondrix.exe","Apk":"mondrix-mobile.apk","AppStore":"https://apps.apple.com/it/app/id000000","storeSheet":"mondrix.html","website":"https://www.example.com/mondrix","wiki":"https://wiki.example.com/mondrix","isFree":0},
 {"codeapp":"EBRANIL","name":"Ebranil","description":"Gestione del magazzino e degli ordini ai fornitori.","categoriesst":"RETAIL|RISTORAZIONE","tagsearchst":"magazzino ordini fornitori","logoName":"ebranil.svg","screenName":"ebranil.svg","FileExe":"Ebranil.exe","isFree":false},
 {"codeapp":"KWILGEST","name":"KwilGest","description":"Il gestionale per il punto vendita: vendite, clienti, fidelity.","categoriesst":"RETAIL","tagsearchst":"negozio vendite clienti","logoName":"kwilgest.svg","screenName":"kwilgest.svg","FileExe":"KwilGest.exe","storeSheet":"kwilgest.html","isFree":0},
 {"codeapp":"PERVOCASSA","name":"PervoCassa","shortdescription":"Cassa e scontrini, anche per bar e ristoranti.","categoriesst":"RETAIL|RISTORAZIONE","tagsearchst":"cassa scontrini bar","logoName":"pervocassa.svg","screenName":"pervocassa.svg","FileExe":"PervoCassa.exe","isFree":true},
 {"codeapp":"KORVA","name":"Korva Mobile","description":"Inventario e ordini dal telefono.","categoriesst":"MOBILE","tagsearchst":"inventario telefono","screenName":"korva.svg","PlayStore":"https://play.google.com/store/apps/details?id=com.example.korva","AppStore":"https://apps.apple.com/it/app/id000001","isFree":1},
 {"codeapp":"MODFE","name":"Modulo Fattura Elettronica","description":"Invio e ricezione delle fatture elettroniche dal gestionale.","categoriesst":"MODULO","tagsearchst":"fatture sdi","screenName":"mondrix.svg","isFree":0}
],"AppCategory":[{"Category":"RETAIL"},{"Category":"RISTORAZIONE"},{"Category":"PLANNING"},{"Category":"MOBILE"},{"Category":"MODULO"},{"Category":"UTILITY"}]}
JSON

cat >"$PUBLISH/dse/appszelma.dse" <<'JSON'
{"Distribution":"DEMO","App":[
 {"codeapp":"TARVEX","name":"Tarvex","description":"Contabilità e fatturazione elettronica.","categoriesst":"RETAIL|UTILITY","tagsearchst":"fatture contabilita","logoName":"tarvex.svg","screenName":"tarvex.svg","FileExe":"Tarvex.exe","storeSheet":"tarvex.html","isFree":0},
 {"codeapp":"SORVANE","name":"Sorvane","description":"Agenda, appuntamenti e turni.","categoriesst":"PLANNING","tagsearchst":"agenda","logoName":"sorvane.svg","screenName":"sorvane.svg","FileExe":"Sorvane.exe","isFree":1},
 {"codeapp":"KORVA","name":"Korva Mobile","description":"Inventario dal telefono.","categoriesst":"MOBILE","tagsearchst":"inventario","screenName":"korva.svg","PlayStore":"https://play.google.com/store/apps/details?id=com.example.korva","isFree":1}
],"AppCategory":[{"Category":"RETAIL"}]}
JSON

# Catalogues travel in the Windows code page, as the maker's servers keep them.
for f in "$PUBLISH/dse/apps.dse" "$PUBLISH/dse/appszelma.dse"; do
  iconv -f UTF-8 -t WINDOWS-1252 "$f" >"$f.tmp" && mv "$f.tmp" "$f"
done
