# Shared steps of the end-to-end tests: a private X server and session bus, the real program,
# and its windows found by size. Sourced by tests/e2e/e2e_*.sh.
set -euo pipefail

BIN=${1:?path of the orvanta binary}
TMPD=$(mktemp -d)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$TMPD"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x() {
  Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$TMPD/display" >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$TMPD/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$TMPD/display")"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdpyinfo >/dev/null 2>&1 || fail "no X server"
  eval "$(dbus-launch --sh-syntax)"
  PIDS+=("$DBUS_SESSION_BUS_PID")
  export XDG_RUNTIME_DIR="$TMPD/xdg"; mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
  # Never reach a real audio server, nor start one.
  export PULSE_SERVER=unix:/nonexistent
}

# A window manager, as on a real desktop: openbox, once it has taken the screen.
start_window_manager() {
  XDG_CONFIG_HOME="$TMPD/config" XDG_CACHE_HOME="$TMPD/cache" \
    openbox --sm-disable >"$TMPD/openbox.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep "window id" >/dev/null && return 0
    sleep 0.05
  done
  fail "openbox did not take the screen: $(cat "$TMPD/openbox.log")"
}

# The accessibility bus, on which the program's controls are read (tests/e2e/lettore.py).
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$TMPD/atspi.log" 2>&1 &
  PIDS+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

start_program() {
  "$BIN" >"$TMPD/program.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
}

# The id of the visible window of the program with this size, waiting up to 10 s; a height of
# "*" matches any (windows with a menu bar).
window_of_size() {
  local w=$1 h=$2
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null || true); do
      local g
      g=$(xwininfo -id "$id" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
      case "$g" in "${w}x"$h) echo "$id"; return 0 ;; esac
    done
    sleep 0.05
  done
  return 1
}

no_window_of_size() {
  local w=$1 h=$2
  for _ in $(seq 200); do
    local found=0
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null || true); do
      local g
      g=$(xwininfo -id "$id" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
      [ "$g" = "${w}x${h}" ] && found=1
    done
    [ $found -eq 0 ] && return 0
    sleep 0.05
  done
  return 1
}

# Start screen, "Avvio", then the menu button whose middle stands at (dx, dy) pixels inside
# the menu. Leaves the menu's origin in MENU_X, MENU_Y.
open_from_menu() {
  local start menu x y
  start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
  read -r x y < <(window_origin "$start")
  # "Avvio" stands at 2760, 4800 twips, 4425 x 1305: its middle is 332, 363 pixels.
  xdotool mousemove $((x + 332)) $((y + 363)) click 1
  menu=$(window_of_size 640 545) || fail "menu 640x545 not shown after Avvio"
  read -r MENU_X MENU_Y < <(window_origin "$menu")
  xdotool mousemove $((MENU_X + $1)) $((MENU_Y + $2)) click 1
}

# Absolute position of a window's top left corner: "X Y".
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'
}

# The colour of a screen pixel as RRGGBB.
pixel() {
  import -window root "$TMPD/shot.png"
  convert "$TMPD/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

# Height of a window, in pixels.
window_height() {
  xwininfo -id "$1" | awk '/Height:/{print $2}'
}

# A region of the screen saved as PNG: file x y w h.
grab() {
  import -window root -crop "$4x$5+$2+$3" +repage "$1"
}

# Colours of the background table, as RRGGBB.
TABLE_COLOURS="FFC0C0 FF8080 FF0000 FFC080 FF8000 FFFFC0 FFFF00 C04000 80FF80 00C000 C0FFFF 00FFFF C0C0FF FFC0FF E0E0E0 0000FF FF00FF"
