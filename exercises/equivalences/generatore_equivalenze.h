#pragma once

#include "exercises/equivalences/tabella_arrivi.h"
#include "exercises/units/unita.h"

#include <QString>

class Casuale;

struct Equivalenza {
    int Partenza;        // source unit index
    int TipoNumero;      // position of the number rule in the source's series
    double NumeroDato;   // the given number, after its rescaling
    int Arrivo;          // position of the target in the source's target list, from 1
    QString UnitaArrivo;
    double Risultato;    // NumeroDato expressed in UnitaArrivo
};

// Four draws: the three of GeneraMisura, then the target.
Equivalenza GeneraEquivalenza(TipoMisura tipo, Casuale& rnd);

// "km 3,5 = m": the source symbol as the shared unit table holds it, then the number and the
// target symbol.
QString TestoEquivalenza(const Equivalenza& item, const TabellaCondivisa& Unita);
