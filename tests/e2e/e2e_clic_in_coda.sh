#!/usr/bin/env bash
# Clicks made while the program is busy: stopped, three menu buttons clicked, resumed. The
# first click opens its window and closes the menu; the other two reach nothing.
source "$(dirname "$0")/lib.sh"
start_x
start_program

start=$(window_of_size 652 541) || fail "start screen 652x541 not mapped"
read -r x y < <(window_origin "$start")
# "Avvio": its middle is 332, 363 pixels inside the start screen.
xdotool mousemove $((x + 332)) $((y + 363)) click 1
menu=$(window_of_size 640 545) || fail "menu 640x545 not shown after Avvio"
read -r x y < <(window_origin "$menu")
sleep 0.3

kill -STOP "$PROGRAM"
# Command2 (length equivalences), Command3 (weight equivalences), Command8 (length abacus).
for pos in "483 176" "483 224" "156 420"; do
  read -r dx dy <<<"$pos"
  xdotool mousemove $((x + dx)) $((y + dy)) click 1
  sleep 0.3
done
kill -CONT "$PROGRAM"

# The menu goes and one exercise window comes; then, for a while, no other one appears.
no_window_of_size 640 545 || fail "menu still shown"
count_windows() { xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null | wc -l; }
some_window() { [ "$(count_windows)" -ge 1 ]; }
wait_until some_window || fail "no window after the queued clicks"
for _ in $(seq 30); do
  n=$(count_windows)
  [ "$n" -eq 1 ] || fail "$n windows open after the queued clicks"
  sleep 0.05
done
echo "e2e_clic_in_coda: ok"
