#!/usr/bin/env bash
# The real program as a screen reader sees it over AT-SPI: the controls named by their own
# texts, the counters readable (tests/e2e/accessibilita.py).
source "$(dirname "$0")/lib.sh"
start_x
start_accessibility
start_program
/usr/bin/python3 "$(dirname "$0")/accessibilita.py" || { cat "$TMPD/program.log" >&2; exit 1; }
echo "e2e_accessibilita: ok"
