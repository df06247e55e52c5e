#!/usr/bin/env bash
# The real program under X: the menu opens the length insertion window, and the first digit is
# dragged with the mouse onto one column after another, from the left, until one takes it.
# The draws are the clock's, so the right column is found by trying: every wrong drop must
# raise "Errati" and leave the digit and the column as they were; the right one must hide the
# digit, write it into its column and show the happy face, with "Errati" unchanged.
source "$(dirname "$0")/lib.sh"
start_x
start_program

# Command8 stands at 480, 6000 twips, 3735 x 615: its middle is 156, 420 pixels.
open_from_menu 156 420

# FormInsL: a client area of 9195 x 6120 twips, 613 x 408 pixels, below its menu bar.
exercise_window 613 408 || fail "length insertion window not shown"
no_window_of_size 640 545 || fail "menu still shown"

# ComandoNumero(0): 2640, 3840 twips, 735 x 615 -> 176, 256, 49 x 41 pixels.
digit_gone() {
  local bg p
  bg=$(colour_at 5 5)
  for p in "181 261" "220 261" "181 292" "220 292"; do
    # shellcheck disable=SC2086
    [ "$(colour_at $p)" = "$bg" ] || return 1
  done
}
# EtichettaErrati: 3480, 255 twips, 855 x 615. The faces: 5760, 120, 855 x 750.
errati() { crop "$1" 232 17 57 41; }
face() { crop "$1" 384 8 57 50; }
# EtNumero(j): 240 + 1200 j, 1080 twips, 735 x 1455.
column() { crop "$1" $((16 + 80 * $2)) 72 49 97; }

digit_shown() { shot; ! digit_gone; }
# Once the drop is judged: "wrong" if only "Errati" changed, "right" if only the digit went.
judged() {
  shot
  errati "$TMPD/errati_after.png"
  local counted=0 gone=0
  same_image "$TMPD/errati_before.png" "$TMPD/errati_after.png" || counted=1
  digit_gone && gone=1
  case "$counted$gone" in
    10) verdict=wrong ;;
    01) verdict=right ;;
    11) verdict=both ;;
    *) return 1 ;;
  esac
}
# Whether the column and the face, in a new screenshot, are (or are not) as the pictures given.
column_is() { shot; column "$TMPD/column_after.png" "$1"; same_image "$2" "$TMPD/column_after.png"; }
column_is_not() { ! column_is "$@"; }
face_is() { shot; face "$TMPD/face.png"; same_image "$1" "$TMPD/face.png"; }
face_is_not() { ! face_is "$@"; }

wait_pixel_in $((X + 5)) $((Y + 5)) "$TABLE_COLOURS" || fail "background $PIXEL not from the table"
wait_until digit_shown || fail "no digit button 0 on the new measure"
face "$TMPD/sad.png"

placed=""
for j in 0 1 2 3 4 5 6; do
  shot
  errati "$TMPD/errati_before.png"
  column "$TMPD/column_before.png" "$j"
  xdotool mousemove $((X + 200)) $((Y + 276)) mousedown 1 \
    mousemove $((X + 200)) $((Y + 240)) mousemove $((X + 40 + 80 * j)) $((Y + 120)) mouseup 1
  verdict=""
  wait_until judged || fail "column $j: the drop changed nothing"
  [ "$verdict" = both ] && fail "column $j: the digit was placed and counted as an error"
  if [ "$verdict" = wrong ]; then
    wait_until column_is "$j" "$TMPD/column_before.png" || fail "column $j changed on a wrong drop"
    wait_until face_is "$TMPD/sad.png" || fail "no sad face after a wrong drop on column $j"
  else
    wait_until column_is_not "$j" "$TMPD/column_before.png" || fail "column $j does not show the digit"
    wait_until face_is_not "$TMPD/sad.png" || fail "no happy face after the right drop on column $j"
    placed=$j
    break
  fi
done
[ -n "$placed" ] || fail "no column took the first digit"
echo "e2e_inserimento: ok (digit placed on column $placed)"
