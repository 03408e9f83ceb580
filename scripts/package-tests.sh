#!/usr/bin/env bash
# Tests the zip and the installer that make dist made, under Wine inside the
# current X display: the Windows build's tests labelled "dist".
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
start_wineserver package-tests || exit 1
wine cmd /c exit </dev/null >/dev/null 2>&1
ctest --test-dir "${1:-build/win}" --output-on-failure -L '^dist$'
rc=$?
wineserver -k 2>/dev/null || true
exit $rc
