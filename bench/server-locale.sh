# Shared by the network benchmarks (sourced from the repository's root, after
# `set -euo pipefail`): builds bench_net and the server, makes a work folder
# removed at exit, and starts servers that stop with the script.
cmake -S . -B build -G Ninja -DQUORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build -j2 --target bench_net quorvane-server >/dev/null

WORK=$(mktemp -d)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT
SERVER=build/bin/quorvane-server
BENCH=build/bench/bench_net

start_server() {  # root, port file, extra args...; sets SERVER_URL
  local root=$1 portfile=$2; shift 2
  "$SERVER" --root "$root" --port 0 --port-file "$portfile" "$@" >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do [ -s "$portfile" ] && break; sleep 0.1; done
  SERVER_URL="http://127.0.0.1:$(cat "$portfile")"
}
