#!/usr/bin/env bash
# Start benchmark (not part of the test run): the client, with [CONFIG]
# Browser off and no server configured, against a bare Qt window built in the
# same tree, both on a virtual X display of their own, alternating, 5 rounds:
# the time until the first window is mapped, and the peak resident memory
# (VmHWM of the process alone) until it has been idle for 2 s. Prints the
# medians and the medians of the rounds' ratios.
# Goals: memory at most 2 times the bare window's, start at most 1.2 times.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DQUORVANE_BUILD_BENCH=ON >/dev/null
nice -n 5 cmake --build build -j2 --target Quorvane finestra_nuda sonda_avvio >/dev/null

WORK=$(mktemp -d)
XPID=""
cleanup() { [ -z "$XPID" ] || kill "$XPID" 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1000x24 3>"$WORK/display" >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$WORK/display")
unset QT_QPA_PLATFORM

mkdir -p "$WORK/client"
cp build/bin/Quorvane "$WORK/client/Quorvane"
printf '[CONFIG]\r\nBrowser=0\r\n' >"$WORK/client/Quorvane.ini"

probe() { build/bench/sonda_avvio 2 "$@"; }
field() { awk -v k="$1" '$1 == k {print $2}' "$2"; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
: >"$WORK/rounds"
echo "== 5 rounds (bare window and client alternating), load: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in 1 2 3 4 5; do
  if [ $((i % 2)) -eq 1 ]; then
    probe build/bench/finestra_nuda >"$WORK/bare"
    probe "$WORK/client/Quorvane" >"$WORK/app"
  else
    probe "$WORK/client/Quorvane" >"$WORK/app"
    probe build/bench/finestra_nuda >"$WORK/bare"
  fi
  read -r bs bk < <(echo "$(field start_s "$WORK/bare") $(field peak_kib "$WORK/bare")")
  read -r as ak < <(echo "$(field start_s "$WORK/app") $(field peak_kib "$WORK/app")")
  rs=$(awk -v a="$as" -v b="$bs" 'BEGIN {printf "%.2f", a / b}')
  rk=$(awk -v a="$ak" -v b="$bk" 'BEGIN {printf "%.2f", a / b}')
  echo "round $i: bare start_s $bs peak_kib $bk | client start_s $as peak_kib $ak | ratios start $rs memory $rk"
  echo "$bs $bk $as $ak $rs $rk" >>"$WORK/rounds"
done
col() { awk -v c="$1" '{print $c}' "$WORK/rounds" | median; }
echo "bare_start_s_median $(col 1)"
echo "bare_peak_kib_median $(col 2)"
echo "client_start_s_median $(col 3)"
echo "client_peak_kib_median $(col 4)"
echo "start_ratio_median $(col 5) (goal at most 1.2)"
echo "memory_ratio_median $(col 6) (goal at most 2)"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
