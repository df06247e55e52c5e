#!/usr/bin/env bash
# One run of the real program that is quit while a print is stuck at a print server that does
# not answer (stopped), for e2e_fine_stampa.sh. The way it is stuck:
#   invio    the server is stopped once the page is on its way (tests/e2e/ferma_alla_stampa.py),
#            spooled to its temporary file, and never let go
#   N        the server is stopped before the press and let go N ms from the click on the quit
#            box's "Sì" (before it when N is negative)
# The program must end with status 0, say nothing of a fault, and leave nothing in its own
# temporary folder.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
MODE=${2:?invio or an offset in ms}
start_x
start_accessibility
start_cups
source "$(dirname "$0")/scheda.sh"
PROGRAM_TMP="$TMPD/programma"
mkdir -p "$PROGRAM_TMP"
if [ "$MODE" = invio ]; then
  # The program reaches the server through a relay that stops it once the page is on its way.
  start_relay "$TMPD/ferma.sock"
  CUPS_SERVER="$TMPD/ferma.sock" TMPDIR="$PROGRAM_TMP" start_program
else
  TMPDIR="$PROGRAM_TMP" start_program
fi
open_sheet

if [ "$MODE" = invio ]; then
  press_until_stuck
else
  kill -STOP "$CUPSD"
  press_sheet
fi
# The press gives up after 15 s.
type_at_end y
answered() { $ATSPI testo "$TITLE" | tr -d '\r\n' | grep -q 'y$'; }
WAIT_SECONDS=80 wait_until answered || fail "the program did not answer within 80 s of a press with the print server stopped"

to_quit_box
if [ "$MODE" = invio ]; then
  /usr/bin/python3 "$(dirname "$0")/clic_a_tempo.py" "$YES_X" "$YES_Y" - || fail "no click on Sì"
else
  kept=$(/usr/bin/python3 "$(dirname "$0")/clic_a_tempo.py" "$YES_X" "$YES_Y" "$MODE" "$CUPSD") || fail "no click on Sì"
  echo "server let go $kept ms from the click on Sì"
fi
# A click that a busy program took before the box was ready for it is given again: the server
# has gone on by then, as it may at any moment.
if ! WAIT_SECONDS=10 wait_until program_ended && $ATSPI etichetta "Vuoi uscire dal programma?"; then
  echo "Sì clicked again"
  xdotool mousemove "$YES_X" "$YES_Y" click 1
fi
wait_program_end
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS"
if grep -E "Sanitizer|runtime error" "$TMPD/program.log" >/dev/null; then fail "a sanitizer spoke"; fi
left=$(find "$PROGRAM_TMP" -mindepth 1)
[ -z "$left" ] || fail "left in the temporary folder: $left"
echo "giro_fine_stampa $MODE: ok"
