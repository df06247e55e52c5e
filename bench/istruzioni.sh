#!/bin/bash
# The responsiveness benchmark under callgrind: instructions of the program per judged move
# (median over the items) against a bare label repaint. Counts are repeatable on a loaded
# machine, where times are not; the X server's own work is not counted.
#   bench/istruzioni.sh [BUILD_DIR]      (ITEMS=5 items a family by default)
#   KEEP=DIR keeps the callgrind files there, for callgrind_annotate.
set -euo pipefail

build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$build/bench/misura_risposta" ] || { echo "build the project first" >&2; exit 1; }

# The first free display from :90 on.
n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
schermo=:$n
. "$(dirname "$0")/schermo.sh"
mkdir "$lavoro/cg"

PULSE_SERVER=unix:/nonexistent valgrind --tool=callgrind --callgrind-out-file="$lavoro/cg/cg.out" \
  "$build/bench/misura_risposta" -n "${ITEMS:-5}" "$build" >/dev/null 2>"$lavoro/valgrind.log" \
  || { tail -20 "$lavoro/valgrind.log" >&2; exit 1; }

if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP"
  cp "$lavoro"/cg/cg.out.* "$KEEP"/
fi

# Every move is one dump: "desc: Trigger: Client Request: FAMILY | MOVE", then "summary: N".
awk '
  /^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); nome = $0 }
  /^summary: / && nome != "" { print nome "\t" $2; nome = "" }
' $(ls -v "$lavoro"/cg/cg.out.*) | python3 -c '
import sys, statistics
conti = {}
ordine = []
for riga in sys.stdin:
    nome, n = riga.rstrip("\n").split("\t")
    if nome not in conti:
        conti[nome] = []
        ordine.append(nome)
    conti[nome].append(int(n))
print("%-24s %-40s %6s %12s %8s" % ("famiglia", "mossa", "mosse", "istruzioni", "x etich."))
for nome in ordine:
    fam, mossa = nome.split(" | ", 1)
    metro = statistics.median(conti[fam + " | (una etichetta sola)"])
    m = statistics.median(conti[nome])
    print("%-24s %-40s %6d %12d %8.2f" % (fam, mossa, len(conti[nome]), m, m / metro))
'
