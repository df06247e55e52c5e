#include "printing/impagina.h"

#include <algorithm>

namespace {
const QString ACapo = QStringLiteral("\r\n");
} // namespace

QStringView SenzaBlankAgliEstremi(QStringView testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

std::vector<PezzoImpaginato> Impaginazione(const QString& testo, int larghezza)
{
    const qsizetype W = std::max(qsizetype(larghezza), qsizetype(0)) + 1;
    std::vector<PezzoImpaginato> pezzi;
    QStringView resto = SenzaBlankAgliEstremi(testo);
    QString riga;
    for (;;) {
        const qsizetype L = riga.size();
        // Positions counted from 1, 0 when missing.
        const qsizetype pCR = resto.indexOf(u'\r') + 1;
        const qsizetype pSp = resto.indexOf(u' ') + 1;
        if (pCR != 0 && L + pCR <= W) {
            pezzi.push_back({QString(riga).append(resto.first(pCR)), false});
            riga.clear();
            resto = resto.sliced(pCR);
        } else if (pSp != 0) {
            if (L + pSp <= W) {
                riga += resto.first(pSp);
                resto = resto.sliced(pSp);
            } else if (pSp > W && riga.isEmpty()) {
                // A word longer than a whole line: its first W characters make a line.
                pezzi.push_back({resto.first(W).toString(), true});
                resto = resto.sliced(W);
            } else {
                // The next word goes on the next line (a word too long for any line is cut
                // there, on a line of its own).
                pezzi.push_back({riga, true});
                riga.clear();
            }
        } else {
            // The last word, possibly empty.
            if (riga.isEmpty() || L + resto.size() <= W) {
                pezzi.push_back({QString(riga).append(resto), true});
            } else {
                pezzi.push_back({riga, true});
                pezzi.push_back({resto.toString(), true});
            }
            return pezzi;
        }
    }
}

QString ImpaginaTesto(const QString& testo, int larghezza)
{
    QString risultato;
    for (const PezzoImpaginato& p : Impaginazione(testo, larghezza)) {
        risultato += p.testo;
        if (p.aCapo)
            risultato += ACapo;
    }
    return risultato;
}
