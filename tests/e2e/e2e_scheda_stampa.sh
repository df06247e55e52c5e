#!/usr/bin/env bash
# The worksheet on the system printer, for real. With no printer, "Stampa scheda" and "Stampa
# correzione" show nothing and leave the sheet as it was. Then a private CUPS server with a
# PDF queue receives both jobs, and their text, read back from CUPS's spool copy, is the
# sheet on screen and its answer key. Then a sheet of lines wider than the paper, typed into
# the box, prints every one of its letters inside the page. Last, a print server that takes
# the job but never answers (stopped): the press gives up, the program answers again, nothing
# is shown and nothing is printed, not even once the server goes on; the next press prints.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
ATSPI="/usr/bin/python3 $(dirname "$0")/atspi.py"
TITLE="Common Dialogs Example"
start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The length equivalences, then "Stampa scheda": leaves the sheet's origin in SX, SY and its
# text in $TMPD/scheda.txt.
open_sheet() {
  open_from_menu 483 176
  window_of_size 712 '*' >/dev/null || fail "length equivalence window not shown"
  local mx my sheet
  read -r mx my < <($ATSPI centro "Stampa scheda        ") || fail "no Stampa scheda in the menu bar"
  xdotool mousemove "$mx" "$my" click 1
  sheet=$(window_of_size 632 453) || fail "worksheet not shown"
  read -r SX SY < <(window_origin "$sheet")
  $ATSPI testo "$TITLE" >"$TMPD/scheda.txt" || fail "no text in the worksheet"
  grep -q "Esegui le equivalenze: misure di lunghezza." "$TMPD/scheda.txt" || fail "no length worksheet"
}
# btnCD: 8040, 3240 twips, 1215 x 855; Command1 is 1200 twips lower.
press_sheet() { xdotool mousemove $((SX + 576)) $((SY + 244)) click 1; }
press_key() { xdotool mousemove $((SX + 576)) $((SY + 324)) click 1; }
windows() { xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null | wc -l; }

# No printer at all.
CUPS_SERVER="$TMPD/none.sock" start_program
open_sheet
shown=$(windows)
press_sheet
press_key
sleep 1
[ "$(windows)" = "$shown" ] || fail "a window came or went when printing with no printer"
window_of_size 632 453 >/dev/null || fail "worksheet gone after printing with no printer"
$ATSPI testo "$TITLE" | cmp -s - "$TMPD/scheda.txt" || fail "the sheet changed when printing with no printer"
kill "$PROGRAM"; wait "$PROGRAM" 2>/dev/null || true

