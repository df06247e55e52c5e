/*
 * A fixed table of frames for the sixteen exercise windows, looked up by window name. Each frame
 * holds the counter and forward control positions, the client area size, the window font, the menu
 * padding, the print item flag and the exit item's name. CorniceDi compares names exactly and ends
 * the process when none matches.
 */
#include "shell/cornici.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
// The first eight rows have the print item and a 49.5-point window font; the other eight have no
// print item and a 24-point font.
constexpr std::array<Cornice, 16> Cornici = {{
    {"FormeqL", 600, 375, 6240, 4560, 10680, 7770, 49.5, 9, 10, true, "mnuesci"},
    {"FormeqC", 720, 375, 6000, 4560, 10680, 7770, 49.5, 8, 10, true, "mnuesci"},
    {"Formeqp", 600, 495, 7320, 4560, 10680, 7770, 49.5, 8, 10, true, "mnuesci"},
    {"FormeqS", 600, 495, 6720, 4560, 9855, 7875, 49.5, 8, 10, true, "mnusci"},
    {"FormInsL", 240, 375, 6360, 3480, 9195, 6120, 49.5, 8, 10, true, "mnuesci"},
    {"FormInsC", 240, 375, 6360, 3720, 9510, 6885, 49.5, 8, 10, true, "mnuesci"},
    {"FormInsP", 360, 375, 7080, 3480, 10590, 7110, 49.5, 8, 11, true, "mnuesci"},
    {"FormInsS", 360, 495, 6240, 3480, 9660, 7800, 49.5, 8, 10, true, "mnuesci"},
    {"FormOrdl", 240, 855, 6240, 4800, 9555, 7320, 24, 8, 10, false, "mnuesci"},
    {"FormOrdc", 360, 735, 6360, 4680, 9795, 7200, 24, 8, 5, false, "mnuesci"},
    {"FormOrdp", 240, 735, 6600, 4560, 11235, 7200, 24, 8, 9, false, "mnuesci"},
    {"FormOrds", 360, 735, 6120, 4440, 8850, 7020, 24, 8, 10, false, "mnuesci"},
    {"FormSimL", 720, 495, 6360, 4440, 10290, 9045, 24, 8, 11, false, "mnuesci"},
    {"FormSimC", 120, 615, 5880, 3960, 9120, 7995, 24, 8, 10, false, "mnuesci"},
    {"FormSimP", 720, 615, 6240, 4320, 10200, 5955, 24, 8, 10, false, "mnuesci"},
    {"FormSimS", 600, 615, 7200, 4560, 11115, 7350, 24, 8, 10, false, "mnuesci"},
}};
} // namespace

const Cornice& CorniceDi(const QString& finestra)
{
    for (const Cornice& c : Cornici)
        if (finestra == QLatin1String(c.finestra))
            return c;
    // There is no default frame, so the unknown name is reported on stderr and the process aborts.
    std::fprintf(stderr, "no exercise window named %s\n", qPrintable(finestra));
    std::abort();
}
