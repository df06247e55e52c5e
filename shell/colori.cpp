/*
 * Picks one table entry through rnd: the drawn n, counted from 1, selects entry n - 1.
 */
#include "shell/colori.h"

#include "platform/random.h"

std::uint32_t EstraiColore(Casuale& rnd)
{
    const int n = rnd.Intero(static_cast<int>(TabellaColori.size())) + 1;
    return TabellaColori[static_cast<std::size_t>(n - 1)];
}
