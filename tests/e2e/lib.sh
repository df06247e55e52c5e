# Shared steps of the end-to-end tests: a private X server and session bus, the real program,
# and its windows found by size. Sourced by tests/e2e/e2e_*.sh.
set -euo pipefail

BIN=${1:?path of the orvanta binary}
TMPD=$(mktemp -d)
# How long a check waits for what it expects before it fails. Whatever a test reads on the
# screen right after a map, a click or a key may not be painted yet, the more so on a busy
# machine; a test that passes never waits that long. The Python readers wait as long.
export WAIT_SECONDS=${WAIT_SECONDS:-30}
# Whatever the tests start keeps its files here, not in the home folder of whoever runs them
# nor loose in /tmp.
export HOME="$TMPD/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$TMPD/xdg" TMPDIR="$TMPD/tmp"
mkdir -p "$HOME" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
PIDS=()
cleanup() {
  # A server stopped by a test takes its signal only once it goes on.
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; kill -CONT "$p" 2>/dev/null || true; done
  # A server still writing into the folder as it goes would leave it half removed.
  for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$TMPD" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the program said, sanitizer reports included.
  if [ -s "$TMPD/program.log" ]; then echo "-- program log:" >&2; tail -n 40 "$TMPD/program.log" >&2; fi
  # And the X server's, when the program could not reach it.
  if [ -n "${XVFB:-}" ]; then
    kill -0 "$XVFB" 2>/dev/null || echo "-- the X server $DISPLAY has exited" >&2
    if [ -s "$TMPD/xvfb.log" ]; then echo "-- X server log:" >&2; tail -n 20 "$TMPD/xvfb.log" >&2; fi
  fi
  exit 1
}

start_x() {
  # A display number that no other test used a moment ago (-displayfd hands out the lowest
  # free one): a server going away removes its socket by name, even when a new server of the
  # same number has just made it, and the program would then reach no server at all.
  # -noreset: nor should the server reset each time its last client goes.
  local n
  XVFB=""
  for _ in $(seq 50); do
    n=$((200 + RANDOM % 700))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$TMPD/xvfb.log" 2>&1 &
    XVFB=$!
    export DISPLAY=":$n"
    local end; end=$(deadline)
    until xdpyinfo >/dev/null 2>&1; do
      kill -0 "$XVFB" 2>/dev/null && before "$end" || break
      sleep 0.05
    done
    # Ours only while it runs: another test may have taken the number meanwhile.
    if kill -0 "$XVFB" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
      PIDS+=("$XVFB")
      break
    fi
    kill "$XVFB" 2>/dev/null || true
    XVFB=""
  done
  [ -n "$XVFB" ] || fail "no X server"
  eval "$(dbus-launch --sh-syntax)"
  PIDS+=("$DBUS_SESSION_BUS_PID")
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
  # Never reach a real audio server, nor start one.
  export PULSE_SERVER=unix:/nonexistent
  if [ "${ORVANTA_E2E_WM:-}" = openbox ]; then start_openbox; fi
}

# Whether a window manager manages the screen.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep "window id" >/dev/null; }

# A window manager on the X server, as on a real desktop, for what only a desktop shows: titles,
# and a newly shown window taking the keyboard. Waits until it manages the screen.
start_openbox() {
  openbox --sm-disable >"$TMPD/openbox.log" 2>&1 &
  PIDS+=($!)
  wait_until wm_running || fail "openbox did not take the screen: $(cat "$TMPD/openbox.log")"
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

# The visible windows of the program, one "ID WxH" a line; one that has just gone is left out.
window_sizes() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null || true); do
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '/Width:/{w=$2} /Height:/{h=$2} END{if (w) print id, w "x" h}' || true
  done
}

# The id of the visible window of the program with this size, waiting up to WAIT_SECONDS; a
# height of "*" matches any (windows with a menu bar).
window_of_size() {
  local end id g
  end=$(deadline)
  while :; do
    while read -r id g; do
      case "$g" in "$1x"$2) echo "$id"; return 0 ;; esac
    done < <(window_sizes)
    before "$end" || return 1
    sleep 0.05
  done
}

# Waits up to WAIT_SECONDS until no visible window of the program has this size.
no_window_of_size() {
  local end
  end=$(deadline)
  # Not grep -q: it would stop reading, and the closed pipe would fail the listing.
  while window_sizes | grep " $1x$2\$" >/dev/null; do
    before "$end" || return 1
    sleep 0.05
  done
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

# Waits up to WAIT_SECONDS for the program to end; leaves its exit status in STATUS.
program_ended() { ! kill -0 "$PROGRAM" 2>/dev/null; }
wait_program_end() {
  wait_until program_ended || fail "the program still runs after Esci answered Sì"
  STATUS=0
  wait "$PROGRAM" || STATUS=$?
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

# The time WAIT_SECONDS from now, and whether it is still before a time so made.
deadline() { echo $((${EPOCHREALTIME//[^0-9]/} + WAIT_SECONDS * 1000000)); }
before() { [ "${EPOCHREALTIME//[^0-9]/}" -lt "$1" ]; }

# Runs "$@" until it succeeds, for up to WAIT_SECONDS.
wait_until() {
  local end; end=$(deadline)
  until "$@"; do
    before "$end" || return 1
    sleep 0.05
  done
}

# Whether the pixel at x, y is one of the colours given (RRGGBB, blank separated); the colour
# read is left in PIXEL, for the message when the wait is over.
pixel_in() {
  PIXEL=$(pixel "$1" "$2")
  case " $3 " in *" $PIXEL "*) ;; *) return 1 ;; esac
}
wait_pixel_in() { wait_until pixel_in "$@"; }

# Whether the X keyboard focus is on the window: keys typed before go nowhere.
has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
wait_focus() { wait_until has_focus "$1"; }

# Whether two pictures are the same, pixel for pixel.
same_image() {
  local d
  d=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [ "${d%% *}" = "0" ]
}

# Whether a region of the screen (x y w h) now differs from a picture grabbed before.
region_changed() {
  grab "$TMPD/region.png" "$2" "$3" "$4" "$5"
  ! same_image "$1" "$TMPD/region.png"
}

# Height of a window, in pixels.
window_height() {
  xwininfo -id "$1" | awk '/Height:/{print $2}'
}

# A region of the screen saved as PNG: file x y w h.
grab() {
  import -window root -crop "$4x$5+$2+$3" +repage "$1"
}

# The exercise window whose width and client area height are given: WIN, and the client
# area's top left corner on the screen in X, Y. Screenshots (shot) are of that window alone,
# and crop and colour_at read them relative to its client area, below the menu bar.
exercise_window() {
  WIN=$(window_of_size "$1" "*") || return 1
  read -r X Y < <(window_origin "$WIN")
  CLIENT_TOP=$(($(window_height "$WIN") - $2))
  Y=$((Y + CLIENT_TOP))
}
SHOT="$TMPD/shot.miff"
shot() { import -window "$WIN" -depth 8 "$SHOT"; }
# A region of the last screenshot: file x y w h.
crop() { convert "$SHOT" -crop "$4x$5+$2+$((CLIENT_TOP + $3))" +repage "$1"; }
colour_at() { convert "$SHOT" -format "%[hex:p{$1,$((CLIENT_TOP + $2))}]" info: | cut -c1-6; }

# Colours of the background table, as RRGGBB.
TABLE_COLOURS="FFC0C0 FF8080 FF0000 FFC080 FF8000 FFFFC0 FFFF00 C04000 80FF80 00C000 C0FFFF 00FFFF C0C0FF FFC0FF E0E0E0 0000FF FF00FF"
