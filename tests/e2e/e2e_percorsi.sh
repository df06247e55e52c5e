#!/usr/bin/env bash
# Every road of the menu in the real program, under a window manager, driven with the mouse and
# the keyboard (tests/e2e/percorsi.py); the program must end with status 0 when the menu's
# "Esci" is answered "Sì". What the printing windows printed must have reached the private
# PDF queue. The pictures of the windows stay in the build folder, in journeys/.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
PICTURES="$(cd "$(dirname "$BIN")" && pwd)/journeys"
rm -rf "$PICTURES"; mkdir -p "$PICTURES"
start_x
start_openbox
start_accessibility
start_cups
start_program
/usr/bin/python3 "$(dirname "$0")/percorsi.py" "$PICTURES" "$TMPD" || {
  cat "$TMPD/program.log" >&2; exit 1; }

wait_program_end
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS"

# One line per print, in order: a text that its job must hold, or nothing for a picture.
jobs=$(wc -l <"$TMPD/stampe")
if [ "$jobs" -gt 0 ]; then
  wait_jobs "$jobs"
  k=0
  while IFS= read -r text; do
    k=$((k + 1))
    pdf=$(spooled_pdf "$k")
    [ -s "$pdf" ] || fail "print job $k not spooled"
    [ -z "$text" ] || pdftotext "$pdf" - | grep -F "$text" >/dev/null || fail "print job $k does not hold \"$text\""
  done <"$TMPD/stampe"
fi
echo "e2e_percorsi: ok ($jobs print jobs; pictures in $PICTURES)"
