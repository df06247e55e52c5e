#!/usr/bin/env bash
# No window shows a placeholder in its title bar. The windows without a title (the start screen,
# the menu, the sixteen exercise windows, the four abacus sheets) name themselves with one blank
# (_NET_WM_NAME, WM_NAME), not with the program's name nor with nothing, for which a window
# manager draws a placeholder of its own (openbox: "Unnamed Window"); the worksheet is "Common
# Dialogs Example" and the quit box "Orvanta". Under a window manager the test reads what it
# draws, the name that it writes into _NET_WM_VISIBLE_NAME.
source "$(dirname "$0")/lib.sh"
ATSPI="/usr/bin/python3 $(dirname "$0")/atspi.py"
start_x
start_accessibility
start_program

# A text property of a window as it reads, without its quotes; empty when it is empty or not set.
name_of() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
# Whether the window's names, and the one the window manager draws where one runs, are all the
# title given; what they read is left in NAMES.
titled() {
  local net wm shown
  net=$(name_of "$1" _NET_WM_NAME)
  wm=$(name_of "$1" WM_NAME)
  shown=$(name_of "$1" _NET_WM_VISIBLE_NAME)
  NAMES="_NET_WM_NAME [$net], WM_NAME [$wm], _NET_WM_VISIBLE_NAME [$shown]"
  [ "$net" = "$2" ] && [ "$wm" = "$2" ] || return 1
  if wm_running; then [ "$shown" = "$2" ]; fi
}
title_is() { wait_until titled "$1" "$2" || fail "$3: $NAMES, not [$2]"; }

# Every window seen so far: a window that is closing may still be mapped for a moment.
SEEN=()
# Waits for a visible window of the program that has not been seen yet, and prints its id.
new_window() {
  local end id
  end=$(deadline)
  while :; do
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null || true); do
      case " ${SEEN[*]} " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
    done
    before "$end" || return 1
    sleep 0.05
  done
}
# The area of a window on the screen: "X Y W H".
area_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# Clicks the control called as given inside a window.
click_in() {
  local mx my
  # shellcheck disable=SC2046
  read -r mx my < <($ATSPI centro "$2" $(area_of "$1")) || fail "no $2 in window $1"
  xdotool mousemove "$mx" "$my" click 1
}
gone() { ! xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null | grep -qx "$1"; }

start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
SEEN+=("$start")
title_is "$start" " " "the start screen"
read -r x y < <(window_origin "$start")
# "Avvio": its middle is 332, 363 pixels inside the start screen.
xdotool mousemove $((x + 332)) $((y + 363)) click 1

# The menu, and the window that one of its buttons shows; back in the menu after each.
to_menu() {
  MENU=$(new_window) || fail "menu not shown $1"
  SEEN+=("$MENU")
  title_is "$MENU" " " "the menu $1"
  read -r MENU_X MENU_Y < <(window_origin "$MENU")
}
to_menu "after Avvio"

# The quit box, answered No. Its "Esci": 5380, 6480 twips, 3735 x 735.
xdotool mousemove $((MENU_X + 483)) $((MENU_Y + 456)) click 1
box=$(new_window) || fail "no quit box"
SEEN+=("$box")
title_is "$box" "Orvanta" "the quit box"
click_in "$box" "No"
wait_until gone "$box" || fail "the quit box stays after No"

# The sheet that "Stampa scheda" of an exercise window shows, closed again by its "Esci".
sheet_title() {
  local sheet
  click_in "$1" "Stampa scheda        "
  sheet=$(new_window) || fail "no $3"
  SEEN+=("$sheet")
  title_is "$sheet" "$2" "$3"
  click_in "$sheet" "Esci"
  wait_until gone "$sheet" || fail "$3 stays after its Esci"
}

# Each exercise's button in the menu: its middle in pixels, from its place in twips (3735 x 615).
exercises=(
  "FormOrdl 156 27" "FormOrdc 156 76" "FormOrdp 156 125" "FormOrds 156 174"
  "FormSimL 156 223" "FormSimC 156 272" "FormSimP 156 321" "FormSimS 156 370"
  "FormInsL 156 420" "FormInsC 483 28" "FormInsP 483 77" "FormInsS 483 126"
  "FormeqL 483 176" "Formeqp 483 224" "FormeqC 483 272" "FormeqS 483 320"
)
for e in "${exercises[@]}"; do
  read -r name bx by <<<"$e"
  xdotool mousemove $((MENU_X + bx)) $((MENU_Y + by)) click 1
  win=$(new_window) || fail "$name not shown"
  SEEN+=("$win")
  title_is "$win" " " "$name"
  case $name in
    FormIns*) sheet_title "$win" " " "the abacus sheet of $name" ;;
    FormeqL) sheet_title "$win" "Common Dialogs Example" "the worksheet of $name" ;;
  esac
  click_in "$win" "Esci"
  box=$(new_window) || fail "no box asking to go back to the menu from $name"
  SEEN+=("$box")
  click_in "$box" "Sì"
  to_menu "after $name"
done
echo "e2e_titoli: ok"
