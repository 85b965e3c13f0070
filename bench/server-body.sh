#!/usr/bin/env bash
# The server's peak memory (VmHWM) before and after a 200 MiB POST to the
# data endpoint (goal: the body is refused from its length, so the peak does
# not move), and how long the refusal took (not part of the test run).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/server-locale.sh

mkdir -p "$WORK/root" "$WORK/data"
head -c $((200 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$WORK/body"
start_server "$WORK/root" "$WORK/port" --data "$WORK/data"
PID=${PIDS[-1]}
echo "peak_kib_before $(awk '/VmHWM/ {print $2}' "/proc/$PID/status")"
curl -s -o /dev/null -w 'status %{http_code} seconds %{time_total}\n' \
  -H 'Content-Type: application/x-www-form-urlencoded' --data-binary @"$WORK/body" \
  "$SERVER_URL/quorvane/datifatturael.php"
echo "peak_kib_after $(awk '/VmHWM/ {print $2}' "/proc/$PID/status")"
