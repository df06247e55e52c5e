#pragma once

// A temporary folder of the program's own, made inside the system's (TMPDIR, else /tmp) and
// named in TMPDIR, so that whatever the program and its libraries put there goes with it: above
// all the file that a print job spools its pages into, which a job still stuck at the print
// server at the end never removes. Made once for the run, before any thread starts, as it
// changes the environment; removed by exit(), that is when main returns and also when the
// toolkit ends the program itself (the display gone). Where no folder can be made, TMPDIR stays
// as it was.
void CreaCartellaTemporanea();

// Removes the folder with all it holds, for an end that skips exit(). From then on nothing can
// be put there, not even by a thread that is still writing: a temporary file then cannot be
// made at all.
void RimuoviCartellaTemporanea();
