#!/usr/bin/env bash
# Version-lookup benchmark (not part of the test run): 100 lookups asked for
# at once against a server that answers each request after 50 ms, against
# one lookup alone, in the same process; without a key (the version file
# alone) and with the maker's key (the server's signed index, then the
# version file). 5 rounds; prints the medians and the median of the ratios.
# Goal: 100 lookups in at most 1.3 times one.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/server-locale.sh

mkdir -p "$WORK/ver/quorvane"
for i in $(seq 0 99); do printf 'App%d|2105|01062021\r\n' "$i" >"$WORK/ver/quorvane/app$i.ver"; done
"$SERVER" keygen --out "$WORK/maker.key" >"$WORK/maker.pub"
"$SERVER" sign --key "$WORK/maker.key" --root "$WORK/ver" "$WORK"/ver/quorvane/*.ver 2>/dev/null
start_server "$WORK/ver" "$WORK/port" --delay 50

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
field() { awk -v k="$1" '$1 == k {print $2}' "$2"; }
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in plain signed; do
  key=""
  [ "$mode" = signed ] && key=$(cat "$WORK/maker.pub")
  : >"$WORK/rounds"
  for i in 1 2 3 4 5; do
    "$BENCH" lookups "$SERVER_URL" 100 $key >"$WORK/out"
    one=$(field one_lookup_s "$WORK/out"); all=$(field all_lookups_s "$WORK/out"); ratio=$(field ratio "$WORK/out")
    echo "$mode round $i: one_lookup_s $one all_100_s $all ratio $ratio"
    echo "$one $all $ratio" >>"$WORK/rounds"
  done
  echo "$mode one_lookup_s_median $(awk '{print $1}' "$WORK/rounds" | median)"
  echo "$mode all_100_s_median $(awk '{print $2}' "$WORK/rounds" | median)"
  echo "$mode ratio_median $(awk '{print $3}' "$WORK/rounds" | median) (goal at most 1.3)"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
