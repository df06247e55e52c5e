#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the fuzz targets briefly, the whole
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite.
# End-to-end tests start their own Xvfb; every test gets a session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
scripts/build.sh build
scripts/build.sh build-asan -DORVANTA_SANITIZE=ON

# Nothing is left behind: the runtime folder made here goes at the end, and the session bus,
# started with no display, writes no address file into the home folder.
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
eval "$(env -u DISPLAY dbus-launch --sh-syntax)"
trap 'kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT

mkdir -p build-fuzz
echo "== fuzz targets (log: build-fuzz/fuzz.log)"
if ! scripts/fuzz.sh build-fuzz > build-fuzz/fuzz.log 2>&1; then
  tail -n 60 build-fuzz/fuzz.log
  exit 1
fi
tail -n 1 build-fuzz/fuzz.log

echo "== tests built with AddressSanitizer and UndefinedBehaviorSanitizer"
# Qt keeps allocations until exit that are not ours to free: leaks are not checked.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"
