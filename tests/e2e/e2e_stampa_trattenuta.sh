#!/usr/bin/env bash
# A print that was given up never prints, at whatever step the print server stopped: the job's
# creation, its pages, or its release. The program reaches a private CUPS server through a relay
# (tests/e2e/ferma_alla_stampa.py) that stops the server as the chosen request passes. Each time
# the worksheet is printed twice, as by a teacher who sees nothing happen; then the server goes
# on, and the server's own account (the jobs' final states, its page log) must show that no
# press that gave up printed, and that the next press prints exactly once. Last, the program is
# quit while such a job waits: the job stays held at the server and prints nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
start_x
start_accessibility
start_cups
source "$(dirname "$0")/scheda.sh"
SERVER=$CUPS_SERVER
# Every job the server knows, "ID STATE ..." a line, straight from the server, not the relay.
jobs_now() { CUPS_SERVER=$SERVER server_jobs || fail "the print server gave no list of its jobs"; }
# The jobs after the first N: their states, in order.
states_after() { jobs_now | awk -v n="$1" '$1 > n { printf "%s ", $2 }'; }
# Whether every job after the first N has come to an end (canceled, aborted or completed).
settled_after() { [ -n "$(states_after "$1")" ] && ! states_after "$1" | grep -E '(pending|pending-held|processing|processing-stopped) ' >/dev/null; }
completed_after() { jobs_now | awk -v n="$1" '$1 > n && $2 == "completed"' | grep . >/dev/null; }
any_after() { jobs_now | awk -v n="$1" '$1 > n' | grep . >/dev/null; }
printed_pages() { grep -c "^PDF [^ ]* $1 " "$CUPSD_DIR/log/page_log" 2>/dev/null || true; }
TEXT="Scheda di prova"
TEXT_WORDS=${TEXT// /}
spooled_job() { echo "$CUPSD_DIR/spool/d$(printf %05d "$1")-001"; }

# Starts the program through a relay that stops the server at the request given.
RUNS=0
start_through_relay() {
  RUNS=$((RUNS + 1))
  CUPS_SERVER=$SERVER start_relay "$TMPD/ferma-$RUNS.sock" "$1"
  CUPS_SERVER="$TMPD/ferma-$RUNS.sock" start_program
  open_sheet
  # A text of the test's own in the box, so that each print says which press made it.
  xdotool mousemove $((SX + 200)) $((SY + 200)) click 1 key ctrl+a
  xdotool type --delay 5 "$TEXT"
  wait_until sheet_reads "$TEXT" || fail "typed text not in the box: $($ATSPI testo "$TITLE")"
}

# The way out of the program, through its menus, as a user leaves it.
quit_program() {
  to_quit_box
  xdotool mousemove "$YES_X" "$YES_Y" click 1
  wait_program_end
  [ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS"
  if grep -E "Sanitizer|runtime error" "$TMPD/program.log" >/dev/null; then fail "a sanitizer spoke"; fi
  kill "$RELAY" 2>/dev/null || true
}

# One stop: two presses while the server is stopped at the request given, then the server goes
# on, then one press. EXPECTED is what the server must hold of this case's jobs at the end.
stop_at() {
  local op=$1 expected=$2 before last
  before=$(jobs_now | awk 'END { print $1 + 0 }')
  start_through_relay "$op"
  press_sheet
  wait_until relay_stopped || fail "$op: the server was not stopped at $op"
  press_sheet
  type_at_end y
  WAIT_SECONDS=80 wait_until sheet_reads "$TEXT"y || fail "$op: the program did not answer with the server stopped"
  kill -CONT "$CUPSD"
  # The press that gave up learns it once the server answers; until then no new press starts.
  # Each press is over once a key typed after it is in the box.
  wait_until settled_after "$before" || fail "$op: jobs still open after the server went on: $(jobs_now)"
  last=$(jobs_now | awk 'END { print $1 + 0 }')
  press_sheet
  type_at_end x
  wait_until sheet_reads "$TEXT"yx || fail "$op: the program did not answer a press after the server went on"
  wait_until completed_after "$last" || fail "$op: the press after the server went on printed nothing: $(jobs_now)"
  # Nothing more may come, now that the server answers.
  sleep 3
  [ "$(states_after "$before")" = "$expected" ] || fail "$op: jobs after the server went on: '$(states_after "$before")', expected '$expected': $(jobs_now)"
  local id state
  while read -r id state _; do
    if [ "$state" = completed ]; then
      [ "$(printed_pages "$id")" -ge 1 ] || fail "$op: job $id completed with no page in the page log"
    else
      [ "$(printed_pages "$id")" = 0 ] || fail "$op: job $id, given up, printed: $(cat "$CUPSD_DIR/log/page_log")"
    fi
  done < <(jobs_now | awk -v n="$before" '$1 > n')
  pdftotext "$(spooled_job "$(jobs_now | awk 'END { print $1 }')")" - | tr -d ' \n\f' | grep -xF "${TEXT_WORDS}y" >/dev/null \
    || fail "$op: the last press printed something else"
  quit_program
  echo "$op: $(states_after "$before")"
}

# Stopped as the job is created, or as its pages go: the press gives up, the job is cancelled
# once the server answers, and the second press gave up at once.
stop_at create-job "canceled completed "
stop_at send-document "canceled completed "
# Stopped as the job is released: the press had taken the job as printed, and it prints once the
# server answers; the second press waits for the server once and never prints.
stop_at release-job "completed completed "

# Quit while the given-up job waits at the server with its pages: it stays held, and never
# prints, once the server goes on after the program has gone.
before=$(jobs_now | awk 'END { print $1 + 0 }')
start_through_relay send-document
press_sheet
wait_until relay_stopped || fail "quit: the server was not stopped as the pages went"
type_at_end y
WAIT_SECONDS=80 wait_until sheet_reads "$TEXT"y || fail "quit: the program did not answer with the server stopped"
quit_program
kill -CONT "$CUPSD"
wait_until any_after "$before" || fail "quit: the job never reached the server: $(jobs_now)"
sleep 3
[ "$(states_after "$before")" = "pending-held " ] || fail "quit: the job left behind is not held: $(jobs_now)"
[ "$(printed_pages "$(jobs_now | awk 'END { print $1 }')")" = 0 ] || fail "quit: the job left behind printed"
echo "e2e_stampa_trattenuta: ok"
