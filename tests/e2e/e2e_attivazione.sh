#!/usr/bin/env bash
# The activation tests again on a real X server: activation and keyboard focus come from the
# server (and from the window manager, when there is one), not from the offscreen platform.
source "$(dirname "$0")/lib.sh"
start_x
"$(dirname "$BIN")/tests/test_attivazione" -platform xcb >"$TMPD/test.log" 2>&1 \
  || { cat "$TMPD/test.log" >&2; fail "activation tests under X"; }
echo "e2e_attivazione: ok"
