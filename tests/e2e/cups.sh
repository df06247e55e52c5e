# A private CUPS server with one queue, PDF, as the default printer, all under $TMPD. The queue
# has the paper of the cups-pdf printer but throws every job away: the tests read the copy of
# each job that CUPS keeps in its spool, and cups-pdf itself would write into the home folder of
# whoever runs the tests. Sourced after lib.sh. start_cups exports CUPS_SERVER, so Qt's printing
# finds the queue.
CUPSD_DIR=""
CUPSD=""

start_cups() {
  CUPSD_DIR="$TMPD/cups"
  local d=$CUPSD_DIR
  # The filters run as lp: they must reach the spooled file through the test's folder.
  chmod 711 "$TMPD"
  mkdir -p "$d/etc/ppd" "$d/run" "$d/spool" "$d/cache" "$d/state" "$d/log"
  mkdir -p -m 1770 "$d/tmp"
  chown root:lp "$d/tmp" "$d/spool" 2>/dev/null || true
  chmod 710 "$d/spool"
  cat >"$d/etc/cupsd.conf" <<CONF
Listen $d/run/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
IdleExitTimeout 0
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$d/etc/cups-files.conf" <<CONF
SystemGroup root
ServerRoot $d/etc
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
TempDir $d/tmp
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
Printcap $d/state/printcap
FileDevice Yes
CONF
  cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  CUPSD=$!
  PIDS+=("$CUPSD")
  export CUPS_SERVER="$d/run/cups.sock"
  # On a busy machine the server can answer lpstat before it takes lpadmin: every step is
  # tried again until it works or the time is up.
  cups_until "cupsd did not start" lpstat -r
  cups_until "no PDF queue" lpadmin -p PDF -v file:///dev/null -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
  cups_until "PDF not made the default" lpadmin -d PDF
  cups_until "PDF is not the default printer" sh -c 'lpstat -d | grep -q ": PDF$"'
}

# Runs "$@" until it succeeds, for up to WAIT_SECONDS, unless cupsd has gone; then fails with
# what the command and the server said.
cups_until() {
  local what=$1 end
  shift
  end=$(deadline)
  until "$@" >"$CUPSD_DIR/log/step.out" 2>&1; do
    if ! kill -0 "$CUPSD" 2>/dev/null || ! before "$end"; then
      kill -0 "$CUPSD" 2>/dev/null || echo "-- cupsd has exited" >&2
      fail "$what: $(cat "$CUPSD_DIR/log/step.out")
$(cups_log)"
    fi
    sleep 0.1
  done
}

cups_log() {
  echo "-- cupsd error_log:"; tail -n 30 "$CUPSD_DIR/log/error_log" 2>/dev/null
  echo "-- cupsd output:"; tail -n 10 "$CUPSD_DIR/log/cupsd.out" 2>/dev/null
}

completed_jobs() { lpstat -W completed -o 2>/dev/null | wc -l; }
jobs_completed() { [ "$(completed_jobs)" -ge "$1" ]; }

# Waits until N jobs have completed (default 1), up to WAIT_SECONDS.
wait_jobs() {
  local n=${1:-1}
  wait_until jobs_completed "$n" || fail "only $(completed_jobs) of $n print jobs completed
$(cups_log)"
}

# The PDF that Qt sent for job number N (1 = the first), as CUPS spooled it.
spooled_pdf() {
  printf '%s\n' "$CUPSD_DIR"/spool/d*-001 | sort -V | sed -n "${1}p"
}

# Every job of the PDF queue, one "ID STATE CAME STARTED COMPLETED" a line: the state as IPP
# names it (pending, pending-held, processing, processing-stopped, canceled, aborted,
# completed), the times in seconds since 1970, "no-value" before they come. One request lists
# them all, so a job that completes meanwhile is listed once, not missed between a list of the
# waiting jobs and one of the completed. Fails when the server does not answer.
server_jobs() {
  # Asked for the time it started, the server reads a completed job's file; otherwise it leaves
  # out the time it came.
  ipptool -T "$WAIT_SECONDS" -c "ipp://$(sed 's,/,%2F,g' <<<"$CUPS_SERVER")/printers/PDF" <(cat <<'IPP'
{
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs all
  ATTR keyword requested-attributes job-id,job-state,time-at-creation,time-at-processing,time-at-completed
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-state
  DISPLAY time-at-creation
  DISPLAY time-at-processing
  DISPLAY time-at-completed
}
IPP
  ) | tail -n +2 | tr , ' '
}

# The jobs for a failure's message, one a line: id, state, when it came, started and completed,
# and the end of the text that Qt sent for it.
jobs_report() {
  local id state times t text
  server_jobs >"$CUPSD_DIR/log/jobs.out" 2>&1 || { echo "no list of jobs: $(cat "$CUPSD_DIR/log/jobs.out")"; return; }
  while read -r id state times; do
    text=$(pdftotext "$(printf '%s/spool/d%05d-001' "$CUPSD_DIR" "$id")" - 2>/dev/null | tr -d ' \r\n' | tail -c 16 || true)
    read -r -a times <<<"$times"
    for t in "${!times[@]}"; do
      case ${times[$t]} in
        no-value) times[$t]="-" ;;
        *) times[$t]=$(date -d "@${times[$t]}" +%T 2>/dev/null || echo "${times[$t]}") ;;
      esac
    done
    echo "job $id $state, came ${times[0]}, started ${times[1]}, completed ${times[2]}: ...$text"
  done <"$CUPSD_DIR/log/jobs.out"
}
