# A private CUPS server with one cups-pdf queue, PDF, as the default printer, all under $TMPD.
# Sourced after lib.sh. start_cups exports CUPS_SERVER, so Qt's printing finds the queue.
CUPSD_DIR=""

start_cups() {
  CUPSD_DIR="$TMPD/cups"
  local d=$CUPSD_DIR
  # The filters run as lp: they must reach the spooled file through the test's folder.
  chmod 711 "$TMPD"
  mkdir -p "$d/etc/ppd" "$d/run" "$d/spool" "$d/cache" "$d/state" "$d/log" "$d/pdf"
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
CONF
  # cups-pdf writes into the home of the job's user; keep it inside the test's folder.
  cat >"$d/etc/cups-pdf.conf" <<CONF
Out $d/pdf
AnonDirName $d/pdf
CONF
  cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  PIDS+=($!)
  export CUPS_SERVER="$d/run/cups.sock"
  for _ in $(seq 200); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.05
  done
  lpstat -r >/dev/null 2>&1 || fail "cupsd did not start: $(cat "$d/log/error_log" "$d/log/cupsd.out" 2>/dev/null)"
  lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd || fail "no cups-pdf queue"
  lpadmin -d PDF || fail "PDF not made the default"
}

# Waits until N jobs have completed (default 1), up to 20 s.
wait_jobs() {
  local n=${1:-1}
  for _ in $(seq 400); do
    [ "$(lpstat -W completed -o 2>/dev/null | wc -l)" -ge "$n" ] && return 0
    sleep 0.05
  done
  fail "only $(lpstat -W completed -o 2>/dev/null | wc -l) of $n print jobs completed"
}

# The PDF that Qt sent for job number N (1 = the first), as CUPS spooled it.
spooled_pdf() {
  printf '%s\n' "$CUPSD_DIR"/spool/d*-001 | sort -V | sed -n "${1}p"
}
