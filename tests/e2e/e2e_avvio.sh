#!/usr/bin/env bash
# The real program under X: the start screen in a colour of the table, then "Avvio" by a real
# click shows the main menu in place of the start screen.
source "$(dirname "$0")/lib.sh"
start_x
start_program

start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
read -r x y < <(window_origin "$start")
wait_pixel_in $((x + 5)) $((y + 5)) "$TABLE_COLOURS" || fail "background $PIXEL not from the table"

# "Avvio" stands at 2760, 4800 twips, 4425 x 1305: its middle is 332, 363 pixels.
xdotool mousemove $((x + 332)) $((y + 363)) click 1
window_of_size 640 545 >/dev/null || fail "menu 640x545 not shown after Avvio"
no_window_of_size 652 541 || fail "start screen still shown"
echo "e2e_avvio: ok"
