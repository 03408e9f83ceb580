#!/usr/bin/env bash
# Runs the Windows suite under Wine inside the current X display. The
# wineserver and Wine's background services are started first, with their
# output going nowhere: started by a test whose output CTest captures, they
# would inherit the pipe and CTest would wait on it forever.
# Usage: win-tests.sh [BUILD_DIR [CTEST_LABEL_OPTIONS...]]; without label
# options every test runs but the packages' (scripts/package-tests.sh).
set -uo pipefail
dir=${1:-build/win}
[ $# -gt 0 ] && shift
labels=("$@")
[ ${#labels[@]} -gt 0 ] || labels=(-LE '^dist$')
. "$(dirname "$0")/wine-env.sh"
start_wineserver win-tests || exit 1
wine cmd /c exit </dev/null >/dev/null 2>&1
ctest --test-dir "$dir" --output-on-failure "${labels[@]}"
rc=$?
wineserver -k 2>/dev/null || true
exit $rc
