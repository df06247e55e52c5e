/*
 * Draws the measures for a measure sheet. Each measure takes three draws from the random source in
 * order: a unit, a kind of number, then a number. It is written as the unit's column symbol from
 * the sheet's abacus, a blank, the formatted number and the sheet's suffix. PostoDi maps a
 * measure's index to its grid and row.
 */
#include "printing/misure_foglio.h"

#include "exercises/abacus_insertion/misura_abaco.h"
#include "printing/disegno_fogli.h"

namespace {
// A tonne, a kilometre or a square kilometre of 10 to 99 would not fit the sheet's abacus.
constexpr RegolaNumero RegolaIndiceZero{99, 100};
constexpr int RigheComuni = 12;
} // namespace

QString MisuraFoglio(const DisegnoFoglio& foglio, Casuale& rnd)
{
    const int u = EstraiUnita(foglio.tipo, rnd);
    const int tipoNumero = EstraiTipoNumero(foglio.tipo, u, rnd);
    // The narrower RegolaIndiceZero replaces the usual rule only on sheets that ask for it, and
    // only for unit 0 with number kind 2.
    const RegolaNumero& regola = foglio.regolaIndiceZero && u == 0 && tipoNumero == 2
                                     ? RegolaIndiceZero
                                     : RegolaDi(foglio.tipo, u, tipoNumero);
    const double numero = EstraiNumero(regola, rnd);
    const QStringView simbolo = AbacoDi(foglio.tipo).Colonne[static_cast<std::size_t>(u)];
    return simbolo.toString() + u' ' + FormattaNumero(numero) + QLatin1String(foglio.dopoNumero);
}

std::vector<QString> MisureFoglio(const DisegnoFoglio& foglio, Casuale& rnd)
{
    std::vector<QString> misure;
    for (int i = 0; i < foglio.NumeroMisure(); ++i)
        misure.push_back(MisuraFoglio(foglio, rnd));
    return misure;
}

// With two grids, index 13 falls on grid 1, row 1, and index 24 on grid 0, row 12.
PostoMisura PostoDi(int indice, int griglie)
{
    if (griglie == 1)
        return {0, indice};
    if (indice < RigheComuni * griglie)
        return {indice / RigheComuni, indice % RigheComuni};
    const int resto = indice - RigheComuni * griglie;
    const int ultime = RigheFoglio - RigheComuni;
    return {resto / ultime, RigheComuni + resto % ultime};
}
