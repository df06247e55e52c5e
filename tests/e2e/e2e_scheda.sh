#!/usr/bin/env bash
# The real program under X, in wait mode: a right answer in the length equivalences, then
# "Stampa scheda", then "Esci" of the worksheet. The exercise window must be active again
# with a new question and its answer box focused, so that the next answer is typed with no
# click. Controls are read and found through the accessibility bus.
source "$(dirname "$0")/lib.sh"
ATSPI="/usr/bin/python3 $(dirname "$0")/atspi.py"
start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

# "Equivalenze con misure di lunghezza".
open_from_menu 483 176
window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown"

answer() {
  local a
  a=$($ATSPI risposta) || fail "no question on the equivalence window"
  xdotool type --delay 20 "$a"
  xdotool key Return
}

$ATSPI chiede || fail "the first question does not wait for an answer"
answer
$ATSPI etichetta " 1" || fail "the right answer was not counted"
$ATSPI etichetta "0" || fail "the right answer counted as wrong"

read -r mx my < <($ATSPI centro "Stampa scheda        ") || fail "no Stampa scheda in the menu bar"
xdotool mousemove "$mx" "$my" click 1
sheet=$(window_of_size 632 453) || fail "worksheet not shown"
title=$(xprop -id "$sheet" _NET_WM_NAME WM_NAME)
grep -q '"Common Dialogs Example"' <<<"$title" || fail "worksheet title: $title"
# Not grep -q: it would stop reading at the match, and the reader would fail on the closed pipe.
$ATSPI testo "Common Dialogs Example" | grep "Esegui le equivalenze: misure di lunghezza." >/dev/null ||
  fail "no length worksheet in the box"

# "Esci": 7080, 5520 twips, 1920 x 945; its middle is 536, 399 pixels in the client area.
read -r sx sy < <(window_origin "$sheet")
xdotool mousemove $((sx + 536)) $((sy + 399)) click 1
no_window_of_size 632 453 || fail "worksheet still shown after Esci"

$ATSPI chiede || fail "after the worksheet: no new question with the answer box focused and avanti disabled (was the activation handed back to the exercise window?)"
answer
$ATSPI etichetta " 2" || fail "the answer typed after the worksheet was not counted"
echo "e2e_scheda: ok"
