#!/usr/bin/env bash
# The real program under X: the menu opens the length ordering window, and the first tile is
# dragged with the mouse onto one header after another, from the left, until one takes it.
# The deal is the clock's, so the right header is found by trying: every wrong drop must raise
# "Errati" and leave the tile and the header as they were; the right one must write the symbol
# into its header, empty the tile and show the happy face, with "Errati" unchanged. The emptied
# tile can still be dragged, and dropped on a header it is wrong.
source "$(dirname "$0")/lib.sh"
start_x
start_program

# Command11 stands at 480, 105 twips, 3735 x 615: its middle is 156, 27 pixels.
open_from_menu 156 27

# FormOrdl: a client area of 9555 x 7320 twips, 637 x 488 pixels, below its menu bar.
exercise_window 637 488 || fail "length ordering window not shown"
no_window_of_size 640 545 || fail "menu still shown"

# EtichettaErrati: 3480, 735 twips, 855 x 615. The faces: 5760, 600, 855 x 750.
errati() { crop "$1" 232 49 57 41; }
face() { crop "$1" 384 40 57 50; }
# EtNumero(j) at 2040 twips, 975 x 615; ComandoNumero(j) the same at 3600.
LEFT=(8 80 152 224 296 376 456)
header() { crop "$1" $((LEFT[$2] + 2)) 138 61 37; }
tile() { crop "$1" 10 242 61 37; }

# Drags tile 0 onto header j and waits for the verdict: wrong (counted) or right (tile changed).
drop_on() {
  local j=$1
  shot
  errati "$TMPD/errati_before.png"
  tile "$TMPD/tile_before.png"
  header "$TMPD/header_before.png" "$j"
  xdotool mousemove $((X + 40)) $((Y + 260)) mousedown 1 \
    mousemove $((X + 40)) $((Y + 220)) mousemove $((X + LEFT[j] + 32)) $((Y + 156)) mouseup 1
  verdict=""
  local end; end=$(deadline)
  while before "$end"; do
    sleep 0.05
    shot
    errati "$TMPD/errati_after.png"
    tile "$TMPD/tile_after.png"
    local counted=0 emptied=0
    same_image "$TMPD/errati_before.png" "$TMPD/errati_after.png" || counted=1
    same_image "$TMPD/tile_before.png" "$TMPD/tile_after.png" || emptied=1
    case "$counted$emptied" in
      10) verdict=wrong; break ;;
      01) verdict=right; break ;;
      11) fail "header $j: the tile was placed and counted as an error" ;;
    esac
  done
  [ -n "$verdict" ] || fail "header $j: the drop changed nothing"
  header "$TMPD/header_after.png" "$j"
  face "$TMPD/face.png"
}

shot
face "$TMPD/sad.png"
header "$TMPD/empty_header.png" 0

placed=""
for j in 0 1 2 3 4 5 6; do
  drop_on "$j"
  if [ "$verdict" = wrong ]; then
    same_image "$TMPD/header_before.png" "$TMPD/header_after.png" || fail "header $j changed on a wrong drop"
    same_image "$TMPD/sad.png" "$TMPD/face.png" || fail "no sad face after a wrong drop on header $j"
  else
    same_image "$TMPD/header_before.png" "$TMPD/header_after.png" && fail "header $j does not show the symbol"
    same_image "$TMPD/sad.png" "$TMPD/face.png" && fail "no happy face after the right drop on header $j"
    placed=$j
    break
  fi
done
[ -n "$placed" ] || fail "no header took the first tile"

# The emptied tile, dropped on a header, is a wrong move.
other=$(( placed == 0 ? 1 : 0 ))
drop_on "$other"
[ "$verdict" = wrong ] || fail "the emptied tile was taken by header $other"
same_image "$TMPD/sad.png" "$TMPD/face.png" || fail "no sad face after dropping the emptied tile"
echo "e2e_ordinamento: ok (tile placed on header $placed)"
