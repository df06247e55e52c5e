#!/usr/bin/env bash
# The real program under X: the start screen in a colour of the table, then "Avvio" by a real
# click shows the main menu in place of the start screen.
source "$(dirname "$0")/lib.sh"
start_x
start_program

start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
read -r x y < <(window_origin "$start")
colour=$(pixel $((x + 5)) $((y + 5)))
case " $TABLE_COLOURS " in *" $colour "*) ;; *) fail "background $colour not from the table" ;; esac

# "Avvio" stands at 2760, 4800 twips, 4425 x 1305: its middle is 332, 363 pixels.
xdotool mousemove $((x + 332)) $((y + 363)) click 1
window_of_size 640 545 >/dev/null || fail "menu 640x545 not shown after Avvio"
no_window_of_size 652 541 || fail "start screen still shown"
echo "e2e_avvio: ok"
