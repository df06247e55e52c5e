#!/usr/bin/env bash
# The system printer for real: a private CUPS server with a PDF queue receives a text of
# many pages, line by line, and a drawing on one page; with no printer nothing goes out.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
PROVA="$(dirname "$BIN")/tests/prova_stampa"
export QT_QPA_PLATFORM=offscreen

# No server at all: the job fails at once.
CUPS_SERVER="$TMPD/none.sock" "$PROVA" testo /dev/null && fail "printed with no printer"

start_cups
testo="$TMPD/testo.txt"
{ for i in $(seq 1 120); do printf 'riga %03d   di prova\r\n' "$i"; done; } >"$testo"
"$PROVA" testo "$testo" || fail "text not printed"
wait_jobs 1
pdf=$(spooled_pdf 1)
pdftotext -layout "$pdf" "$TMPD/letto.txt" || fail "spooled job is no PDF"
grep -q "riga 001   di prova" "$TMPD/letto.txt" || fail "first line missing"
grep -q "riga 120   di prova" "$TMPD/letto.txt" || fail "last line missing"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/{print $2}')
[ "$pages" -ge 2 ] || fail "120 lines on $pages page"

"$PROVA" disegno || fail "drawing not printed"
wait_jobs 2
pdf=$(spooled_pdf 2)
[ "$(pdfinfo "$pdf" | awk '/^Pages:/{print $2}')" = 1 ] || fail "drawing not on one page"
pdftoppm -r 20 -png "$pdf" "$TMPD/pagina"
# The drawing is centred: the middle of the page is where its black half meets its white half.
read -r w h < <(identify -format '%w %h\n' "$TMPD"/pagina*.png)
left=$(convert "$TMPD"/pagina*.png -format "%[hex:p{$((w / 2 - 3)),$((h / 2))}]" info: | cut -c1-6)
right=$(convert "$TMPD"/pagina*.png -format "%[hex:p{$((w / 2 + 3)),$((h / 2))}]" info: | cut -c1-6)
[ "$left" = 000000 ] && [ "$right" = FFFFFF ] || fail "drawing not centred: $left | $right"
echo "e2e_stampante: ok"
