#!/usr/bin/env bash
# Delta-update benchmark (not part of the test run): a 50 MiB executable with
# a small change (a few scattered edits, 4 KiB inserted in the middle, a new
# version resource), updated through the download manager from a local server
#   - with the patch from the installed version (publish --delta-from), against
#   - the whole archive (the same files published without patches);
# for each: the bytes the server sent (counted by a relay in front of it,
# headers included), the wall time end to end (download, patch or unpacking,
# placement) and the peak memory; and the patch-making time at publish.
# Goal: at least 10 times fewer bytes than the archive, faster end to end, and
# a peak memory of at most 1.5 times the executable's size (medians of 5 runs).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/server-locale.sh
MIB=$((1024 * 1024))

echo "== making the executables"
mkdir -p "$WORK/old" "$WORK/new" "$WORK/pub-delta" "$WORK/pub-full"
bash scripts/make-pe.sh Mondrix 21.4.0.0 "Contabilita" "$WORK/pe-old.exe" >/dev/null
bash scripts/make-pe.sh Mondrix 21.5.0.0 "Contabilita" "$WORK/pe-new.exe" >/dev/null
head -c $((50 * MIB)) /dev/urandom >"$WORK/payload"
cat "$WORK/pe-old.exe" "$WORK/payload" >"$WORK/old/Mondrix.exe"
{
  cat "$WORK/pe-new.exe"
  head -c $((25 * MIB)) "$WORK/payload"
  head -c 4096 /dev/urandom
  tail -c +$((25 * MIB + 1)) "$WORK/payload"
} >"$WORK/new/Mondrix.exe"
for at in 1 7 13 19 31 37 43 49; do
  head -c 64 /dev/urandom | dd of="$WORK/new/Mondrix.exe" bs=1 seek=$((at * MIB)) conv=notrunc status=none
done
ls -l "$WORK/old/Mondrix.exe" "$WORK/new/Mondrix.exe" | awk '{print "executable_bytes", $5, $NF}'

echo "== publishing"
ms() { echo $(($(date +%s%N) / 1000000)); }
start=$(ms)
"$SERVER" publish --root "$WORK/pub-full" "$WORK/new/Mondrix.exe" >/dev/null
echo "publish_without_patch_ms $(($(ms) - start))"
start=$(ms)
"$SERVER" publish --root "$WORK/pub-delta" --delta-from "$WORK/old/Mondrix.exe" "$WORK/new/Mondrix.exe" 2>"$WORK/publish.err" >/dev/null
echo "publish_with_patch_ms $(($(ms) - start))"
grep -o 'patch from [0-9]* in [0-9.]* s' "$WORK/publish.err" | awk '{print "patch_making_s", $5}'
ls -l "$WORK/pub-delta/quorvane/Mondrix2105.zip" "$WORK/pub-delta/quorvane/Mondrix2105.2104.zstpatch" | awk '{print "published_bytes", $5, $NF}'

start_server "$WORK/pub-delta" "$WORK/port-delta"
URL_DELTA=$SERVER_URL/quorvane/Mondrix2105.zip
start_server "$WORK/pub-full" "$WORK/port-full"
URL_FULL=$SERVER_URL/quorvane/Mondrix2105.zip

run() {  # label, url, extra args
  local label=$1 url=$2
  shift 2
  rm -rf "$WORK/home"
  mkdir -p "$WORK/home"
  cp "$WORK/old/Mondrix.exe" "$WORK/home/Mondrix.exe"
  echo "-- $label"
  "$BENCH" download "$url" "$WORK/home" "$@"
  cmp -s "$WORK/home/Mondrix.exe" "$WORK/new/Mondrix.exe" && echo "result identical 1" || echo "result identical 0"
}

echo "== bytes on the wire"
run delta "$URL_DELTA" --wire
run full "$URL_FULL" --wire
echo "== wall time and peak memory, 5 runs each (alternating)"
for i in 1 2 3 4 5; do
  run "delta run $i" "$URL_DELTA" | tee -a "$WORK/delta.runs"
  run "full run $i" "$URL_FULL" | tee -a "$WORK/full.runs"
done
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
figure() { grep "^$2 " "$WORK/$1.runs" | awk '{print $2}' | median; }
echo "== medians"
for kind in delta full; do
  echo "${kind}_total_with_placement_s $(figure $kind total_with_placement_s)"
  echo "${kind}_peak_rss_mib $(figure $kind peak_rss_mib)"
done
exe_mib=$(awk -v b="$(stat -c %s "$WORK/new/Mondrix.exe")" 'BEGIN {printf "%.1f", b / 1048576}')
echo "delta_peak_to_executable_ratio $(awk -v p="$(figure delta peak_rss_mib)" -v e="$exe_mib" 'BEGIN {printf "%.2f", p / e}') (executable $exe_mib MiB, goal at most 1.5)"
