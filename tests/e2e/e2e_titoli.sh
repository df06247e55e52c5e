#!/usr/bin/env bash
# The start screen, the menu and an exercise window have no title: the name that a window
# manager shows (_NET_WM_NAME, WM_NAME) is empty, not the program's name.
source "$(dirname "$0")/lib.sh"
start_x
start_program

# Whether both names of the window are empty; what they read is left in PROPS.
titles_blank() {
  PROPS=$(xprop -id "$1" _NET_WM_NAME WM_NAME 2>/dev/null || true)
  grep -qx '_NET_WM_NAME(UTF8_STRING) = ' <<<"$PROPS" && grep -qx 'WM_NAME(STRING) = ' <<<"$PROPS"
}
blank_title() { wait_until titles_blank "$1" || { echo "$PROPS" >&2; return 1; }; }

start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
blank_title "$start" || fail "the start screen has a title"
read -r x y < <(window_origin "$start")
# "Avvio": its middle is 332, 363 pixels inside the start screen.
xdotool mousemove $((x + 332)) $((y + 363)) click 1
menu=$(window_of_size 640 545) || fail "menu 640x545 not shown after Avvio"
blank_title "$menu" || fail "the menu has a title"
read -r x y < <(window_origin "$menu")
# "Equivalenze con misure di lunghezza": 5380, 2340 twips, 3735 x 615.
xdotool mousemove $((x + 483)) $((y + 176)) click 1
eq=$(window_of_size 712 '*') || fail "length equivalence window not shown"
blank_title "$eq" || fail "the exercise window has a title"
echo "e2e_titoli: ok"
