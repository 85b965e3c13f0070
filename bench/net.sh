#!/usr/bin/env bash
# Network benchmarks (not part of the test run):
#  1. a 256 MiB archive from the local server through the download manager,
#     against `curl -o /dev/null` of the same address (goal: at most 1.2 times),
#     and the client's peak memory (goal: at most 64 MiB whatever the size).
# The version lookups have bench/lookups.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/server-locale.sh

echo "== 256 MiB archive"
mkdir -p "$WORK/pub" "$WORK/exe"
head -c $((256 * 1024 * 1024)) /dev/urandom >"$WORK/exe/Mondrix.exe"
"$SERVER" publish --root "$WORK/pub" --version 21.05 "$WORK/exe/Mondrix.exe" >/dev/null
rm "$WORK/exe/Mondrix.exe"
start_server "$WORK/pub" "$WORK/port1"
URL=$SERVER_URL/quorvane/Mondrix2105.zip
ls -l "$WORK/pub/quorvane/Mondrix2105.zip" | awk '{print "archive_bytes", $5}'
for run in 1 2 3; do
  curl_null_s=$(curl -s -o /dev/null -w '%{time_total}' "$URL")
  curl_file_s=$(curl -s -o "$WORK/curl.zip" -w '%{time_total}' "$URL")
  rm -rf "$WORK/home" "$WORK/curl.zip"; mkdir -p "$WORK/home"
  echo "-- run $run: curl_to_null_s $curl_null_s curl_to_file_s $curl_file_s"
  "$BENCH" download "$URL" "$WORK/home"
done

