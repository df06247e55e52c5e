/*
 * Chooses what a symbol matching window asks. NomiDomande cuts the drawable unit names out of the
 * kind's table, and EstraiDomanda draws an index that avoids the previous one.
 */
#include "exercises/symbol_matching/domanda_simboli.h"

#include "platform/random.h"

std::span<const QStringView> NomiDomande(TipoMisura tipo)
{
    const TabellaUnita& t = TabellaDi(tipo);
    return t.Nomi.subspan(static_cast<std::size_t>(t.PrimaUnita), static_cast<std::size_t>(t.NumeroUnita));
}

std::int16_t EstraiDomanda(int n, std::int16_t precedente, Casuale& rnd)
{
    int domanda = rnd.Intero(n);
    if (domanda == precedente) {
        ++domanda;
        if (domanda == n)
            domanda = 0;
    }
    return static_cast<std::int16_t>(domanda);
}
