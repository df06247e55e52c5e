/*
 * Draws the three parts of a measure: a drawable source unit, a kind of number from that unit's
 * series, and a number from the rule for that kind. GeneraMisura makes the three draws in this
 * order. FormattaNumero writes whole numbers without decimals and other numbers with up to three.
 */
#include "exercises/units/unita.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

int EstraiUnita(TipoMisura tipo, Casuale& rnd)
{
    const TabellaUnita& tabella = TabellaDi(tipo);
    // PrimaUnita shifts the draw, so a kind whose first drawable unit is 1, such as capacity,
    // never draws index 0.
    return rnd.Intero(tabella.NumeroUnita) + tabella.PrimaUnita;
}

namespace {
std::span<const RegolaNumero> SerieDi(TipoMisura tipo, int partenza)
{
    return RegoleDi(TabellaDi(tipo).SerieTipi[static_cast<std::size_t>(partenza)]);
}
} // namespace

int EstraiTipoNumero(TipoMisura tipo, int partenza, Casuale& rnd)
{
    // Kinds of number count from 1, which is why RegolaDi subtracts 1 before indexing.
    return rnd.Intero(static_cast<int>(SerieDi(tipo, partenza).size())) + 1;
}

const RegolaNumero& RegolaDi(TipoMisura tipo, int partenza, int tipoNumero)
{
    return SerieDi(tipo, partenza)[static_cast<std::size_t>(tipoNumero - 1)];
}

double EstraiNumero(const RegolaNumero& regola, Casuale& rnd)
{
    const int intero = rnd.Intero(regola.Massimo) + 1;
    return static_cast<double>(intero) / regola.Divisore;
}

Misura GeneraMisura(TipoMisura tipo, Casuale& rnd)
{
    Misura misura{};
    misura.Partenza = EstraiUnita(tipo, rnd);
    misura.TipoNumero = EstraiTipoNumero(tipo, misura.Partenza, rnd);
    misura.NumeroDato = EstraiNumero(RegolaDi(tipo, misura.Partenza, misura.TipoNumero), rnd);
    return misura;
}

QString FormattaNumero(double x)
{
    return Formato(x, std::floor(x) == x ? QStringLiteral("###,##0") : QStringLiteral("###,##0.###"));
}
