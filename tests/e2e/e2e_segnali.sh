#!/usr/bin/env bash
# SIGTERM (a logout, a shutdown) and SIGHUP (the terminal that started the program closed) end
# the real program as the quit box's "Sì" does, without asking: with status 0, no sanitizer's
# report, and nothing left in its temporary folder, not even the program's own orvanta-XXXXXX.
# While idle; while a message box is open (the quit box, "Vuoi tornare al menù?"); while a
# print is stuck as its page goes to the print server, both while the press still waits for the
# server and once it has given up. A signal that the program was started with ignored, as under
# nohup, stays ignored.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
start_x
start_accessibility
source "$(dirname "$0")/scheda.sh"

RUN=0
# Starts the program through env with the signal handling given (env's --default-signal,
# --ignore-signal), whatever this script was started with, and a temporary folder of its own in
# PROGRAM_TMP.
start_with() {
  RUN=$((RUN + 1))
  PROGRAM_TMP="$TMPD/programma-$RUN"
  mkdir -p "$PROGRAM_TMP"
  TMPDIR="$PROGRAM_TMP" env "$@" "$BIN" >"$TMPD/program.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
}
start_default() { start_with --default-signal=TERM,HUP "$@"; }
start_screen() { window_of_size 652 541 >/dev/null || fail "start screen 652x541 not mapped"; }

# The program has ended cleanly after what is said.
ended_clean() {
  wait_until program_ended || fail "the program still runs after $1"
  local status=0 left
  wait "$PROGRAM" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
  if grep -E "Sanitizer|runtime error" "$TMPD/program.log" >/dev/null; then fail "a sanitizer spoke after $1"; fi
  left=$(find "$PROGRAM_TMP" -mindepth 1)
  [ -z "$left" ] || fail "left in the temporary folder after $1: $left"
  echo "ok: $1"
}

start_default
start_screen
kill -TERM "$PROGRAM"
ended_clean "SIGTERM on the start screen"

start_default
open_from_menu 483 176
window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown"
kill -HUP "$PROGRAM"
ended_clean "SIGHUP on an exercise window"

start_default
start_screen
open_from_menu 483 456
$ATSPI etichetta "Vuoi uscire dal programma?" || fail "no box asking to quit"
kill -TERM "$PROGRAM"
ended_clean "SIGTERM with the quit box open"

start_default
open_from_menu 483 176
window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown"
read -r mx my < <($ATSPI centro "Esci") || fail "no Esci in the exercise window's menu bar"
xdotool mousemove "$mx" "$my" click 1
$ATSPI etichetta "Vuoi tornare al menù?" || fail "no box asking to go back to the menu"
kill -TERM "$PROGRAM"
ended_clean "SIGTERM with the box asking to go back to the menu open"

# Ignored from the start: the signal changes nothing, and the program goes on as before.
start_with --ignore-signal=TERM --default-signal=HUP
start_screen
kill -TERM "$PROGRAM"
open_from_menu 483 176
window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown after an ignored SIGTERM"
program_ended && fail "the program ended on a SIGTERM it was started with ignored"
# SIGTERM, signal 15, is bit 14 of the mask of ignored signals in /proc: still ignored.
ignored=$(awk '/^SigIgn:/{print $2}' "/proc/$PROGRAM/status")
(((0x$ignored >> 14) & 1)) || fail "SIGTERM, ignored from the start, is no longer ignored (SigIgn $ignored)"
kill -HUP "$PROGRAM"
ended_clean "SIGHUP after an ignored SIGTERM"

# A print stuck as its page goes: the program reaches the print server through a relay that
# stops the server once the page is on its way (tests/e2e/ferma_alla_stampa.py), and the page
# waits spooled in the program's temporary folder. The press gives up after 15 s.
start_cups
stuck_print() {
  kill -CONT "$CUPSD"
  local relay="$TMPD/ferma-$RUN.sock"
  start_relay "$relay"
  CUPS_SERVER="$relay" start_default
  open_sheet
  press_until_stuck
}

stuck_print
type_at_end y
answered() { $ATSPI testo "$TITLE" | tr -d '\r\n' | grep -q 'y$'; }
WAIT_SECONDS=80 wait_until answered || fail "the program did not answer within 80 s of a press with the print server stopped"
kill -TERM "$PROGRAM"
ended_clean "SIGTERM once a press stuck at the print server has given up"

# The main thread waits for the press: the end follows once it has given up.
stuck_print
kill -TERM "$PROGRAM"
WAIT_SECONDS=80 ended_clean "SIGTERM while a press waits for a stuck print"
echo "e2e_segnali: ok"
