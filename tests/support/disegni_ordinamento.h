#pragma once

#include "exercises/abacus_ordering/disegno_ordinamento.h"

#include <QString>
#include <QtGlobal>

// The design of an ordering window by its name; a test fault when there is none.
inline const DisegnoOrdinamento& Disegno(const QString& finestra)
{
    for (const DisegnoOrdinamento& d : DisegniOrdinamento)
        if (finestra == QLatin1String(d.finestra))
            return d;
    qFatal("no ordering window %s", qPrintable(finestra));
}
