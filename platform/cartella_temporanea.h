#pragma once

// A temporary folder of the program's own, made inside the system's (TMPDIR, else /tmp) and
// named in TMPDIR, so that whatever the program and its libraries put there goes with it: above
// all the file that a print job spools its pages into, which a job still stuck at the print
// server at the end never removes. Made before any thread starts, as it changes the
// environment; one for the run. Where no folder can be made, TMPDIR stays as it was.
class CartellaTemporanea {
public:
    CartellaTemporanea();
    ~CartellaTemporanea() { Rimuovi(); }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    // Removes the folder with all it holds; also done by exit(), which the toolkit calls when
    // the display goes. From then on nothing can be put there, not even by a thread that is
    // still writing: a temporary file then cannot be made at all.
    static void Rimuovi();
};
