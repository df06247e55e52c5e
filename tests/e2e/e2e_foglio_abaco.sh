#!/usr/bin/env bash
# The real program under X with a private CUPS queue: "Stampa scheda" of the length insertion
# window shows the length sheet, and its "Stampa   " sends one page to the default printer
# whose picture is the sheet's client area as the screen shows it, scaled to fit and centred,
# with every measure in it as text. Printed again, it is the same page to the last dot: no
# blinking cursor in it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
ATSPI="/usr/bin/python3 $(dirname "$0")/atspi.py"
start_x
start_accessibility
start_cups
start_program

# The middle of each item of a window's menu bar, from the left: "X" per line. The items are
# found as runs of ink with wider gaps between them than between the words of one caption.
menu_items() {
  local id=$1 x y w
  read -r x y < <(window_origin "$id")
  w=$(xwininfo -id "$id" | awk '/Width:/{print $2}')
  import -window root -crop "${w}x11+${x}+$((y + 4))" +repage "$TMPD/barra.png"
  convert "$TMPD/barra.png" -colorspace gray -negate -threshold 30% -scale "${w}x1!" -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 { ink = ($0 !~ /gray\(0\)|#000000/) }
      NR > 1 && ink { if (start < 0 || $1 - last > 10) { if (start >= 0) print int((start + last) / 2); start = $1 } last = $1 }
      BEGIN { start = -1 } END { if (start >= 0) print int((start + last) / 2) }'
}

# The menu items of a window once there are N of them, on one line, waiting up to WAIT_SECONDS.
wait_menu_items() {
  local items="" end
  end=$(deadline)
  while :; do
    items=$(menu_items "$1" | tr '\n' ' ')
    [ "$(wc -w <<<"$items")" = "$2" ] && { echo "$items"; return 0; }
    before "$end" || fail "menu bar of $1: items at $items, not $2"
    sleep 0.05
  done
}

# Command8 stands at 480, 6000 twips, 3735 x 615: its middle is 156, 420 pixels.
open_from_menu 156 420
ins=$(window_of_size 613 "*") || fail "length insertion window not shown"
read -r ix iy < <(window_origin "$ins")
items=$(wait_menu_items "$ins" 4)
read -r _ stampa_scheda _ <<<"$items"
xdotool mousemove $((ix + stampa_scheda)) $((iy + 9)) click 1

# formStampa3: a client area of 9405 x 6870 twips, 627 x 458 pixels, below its menu bar.
sheet=$(window_of_size 627 "*") || fail "length sheet not shown by Stampa scheda"
read -r x y < <(window_origin "$sheet")
top=$((y + $(window_height "$sheet") - 458))

# The sheet as the screen shows it, once two grabs in a row agree.
grab "$TMPD/schermo.png" "$x" "$top" 627 458
for _ in $(seq 40); do
  sleep 0.1
  grab "$TMPD/ancora.png" "$x" "$top" 627 458
  d=$(compare -metric AE "$TMPD/schermo.png" "$TMPD/ancora.png" null: 2>&1 || true)
  [ "${d%% *}" -lt 50 ] && break
  cp "$TMPD/ancora.png" "$TMPD/schermo.png"
done
# Some measure text stands beside the first row: the sheet has drawn its measures.
ink=$(convert "$TMPD/schermo.png" -crop 60x18+16+64 +repage -colorspace gray -threshold 50% \
  -format '%[fx:1-mean]' info:)
awk -v i="$ink" 'BEGIN { exit !(i > 0.02) }' || fail "no measure beside the first row"

items=$(wait_menu_items "$sheet" 2)
read -r stampa _ <<<"$items"
$ATSPI misure 28 | sort >"$TMPD/misure.txt" || fail "no 28 measures on the sheet"
# Four prints, a third of a second apart, so the text cursor's blink is caught both ways.
for n in 1 2 3 4; do
  xdotool mousemove $((x + stampa)) $((y + 9)) click 1
  wait_jobs "$n"
  sleep 0.35
done
pdf=$(spooled_pdf 1)

# The measures are text on the page: a measure's unit and number stand side by side.
pdftotext -raw "$pdf" - | grep -E '^[a-zA-Z]+ [0-9.,]+ *$' | sed 's/ *$//' | sort >"$TMPD/stampate.txt"
sed 's/ *$//' "$TMPD/misure.txt" | cmp -s - "$TMPD/stampate.txt" \
  || fail "the measures on paper are not the sheet's: $(diff "$TMPD/misure.txt" "$TMPD/stampate.txt" | head)"
pdftoppm -r 150 -png "$pdf" "$TMPD/prima"
for n in 2 3 4; do
  pdftoppm -r 150 -png "$(spooled_pdf "$n")" "$TMPD/ancora$n"
  same_image "$TMPD"/prima*.png "$TMPD"/ancora$n*.png || fail "print $n of the sheet differs from the first"
done

[ "$(pdfinfo "$pdf" | awk '/^Pages:/{print $2}')" = 1 ] || fail "the sheet is not on one page"
pdftoppm -r 60 -png "$pdf" "$TMPD/pagina"
page=$(ls "$TMPD"/pagina*.png)
read -r pw ph < <(identify -format '%w %h\n' "$page")

# The ink of the page and of the screen, each cut to its box and brought to one size: the same
# grid, headers and measures stand in the same places.
box() { convert "$1" -colorspace gray -fuzz 20% -trim -format '%w %h %X %Y\n' info: | tr -d '+'; }
read -r bw bh bx by < <(box "$page")
read -r sw sh _ _ < <(box "$TMPD/schermo.png")
awk -v a="$bw" -v b="$bh" -v c="$sw" -v d="$sh" 'BEGIN { r = (a / b) / (c / d); exit !(r > 0.97 && r < 1.03) }' \
  || fail "printed picture ${bw}x${bh} is not the window's ${sw}x${sh}"
# Scaled to fit the page's width (less its margins) and centred on the page.
awk -v w="$bw" -v pw="$pw" 'BEGIN { exit !(w > 0.8 * pw) }' || fail "picture ${bw} wide on a page of ${pw}"
awk -v x="$bx" -v w="$bw" -v pw="$pw" -v y="$by" -v h="$bh" -v ph="$ph" \
  'BEGIN { dx = x + w / 2 - pw / 2; dy = y + h / 2 - ph / 2; exit !(dx * dx < 25 && dy * dy < 2500) }' \
  || fail "picture at ${bx},${by} not centred on ${pw}x${ph}"
norm() { convert "$1" -colorspace gray -fuzz 20% -trim +repage -resize '200x150!' -blur 0x1 "$2"; }
norm "$page" "$TMPD/p.png"
norm "$TMPD/schermo.png" "$TMPD/s.png"
rmse=$(compare -metric RMSE "$TMPD/p.png" "$TMPD/s.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
awk -v e="$rmse" 'BEGIN { exit !(e < 0.12) }' || fail "printed picture differs from the window (RMSE $rmse)"
# A different sheet would not pass: the window flipped left to right is far off.
convert "$TMPD/s.png" -flop "$TMPD/f.png"
other=$(compare -metric RMSE "$TMPD/p.png" "$TMPD/f.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
awk -v e="$rmse" -v o="$other" 'BEGIN { exit !(o > 2 * e) }' || fail "comparison too loose ($rmse against $other)"

# Printing changed nothing on the screen.
grab "$TMPD/dopo.png" "$x" "$top" 627 458
d=$(compare -metric AE "$TMPD/schermo.png" "$TMPD/dopo.png" null: 2>&1 || true)
[ "${d%% *}" -lt 50 ] || fail "the sheet changed by printing ($d pixels)"
echo "e2e_foglio_abaco: ok${ORVANTA_E2E_WM:+ under $ORVANTA_E2E_WM} (RMSE $rmse)"
