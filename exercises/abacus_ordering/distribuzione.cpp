#include "exercises/abacus_ordering/distribuzione.h"

#include "platform/random.h"

int CercaSimbolo(const SimboliPerIndice& rimasti, int j, const RegoleMazzo& regole)
{
    // Ends because a symbol is left for every tile still to deal, and the walk passes every
    // index from primo to ultimo before it comes back to one.
    while (rimasti[static_cast<std::size_t>(j)].isEmpty())
        j = j > regole.scendeFinche ? j - 1 : regole.riparteDa;
    return j;
}

SimboliPerIndice Distribuisci(SimboliPerIndice& rimasti, const RegoleMazzo& regole, Casuale& rnd)
{
    SimboliPerIndice tessere;
    for (int i = regole.primo; i <= regole.ultimo; ++i) {
        const int j = CercaSimbolo(rimasti, rnd.Intero(FattoreMazzo), regole);
        QString& simbolo = rimasti[static_cast<std::size_t>(j)];
        tessere[static_cast<std::size_t>(i)] = simbolo;
        simbolo.clear();
    }
    return tessere;
}
