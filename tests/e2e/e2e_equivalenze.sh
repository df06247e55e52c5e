#!/usr/bin/env bash
# The real program under X: from the menu to the length equivalences, a typed answer and Enter.
# "abc" reads as 0, never a length answer, so the "Errati" counter must change from "0".
source "$(dirname "$0")/lib.sh"
start_x
start_program

# "Equivalenze con misure di lunghezza": 5380, 2340 twips, 3735 x 615.
open_from_menu 483 176
eq=$(window_of_size 712 '*') || fail "length equivalence window not shown"
read -r x y < <(window_origin "$eq")
bar=$(( $(window_height "$eq") - 518 ))
# EtichettaErrati: 3840, 255 twips, 855 x 615, below the menu bar.
ex=$((x + 256)); ey=$((y + bar + 17))
wait_pixel_in $((x + 5)) $((y + bar + 5)) "$TABLE_COLOURS" || fail "background $PIXEL not from the table"
wait_focus "$eq" || fail "the length equivalence window never got the keyboard focus"
grab "$TMPD/before.png" $ex $ey 57 41
xdotool type --delay 20 "abc"
xdotool key Return
wait_until region_changed "$TMPD/before.png" $ex $ey 57 41 ||
  fail "the Errati counter did not change after a wrong answer"
echo "e2e_equivalenze: ok"
