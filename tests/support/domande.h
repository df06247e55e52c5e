#pragma once

#include "platform/random.h"

// The four draws of one equivalence item: source, kind of number, whole number, target, each
// with the number of values its draw chooses among.
struct Domanda {
    int partenza, numeroUnita;
    int tipo, lunghezzaSerie;
    int intero, massimo;
    int arrivo, lunghezzaArrivi;
};

inline void AccodaDomanda(CasualeScriptato& rnd, const Domanda& d)
{
    rnd.AccodaIntero(d.partenza, d.numeroUnita);
    rnd.AccodaIntero(d.tipo - 1, d.lunghezzaSerie);
    rnd.AccodaIntero(d.intero - 1, d.massimo);
    rnd.AccodaIntero(d.arrivo - 1, d.lunghezzaArrivi);
}
