#!/usr/bin/env bash
# The worksheet on the system printer, for real. With no printer, "Stampa scheda" and "Stampa
# correzione" show nothing and leave the sheet as it was. Then a private CUPS server with a
# PDF queue receives both jobs, and their text, read back from CUPS's spool copy, is the
# sheet on screen and its answer key. Then a sheet of lines wider than the paper, typed into
# the box, prints every one of its letters inside the page. Last, a print server that takes
# the job but never answers (stopped): a burst of presses gives up after one wait, the program
# answers again, nothing is shown and nothing is printed, not even once the server goes on;
# once the press that gave up has ended, the next press prints.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/cups.sh"
start_x
start_accessibility
source "$(dirname "$0")/scheda.sh"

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
# A burst of presses, as from a teacher who sees nothing happen: the program waits for the
# server once, 15 s, not once for each press.
press_sheet
sleep 0.3
press_sheet
sleep 0.3
press_sheet
type_at_end z
# Each press waiting on its own would take 45 s; a press stuck for minutes (libcups waits in
# turns of 60 s) fails the wait.
WAIT_SECONDS=80 wait_until sheet_reads "$wide${long}z" || fail "the program did not answer within 80 s of a burst of presses with the print server stopped"
answered=$(( (${EPOCHREALTIME/./} - start) / 1000 ))
echo "answered $answered ms after the first of three presses with the print server stopped"
[ "$answered" -lt 30000 ] || fail "a burst of three presses took $answered ms: one wait for each press"
[ "$(windows)" = "$shown" ] || fail "a window came or went when the print server did not answer"
kill -CONT "$CUPSD"
# The press that gave up ends once the server answers it; until then a press gives up at once.
# Each press is over once a key typed after it is in the box. The jobs out are counted from one
# list of them all, waiting or done: a job that completed between two lists would be missed, and
# one press too many would print.
list_jobs() {
  server_jobs >"$TMPD/jobs.txt" 2>"$TMPD/jobs.err" || fail "the print server listed no jobs: $(cat "$TMPD/jobs.err")"
}
tries=0
while list_jobs; [ "$(wc -l <"$TMPD/jobs.txt")" -lt 4 ]; do
  tries=$((tries + 1))
  [ "$tries" -le 20 ] || fail "no press printed once the print server went on:
$(jobs_report)"
  [ "$tries" -eq 1 ] || sleep 0.5
  press_sheet
  type_at_end x
  wait_until sheet_reads "$wide${long}z$(printf 'x%.0s' $(seq "$tries"))" || fail "the program did not answer a press after the print server went on"
done
wait_jobs 4
pdftotext "$(spooled_pdf 4)" - | tr -d ' \n' | grep "${long}z" >/dev/null || fail "the press after the server went on printed something else:
$(jobs_report)"
# None of the presses that gave up may print late, now that the server answers.
sleep 3
list_jobs
jobs_printed=$(awk '$2 == "completed"' "$TMPD/jobs.txt" | wc -l)
jobs_waiting=$(awk '$2 ~ /^(pending|pending-held|processing|processing-stopped)$/' "$TMPD/jobs.txt" | wc -l)
[ "$jobs_printed" = 4 ] && [ "$(wc -l <"$TMPD/jobs.txt")" = 4 ] || fail "$jobs_printed jobs printed, $jobs_waiting waiting, after presses that gave up:
$(jobs_report)"
echo "e2e_scheda_stampa: ok"
