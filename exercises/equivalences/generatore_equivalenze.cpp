#include "exercises/equivalences/generatore_equivalenze.h"

#include "platform/random.h"

#include <cmath>

namespace {

// The numbers are rescaled as decimals, digits and a scale, and only then turned into doubles:
// a double product such as 0,35 / 100 leaves 0,0034999..., which would be written 0,003 where
// the learner's 0,0035 is written 0,004.
struct Decimale {
    long long cifre;
    int scala; // value = cifre / 10^scala
};

int Esponente(int potenzaDiDieci)
{
    int e = 0;
    for (; potenzaDiDieci >= 10; potenzaDiDieci /= 10)
        ++e;
    return e;
}

Decimale Riscala(Decimale x, Operazione op, int fattore)
{
    const int e = Esponente(fattore);
    x.scala += op == Operazione::Dividi ? e : -e;
    for (; x.scala < 0; ++x.scala)
        x.cifre *= 10;
    return x;
}

// Both operands are exact, so the one division rounds to the double nearest the decimal.
double Valore(Decimale x)
{
    double divisore = 1.0;
    for (int i = 0; i < x.scala; ++i)
        divisore *= 10.0;
    return static_cast<double>(x.cifre) / divisore;
}

} // namespace

Equivalenza GeneraEquivalenza(TipoMisura tipo, Casuale& rnd)
{
    const TabellaUnita& tabella = TabellaDi(tipo);
    const Misura misura = GeneraMisura(tipo, rnd);
    const auto arrivi = TabellaArrivi(tipo, misura.Partenza);
    const int arrivo = rnd.Intero(static_cast<int>(arrivi.size())) + 1;
    const RegolaArrivo& regola = arrivi[static_cast<std::size_t>(arrivo - 1)];

    const auto partenza = static_cast<std::size_t>(misura.Partenza);
    const int divisore = RegoleDi(tabella.SerieTipi[partenza])[static_cast<std::size_t>(misura.TipoNumero - 1)].Divisore;
    Decimale numero{std::llround(misura.NumeroDato * divisore), Esponente(divisore)};
    if (const RigaCorrezione* riga =
            CorrezionePer(tipo, tabella.Simboli[partenza], regola.Simbolo, misura.TipoNumero))
        numero = Riscala(numero, riga->Op, riga->Fattore);

    return {misura.Partenza,  misura.TipoNumero, Valore(numero), arrivo, regola.Simbolo.toString(),
            Valore(Riscala(numero, regola.Op, regola.Fattore))};
}

QString TestoEquivalenza(const Equivalenza& item, const TabellaCondivisa& Unita)
{
    return Unita.at(static_cast<std::size_t>(item.Partenza)) + QLatin1Char(' ') +
           FormattaNumero(item.NumeroDato) + QStringLiteral(" = ") + item.UnitaArrivo;
}
