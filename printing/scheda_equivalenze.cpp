/*
 * Builds an equivalence worksheet and its answer key together: a title block, then ElementiScheda
 * items. Each item is generated once and written as the same question line in both texts, followed
 * by a blank to fill on the sheet and the formatted result on the key.
 */
#include "printing/scheda_equivalenze.h"

#include "exercises/equivalences/generatore_equivalenze.h"
#include "platform/numbers.h"

#include <cmath>

namespace {
const QString ACapo = QStringLiteral("\r\n");

TabellaCondivisa UnitaDi(TipoMisura tipo)
{
    // A fresh table, filled from the kind's own symbols.
    TabellaCondivisa unita;
    const auto simboli = TabellaDi(tipo).Simboli;
    for (std::size_t i = 0; i < simboli.size(); ++i)
        unita[i] = simboli[i].toString();
    return unita;
}

QString TestoRisposta(double risultato, const DisegnoScheda& disegno)
{
    // A result equal to its floor, such as 1500, takes "###,##0". Only other results use the
    // sheet's decimal picture.
    return Formato(risultato, std::floor(risultato) == risultato
                                  ? QStringLiteral("###,##0")
                                  : QString::fromLatin1(disegno.immagineRisposta));
}
} // namespace

Scheda FaiScheda(const DisegnoScheda& disegno, Casuale& rnd)
{
    const TabellaCondivisa unita = UnitaDi(disegno.tipo);
    const QString titolo = ACapo + QString::fromUtf8(disegno.titolo) + ACapo + ACapo;
    Scheda s{titolo, titolo};
    for (int i = 0; i < ElementiScheda; ++i) {
        const Equivalenza item = GeneraEquivalenza(disegno.tipo, rnd);
        const QString domanda = QStringLiteral("    ") + TestoEquivalenza(item, unita);
        s.testo += domanda + QStringLiteral("  ___________") + ACapo + ACapo;
        s.correzione += domanda + QStringLiteral("   ") + TestoRisposta(item.Risultato, disegno) +
                        QLatin1String(disegno.dopoRisposta) + ACapo + ACapo;
    }
    return s;
}
