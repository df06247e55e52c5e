# The equivalence worksheet of the real program, for the tests that print from it, and the way
# out of the program through its menus. Sourced after lib.sh, with the accessibility bus on.
ATSPI="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/atspi.py"
TITLE="Common Dialogs Example"

# The length equivalences, then "Stampa scheda": leaves the sheet's origin in SX, SY and its
# text in $TMPD/scheda.txt.
open_sheet() {
  open_from_menu 483 176
  window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown"
  local mx my sheet
  read -r mx my < <($ATSPI centro "Stampa scheda        ") || fail "no Stampa scheda in the menu bar"
  xdotool mousemove "$mx" "$my" click 1
  sheet=$(window_of_size 632 453) || fail "worksheet not shown"
  read -r SX SY < <(window_origin "$sheet")
  $ATSPI testo "$TITLE" >"$TMPD/scheda.txt" || fail "no text in the worksheet"
  grep -q "Esegui le equivalenze: misure di lunghezza." "$TMPD/scheda.txt" || fail "no length worksheet"
}
# btnCD: 8040, 3240 twips, 1215 x 855; Command1 is 1200 twips lower.
press_sheet() { xdotool mousemove $((SX + 576)) $((SY + 244)) click 1; }
press_key() { xdotool mousemove $((SX + 576)) $((SY + 324)) click 1; }
# A relay between the program and the print server, listening on the socket given, that stops
# the server once a page is on its way, or at the requests named (tests/e2e/ferma_alla_stampa.py);
# it says so in RELAY_LOG. Its process is RELAY.
start_relay() {
  RELAY_LOG="${1%.sock}.log"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/ferma_alla_stampa.py" "$1" "$CUPS_SERVER" "$CUPSD" ${2:+"$2"} >"$RELAY_LOG" 2>&1 &
  RELAY=$!
  PIDS+=("$RELAY")
  wait_until test -S "$1" || fail "the relay to the print server did not start"
}
# "Stampa scheda" through the relay: once it has stopped the server, the page waits spooled in
# the program's temporary folder, PROGRAM_TMP.
press_until_stuck() {
  press_sheet
  wait_until relay_stopped || fail "no page reached the print server"
  spooled || fail "no spool file in the program's temporary folder while its page is on its way"
}
relay_stopped() { grep -qx stopped "$RELAY_LOG"; }
spooled() { find "$PROGRAM_TMP" -type f -exec grep -l '^%PDF' {} + >/dev/null; }
windows() { xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null | wc -l; }

# Clicks into the sheet's box and types a letter at its end. A key typed after a press is handled
# after it: once the letter is in the box, the press is over. A press takes the focus, so the box
# is clicked first.
type_at_end() { xdotool mousemove $((SX + 200)) $((SY + 200)) click 1 key ctrl+End "$1"; }
# Whether the sheet's text, without its line breaks, is the one given.
sheet_reads() { $ATSPI testo "$TITLE" | tr -d '\r\n' | grep -qxF "$1"; }

# Out of the program as a user leaves it: the worksheet's "Esci", the exercise window's "Esci"
# answered "Sì", then the menu's "Esci". Its box is left open, its "Sì" at YES_X, YES_Y.
to_quit_box() {
  local mx my menu
  # BottoneEsci: 7080, 5520 twips, 1920 x 945.
  xdotool mousemove $((SX + 536)) $((SY + 399)) click 1
  no_window_of_size 632 453 || fail "worksheet still shown after its Esci"
  read -r mx my < <($ATSPI centro "Esci") || fail "no Esci in the exercise window's menu bar"
  xdotool mousemove "$mx" "$my" click 1
  $ATSPI etichetta "Vuoi tornare al menù?" || fail "no box asking to go back to the menu"
  read -r mx my < <($ATSPI centro "Sì") || fail "no Sì in the box asking to go back to the menu"
  xdotool mousemove "$mx" "$my" click 1
  menu=$(window_of_size 640 545) || fail "menu not shown after Sì"
  wait_until no_exercise_window || fail "the exercise window stays after Sì"
  read -r MENU_X MENU_Y < <(window_origin "$menu")
  # The menu's Esci: 5380, 6480 twips, 3735 x 735.
  xdotool mousemove $((MENU_X + 483)) $((MENU_Y + 456)) click 1
  $ATSPI etichetta "Vuoi uscire dal programma?" || fail "no box asking to quit"
  read -r YES_X YES_Y < <($ATSPI centro "Sì") || fail "no Sì in the box asking to quit"
}
no_exercise_window() { ! window_sizes | grep " 712x" >/dev/null; }
