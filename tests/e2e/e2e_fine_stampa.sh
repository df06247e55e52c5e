#!/usr/bin/env bash
# The program's end while a print is stuck at the print server, in the real program: quit with
# the server stopped while the page is on its way, and quit with the server let go at every
# millisecond from 20 ms before the click on the quit box's "Sì" to 20 ms after it, every other
# run under a window manager. Each run is a program, X server and print server of its own
# (tests/e2e/giro_fine_stampa.sh), a few at a time, as each waits 15 s for the server. Every run
# must end with status 0 and leave nothing in its temporary folder.
set -euo pipefail
BIN=${1:?path of the orvanta binary}
GIRO="$(dirname "$0")/giro_fine_stampa.sh"
LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
AT_ONCE=${AT_ONCE:-4}

run() {
  local wm=""
  case "$1" in invio | *[13579]) wm=openbox ;; esac
  ORVANTA_E2E_WM=$wm bash "$GIRO" "$BIN" "$1" >"$LOGS/$1.log" 2>&1 && echo 0 >"$LOGS/$1.rc" || echo $? >"$LOGS/$1.rc"
}

runs=(invio $(seq -20 20))
for r in "${runs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$AT_ONCE" ]; do wait -n || true; done
  run "$r" &
done
wait

failed=0
for r in "${runs[@]}"; do
  if [ "$(cat "$LOGS/$r.rc" 2>/dev/null)" != 0 ]; then
    echo "FAIL: run $r:" >&2
    cat "$LOGS/$r.log" >&2
    failed=$((failed + 1))
  else
    grep "let go" "$LOGS/$r.log" || true
  fi
done
[ "$failed" = 0 ] || { echo "FAIL: $failed of ${#runs[@]} runs" >&2; exit 1; }
echo "e2e_fine_stampa: ok (${#runs[@]} runs)"
