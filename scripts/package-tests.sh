#!/usr/bin/env bash
# Tests the zip and the installer that make dist made, under Wine inside the
# current X display: the Windows build's tests labelled "dist".
exec "$(dirname "$0")/win-tests.sh" "${1:-build/win}" -L '^dist$'
