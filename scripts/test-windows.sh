#!/usr/bin/env bash
# The Windows stage: cross-builds the client and the tests with mingw-w64
# (scripts/build-windows.sh), runs the tests under Wine (scripts/test-wine.sh:
# the platform layer's; scripts/test-windows-suites.sh: the suites),
# then makes Quorvane-win64.zip and starts the program from it
# (scripts/test-windows-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-windows.sh
bash scripts/test-wine.sh
bash scripts/test-windows-suites.sh
bash scripts/test-windows-package.sh
