#!/usr/bin/env bash
# Every road of the menu in the real program, under a window manager, driven with the mouse and
# the keyboard (tests/e2e/percorsi.py); the program must end with status 0 when the menu's
# "Esci" is answered "Sì". The pictures of the windows stay in the build folder, in journeys/.
source "$(dirname "$0")/lib.sh"
PICTURES="$(cd "$(dirname "$BIN")" && pwd)/journeys"
rm -rf "$PICTURES"; mkdir -p "$PICTURES"
start_x
start_window_manager
start_accessibility
start_program
/usr/bin/python3 "$(dirname "$0")/percorsi.py" "$PICTURES" "$TMPD" || {
  cat "$TMPD/program.log" >&2; exit 1; }

for _ in $(seq 100); do
  kill -0 "$PROGRAM" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$PROGRAM" 2>/dev/null && fail "the program still runs after Esci answered Sì"
status=0; wait "$PROGRAM" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "e2e_percorsi: ok (pictures in $PICTURES)"
