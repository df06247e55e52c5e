#!/bin/bash
# Start-up benchmark: time from exec to the first paint and peak memory of orvanta against a
# bare Qt Widgets window, under a private X server and session bus; then the responsiveness
# of the exercise windows: judged moves against a bare label repaint; then resident memory
# over repeated openings of windows; then the time from a judged move to the first sample of its
# sound, on a private PulseAudio server with a null sink.
#   bench/run.sh [BUILD_DIR]      (RUNS=15 start-ups, ITEMS=200 items a family, CYCLES=1000
#                                  open and close cycles, MOVES=40 sounds by default)
set -euo pipefail

build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${RUNS:-15}
schermo=:97
for programma in misura_avvio orvanta_primo_disegno finestra_minima misura_risposta cicli_finestre misura_suono; do
  if [ ! -x "$build/bench/$programma" ]; then
    echo "missing $build/bench/$programma: build the project first" >&2
    exit 1
  fi
done
if [ -e "/tmp/.X${schermo#:}-lock" ]; then
  echo "display $schermo is already in use" >&2
  exit 1
fi

. "$(dirname "$0")/schermo.sh"
"$build/bench/misura_avvio" -n "$runs" "$build/bench/orvanta_primo_disegno" "$build/bench/finestra_minima"
# No audio server: the moves' sounds are asked for and play nowhere.
PULSE_SERVER=unix:/nonexistent "$build/bench/misura_risposta" -n "${ITEMS:-200}" "$build" 2>/dev/null

# Resident memory over 1,000 openings of an equivalence and an insertion window from the menu.
"$build/bench/cicli_finestre" "${CYCLES:-1000}"

# The sounds: a private audio server whose only sink is a null sink, recorded from its monitor.
mkdir -m 700 "$lavoro/casa"
HOME=$lavoro/casa pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
  --load="module-native-protocol-unix auth-anonymous=1" \
  --load="module-null-sink sink_name=nullsink rate=44100" >"$lavoro/pulseaudio.log" 2>&1 &
audio=$!
for _ in $(seq 100); do
  HOME=$lavoro/casa pactl info >/dev/null 2>&1 && break
  kill -0 "$audio" 2>/dev/null || { cat "$lavoro/pulseaudio.log" >&2; exit 1; }
  sleep 0.05
done
HOME=$lavoro/casa "$build/bench/misura_suono" -n "${MOVES:-40}" "$build" 2>/dev/null
