# Sourced by the benchmark scripts: a private X server on display $schermo and a session bus,
# both stopped at exit with the work folder $lavoro (and an audio server whose PID a script
# puts in $audio).
lavoro=$(mktemp -d)
xvfb=
bus=
audio=
fine() {
  if [ -n "$audio" ]; then
    kill "$audio" 2>/dev/null || true
    wait "$audio" 2>/dev/null || true
  fi
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$lavoro"
}
trap fine EXIT

Xvfb "$schermo" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$lavoro/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  xdpyinfo -display "$schermo" >/dev/null 2>&1 && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$lavoro/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
xdpyinfo -display "$schermo" >/dev/null 2>&1 || { echo "Xvfb did not answer" >&2; exit 1; }

eval "$(dbus-launch --sh-syntax)"
bus=$DBUS_SESSION_BUS_PID

mkdir -m 700 "$lavoro/xdg" "$lavoro/tmp"
# The start-up measure ends the program at its first paint, before it can remove its own
# temporary folder: that goes with the work folder.
export DISPLAY=$schermo QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$lavoro/xdg TMPDIR=$lavoro/tmp
