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
