#!/usr/bin/env bash
# Full-update benchmark (not part of the test run): an archive of a real,
# compressible executable (the client's own binary, stripped, repeated up to
# SIZE MiB behind a version header) updated through the download manager from
# a local server (transfer, checks, extraction, placement), against
# `curl -o file && unzip -o file` of the same archive, the two alternating,
# 5 rounds each; prints the medians and the median of the rounds' ratios.
# Goal: the update in at most 0.6 times curl and unzip.
#   bench/full-update.sh [SIZE_MIB]   (256 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/server-locale.sh
nice -n 5 cmake --build build -j2 --target Quorvane >/dev/null
SIZE_MIB=${1:-256}
MIB=$((1024 * 1024))

echo "== making the executable"
mkdir -p "$WORK/old" "$WORK/new" "$WORK/pub"
strip -o "$WORK/client" build/bin/Quorvane
bash scripts/make-pe.sh Mondrix 21.4.0.0 "Contabilita" "$WORK/old/Mondrix.exe" >/dev/null
bash scripts/make-pe.sh Mondrix 21.5.0.0 "Contabilita" "$WORK/new/Mondrix.exe" >/dev/null
while [ "$(stat -c %s "$WORK/new/Mondrix.exe")" -lt $((SIZE_MIB * MIB)) ]; do
  cat "$WORK/client" >>"$WORK/new/Mondrix.exe"
done
"$SERVER" publish --root "$WORK/pub" "$WORK/new/Mondrix.exe" >/dev/null
ls -l "$WORK/new/Mondrix.exe" "$WORK/pub/quorvane/Mondrix2105.zip" | awk '{print "bytes", $5, $NF}'
start_server "$WORK/pub" "$WORK/port"
URL=$SERVER_URL/quorvane/Mondrix2105.zip

ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
: >"$WORK/rounds"
echo "== 5 rounds (anchor and update alternating)"
for i in 1 2 3 4 5; do
  rm -rf "$WORK/anchor" "$WORK/home"
  mkdir -p "$WORK/anchor" "$WORK/home"
  cp "$WORK/old/Mondrix.exe" "$WORK/home/Mondrix.exe"
  update() {
    "$BENCH" download "$URL" "$WORK/home" >"$WORK/update.out"
    cmp -s "$WORK/home/Mondrix.exe" "$WORK/new/Mondrix.exe" || { echo "update result differs" >&2; exit 1; }
    update_s=$(awk '$1 == "total_with_placement_s" {print $2}' "$WORK/update.out")
    transfer_s=$(awk '$1 == "transfer_s" {print $2}' "$WORK/update.out")
  }
  anchor() {
    local start
    start=$(ms)
    (cd "$WORK/anchor" && curl -s -o file.zip "$URL" && unzip -o -q file.zip)
    anchor_s=$(awk -v t=$(($(ms) - start)) 'BEGIN {printf "%.3f", t / 1000}')
  }
  if [ $((i % 2)) -eq 1 ]; then anchor; update; else update; anchor; fi
  ratio=$(awk -v u="$update_s" -v a="$anchor_s" 'BEGIN {printf "%.2f", u / a}')
  echo "round $i: update_s $update_s (its transfer $transfer_s) curl_unzip_s $anchor_s ratio $ratio"
  echo "$update_s $anchor_s $ratio $transfer_s" >>"$WORK/rounds"
done
echo "update_s_median $(awk '{print $1}' "$WORK/rounds" | median)"
echo "update_transfer_s_median $(awk '{print $4}' "$WORK/rounds" | median)"
echo "curl_unzip_s_median $(awk '{print $2}' "$WORK/rounds" | median)"
echo "ratio_median $(awk '{print $3}' "$WORK/rounds" | median) (goal at most 0.6)"
echo "== where the last update's time went (end of each step, from its start)"
grep '^step_s ' "$WORK/update.out" || true
