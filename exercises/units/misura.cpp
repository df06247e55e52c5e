#include "exercises/units/unita.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

int EstraiUnita(TipoMisura tipo, Casuale& rnd)
{
    const TabellaUnita& tabella = TabellaDi(tipo);
    return rnd.Intero(tabella.NumeroUnita) + tabella.PrimaUnita;
}

Misura GeneraMisura(TipoMisura tipo, Casuale& rnd)
{
    Misura misura{};
    misura.Partenza = EstraiUnita(tipo, rnd);
    const auto serie = RegoleDi(TabellaDi(tipo).SerieTipi[static_cast<std::size_t>(misura.Partenza)]);
    misura.TipoNumero = rnd.Intero(static_cast<int>(serie.size())) + 1;
    const RegolaNumero& regola = serie[static_cast<std::size_t>(misura.TipoNumero - 1)];
    const int intero = rnd.Intero(regola.Massimo) + 1;
    misura.NumeroDato = static_cast<double>(intero) / regola.Divisore;
    return misura;
}

QString FormattaNumero(double x)
{
    return Formato(x, std::floor(x) == x ? QStringLiteral("###,##0") : QStringLiteral("###,##0.###"));
}
