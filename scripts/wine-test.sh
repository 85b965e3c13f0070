#!/usr/bin/env bash
# How ctest runs a cross-built test program under Wine:
#   scripts/wine-test.sh PROGRAM.exe [ARGUMENTS...]
# ctest counts a test as running for as long as anything holds its output
# pipe, and under Wine more than the program does: the prefix's server and
# desktop process, started by whichever test comes first, inherit that test's
# output and live until the last program of the run has ended. So the program
# writes to a file, shown as it grows, and the test ends when the program does.
set -u
source "$(dirname "$0")/wine-env.sh"
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT
"$WINE" "$@" >"$uscita" 2>&1 &
programma=$!
tail -n +1 -s 0.2 -f --pid="$programma" "$uscita"
wait "$programma"
