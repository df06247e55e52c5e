#!/usr/bin/env bash
# The real program under X: the menu opens the length symbol matching window, and the symbol
# buttons are pressed with the mouse from the left until one is right. The draws are the
# clock's, so the right button is found by trying: every wrong press must raise "Errati" and
# leave the sad face; the right one must raise "Esatti", show the happy face and turn the
# pressed button red (wait mode). Then presses do nothing until "avanti" turns every button
# light grey.
source "$(dirname "$0")/lib.sh"
start_x
start_program

# Command15 stands at 480, 3045 twips, 3735 x 615: its middle is 156, 223 pixels.
open_from_menu 156 223

# FormSimL: a client area of 10290 x 9045 twips, 686 x 603 pixels, below its menu bar.
exercise_window 686 603 || fail "length symbol window not shown"
no_window_of_size 640 545 || fail "menu still shown"

# Label1 at 720, 495 twips: EtichettaEsatti 1560, 375, 975 x 615; EtichettaErrati 3960, 375,
# 855 x 615; the faces 6240, 240, 855 x 750.
esatti() { crop "$1" 104 25 65 41; }
errati() { crop "$1" 264 25 57 41; }
face() { crop "$1" 416 16 57 50; }
# ComandoNumero(i): 240 + 1320 i, 3600 twips, 975 x 615 -> 16 + 88 i, 240, 65 x 41 pixels.
# Its face colour, inside the edges and above the caption.
button_colour() { colour_at $((16 + 88 * $1 + 4)) 244; }
press() { xdotool mousemove $((X + 48 + 88 * $1)) $((Y + 260)) click 1; }
# BottoneAvanti: 6360, 4440 twips, 1935 x 975 -> its middle is 488, 328 pixels.
press_avanti() { xdotool mousemove $((X + 488)) $((Y + 328)) click 1; }

# Waits up to WAIT_SECONDS for a condition on a fresh screenshot.
shot_and() { shot; "$@"; }
wait_for() { wait_until shot_and "$@"; }

shot
face "$TMPD/sad.png"
esatti "$TMPD/esatti_0.png"

right=""
for i in 0 1 2 3 4 5 6; do
  shot
  errati "$TMPD/errati_before.png"
  press "$i"
  verdict=""
  end=$(deadline)
  while before "$end"; do
    sleep 0.05
    shot
    errati "$TMPD/errati_after.png"
    esatti "$TMPD/esatti_after.png"
    wrong=0; same_image "$TMPD/errati_before.png" "$TMPD/errati_after.png" || wrong=1
    counted=0; same_image "$TMPD/esatti_0.png" "$TMPD/esatti_after.png" || counted=1
    case "$wrong$counted" in
      10) verdict=wrong; break ;;
      01) verdict=right; break ;;
      11) fail "button $i: counted both right and wrong" ;;
    esac
  done
  [ -n "$verdict" ] || fail "button $i: the press changed nothing"
  face "$TMPD/face.png"
  if [ "$verdict" = wrong ]; then
    same_image "$TMPD/sad.png" "$TMPD/face.png" || fail "no sad face after a wrong press on button $i"
  else
    is_red() { [ "$(button_colour "$right")" = "FF0000" ]; }
    right=$i
    wait_for is_red || fail "button $i is $(button_colour "$i"), not red, after the right press"
    face "$TMPD/face.png"
    same_image "$TMPD/sad.png" "$TMPD/face.png" && fail "no happy face after the right press on button $i"
    break
  fi
done
[ -n "$right" ] || fail "no button was right"

# Waiting: a press on another button counts nothing.
other=$(( (right + 1) % 7 ))
shot
errati "$TMPD/errati_before.png"
esatti "$TMPD/esatti_before.png"
press "$other"
sleep 0.5
shot
errati "$TMPD/errati_after.png"
esatti "$TMPD/esatti_after.png"
same_image "$TMPD/errati_before.png" "$TMPD/errati_after.png" || fail "a press while waiting counted as wrong"
same_image "$TMPD/esatti_before.png" "$TMPD/esatti_after.png" || fail "a press while waiting counted as right"
[ "$(button_colour "$right")" = "FF0000" ] || fail "the pressed button lost its red while waiting"

# "avanti": every button light grey, the red one too.
press_avanti
all_grey() {
  local i
  for i in 0 1 2 3 4 5 6; do
    [ "$(button_colour "$i")" = "C0C0C0" ] || return 1
  done
}
wait_for all_grey || fail "not every button light grey after avanti (button $right is $(button_colour "$right"))"
echo "e2e_simboli: ok (button $right was right)"
