# Sourced by the Wine scripts: one project-local prefix, quiet Wine.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${QUORLEN_WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=-all
export WINEARCH=win64
# A desktop session loads X resources; a bare Xvfb has none (see the file).
export XENVIRONMENT=${XENVIRONMENT:-$root/scripts/x-resources}

# Starts the prefix's wineserver, persistent, before any captured Wine
# command (see DESIGN: a server started by one holds its pipe open). A server
# still running for the prefix is one an aborted run left behind, with its
# programs: it is stopped first, and the caller says so.
start_wineserver() {
  local who=${1:-$(basename "$0")} rc=0
  wineserver -p </dev/null >/dev/null 2>&1 || rc=$?
  if [ "$rc" -eq 2 ]; then
    echo "$who: stopping the wineserver an earlier run left for $WINEPREFIX" >&2
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    rc=0
    wineserver -p </dev/null >/dev/null 2>&1 || rc=$?
  fi
  if [ "$rc" -ne 0 ]; then
    echo "$who: cannot start a wineserver for $WINEPREFIX (exit $rc)" >&2
    return 1
  fi
}
