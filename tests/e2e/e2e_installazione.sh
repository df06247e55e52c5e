#!/usr/bin/env bash
# `cmake --install` of this build into a staging folder: the program in its own folder with its
# sound module and suoni/ beside it, a launcher on the path, a valid desktop entry whose icon is
# installed; the launcher named by the entry starts the installed program, which shows the
# start screen and loads its sound module from its own folder.
source "$(dirname "$0")/lib.sh"
build=$(cd "$(dirname "$BIN")" && pwd)
dest="$TMPD/dest"
prefisso=/usr

DESTDIR="$dest" cmake --install "$build" --prefix "$prefisso" >"$TMPD/install.log" 2>&1 \
  || { cat "$TMPD/install.log" >&2; fail "cmake --install failed"; }
radice="$dest$prefisso"
cartella="$radice/lib/orvanta"

[ -x "$cartella/orvanta" ] || fail "no program in lib/orvanta"
[ -f "$cartella/liborvanta_suono.so" ] || fail "no sound module beside the program"
for f in si1 si2 si3 si4 no; do
  [ -s "$cartella/suoni/$f.wav" ] || fail "no suoni/$f.wav beside the program"
done
[ -L "$radice/bin/orvanta" ] || fail "no launcher in bin"
[ "$(readlink -f "$radice/bin/orvanta")" = "$(readlink -f "$cartella/orvanta")" ] \
  || fail "bin/orvanta does not lead to the installed program"

voce="$radice/share/applications/orvanta.desktop"
[ -f "$voce" ] || fail "no desktop entry"
desktop-file-validate "$voce" || fail "desktop entry not valid"
grep -qx 'Name=Orvanta' "$voce" || fail "entry has no Name=Orvanta"
grep -q '^Comment=.*unità di misura' "$voce" || fail "entry has no Italian comment"
icona=$(sed -n 's/^Icon=//p' "$voce")
grep -q '<svg' "$radice/share/icons/hicolor/scalable/apps/$icona.svg" 2>/dev/null \
  || fail "icon '$icona' not installed as SVG"

start_x
comando=$(sed -n 's/^Exec=//p' "$voce")
BIN=$(PATH="$radice/bin:$PATH" command -v "${comando%% *}") || fail "'$comando' not on the path"
[ "$BIN" = "$radice/bin/orvanta" ] || fail "'$comando' found as $BIN, not the installed launcher"
start_program
window_of_size 652 541 >/dev/null || { cat "$TMPD/program.log" >&2; fail "start screen not mapped"; }

# The sound module loads after the first paint, from the program's own folder.
modulo="$(readlink -f "$cartella")/liborvanta_suono.so"
wait_until grep -qF "$modulo" "/proc/$PROGRAM/maps" || fail "installed program did not load $modulo"
echo "e2e_installazione: ok"