start_cups
start_program
open_sheet
mapfile -t questions < <(sed -n 's/^    \(.* = [a-z]*\)  ___________$/\1/p' "$TMPD/scheda.txt")
[ ${#questions[@]} = 20 ] || fail "${#questions[@]} items on the sheet on screen: $(cat "$TMPD/scheda.txt")"

# Blanks as pdftotext lays them out are not the printed ones (it may even join two words):
# compare the texts without blanks.
words() { pdftotext -layout "$1" - | tr -d ' '; }
nospace() { tr -d ' ' <<<"$1"; }
TITLE_WORDS=$(nospace "Esegui le equivalenze: misure di lunghezza.")

press_sheet
wait_jobs 1
words "$(spooled_pdf 1)" >"$TMPD/stampata.txt" || fail "spooled worksheet is no PDF"
grep -qx "$TITLE_WORDS" "$TMPD/stampata.txt" || fail "printed worksheet has no title"
mapfile -t printed < <(sed -n 's/^\(.*=[a-z]*\)___________$/\1/p' "$TMPD/stampata.txt")
mapfile -t expected_items < <(printf '%s\n' "${questions[@]}" | tr -d ' ')
[ "${printed[*]}" = "${expected_items[*]}" ] || fail "printed items differ from the sheet: ${printed[*]} | ${expected_items[*]}"

press_key
wait_jobs 2
words "$(spooled_pdf 2)" >"$TMPD/chiave.txt" || fail "spooled answer key is no PDF"
grep -qx "$TITLE_WORDS" "$TMPD/chiave.txt" || fail "printed key has no title"
mapfile -t keyed < <(grep '=' "$TMPD/chiave.txt")
[ ${#keyed[@]} = 20 ] || fail "${#keyed[@]} lines in the printed key: $(cat "$TMPD/chiave.txt")"
for i in "${!questions[@]}"; do
  expected=$(nospace "${questions[$i]} $($ATSPI chiave "${questions[$i]}")")
  [ "${keyed[$i]}" = "$expected" ] || fail "key line $i: '${keyed[$i]}', expected '$expected'"
done

# Printing is no activation: the sheet on screen is the one printed.
$ATSPI testo "$TITLE" | cmp -s - "$TMPD/scheda.txt" || fail "printing built a new sheet"

# Ten words of nine wide letters make one line of the wrap, twice as wide as the paper; a word
# of 150 letters is one line however long. Typed in place of the sheet, and printed.
wide=$(printf 'MMMMMMMMM %.0s' $(seq 10))
wide=${wide% }
long=$(printf 'abcdefghij%.0s' $(seq 15))
xdotool mousemove $((SX + 200)) $((SY + 200)) click 1 key ctrl+a
xdotool type --delay 5 "$wide"
xdotool key Return
xdotool type --delay 5 "$long"
expected="$wide"$'\r\n'"$long"
wait_until sh -c "$ATSPI testo '$TITLE' | tr -d '\r\n' | grep -qx '$wide$long'" \
  || fail "typed text not in the box: $($ATSPI testo "$TITLE")"
press_sheet
wait_jobs 3
# Every word inside the page, and the words in order are the letters typed.
pdftotext -bbox "$(spooled_pdf 3)" "$TMPD/larghe.html" || fail "spooled wide sheet is no PDF"
read -r inside words < <(awk -F'"' '
  /<page / { for (i = 1; i < NF; i++) if ($i ~ /width=$/) w = $(i + 1) }
  /<word / { x0 = $2; x1 = $6; sub(/.*">/, ""); sub(/<\/word>.*/, ""); t = t $0
             if (x0 < 0 || x1 > w + 0.01) out++ }
  END { print out + 0, t }' "$TMPD/larghe.html")
[ "$inside" = 0 ] || fail "$inside words printed past the edge of the page"
[ "$words" = "$(tr -d ' \r\n' <<<"$expected")" ] || fail "letters lost on paper: $words"

shown=$(windows)
kill -STOP "$CUPSD"
start=${EPOCHREALTIME/./}
press_sheet
# A key typed after the press is handled after it: once it is in the box, the press is over.
# The press took the focus: the box is clicked first.
xdotool mousemove $((SX + 200)) $((SY + 200)) click 1 key ctrl+End z
# The program waits 15 s for the server; a stuck press (minutes, in turns of 60 s) fails here.
typed() { $ATSPI testo "$TITLE" | tr -d '\r\n' | grep -qx "$wide${long}z"; }
WAIT_SECONDS=50 wait_until typed || fail "the program did not answer within 50 s of a press with the print server stopped"
echo "answered $(( (${EPOCHREALTIME/./} - start) / 1000 )) ms after the press with the print server stopped"
[ "$(windows)" = "$shown" ] || fail "a window came or went when the print server did not answer"
kill -CONT "$CUPSD"
press_sheet
wait_jobs 4
pdftotext "$(spooled_pdf 4)" - | tr -d ' \n' | grep "${long}z" >/dev/null || fail "the press after the server went on printed something else"
# The press that gave up must not print late, now that the server answers.
sleep 3
[ "$(completed_jobs)" = 4 ] && [ -z "$(lpstat -o)" ] || fail "$(completed_jobs) jobs printed, $(lpstat -o | wc -l) waiting, after a press that gave up: $(lpstat -W all -o)"
echo "e2e_scheda_stampa: ok"
