#include "printing/impagina.h"

#include "platform/caratteri.h"

#include <algorithm>

namespace {
const QString ACapo = QStringLiteral("\r\n");

// Without the blanks at the ends, in characters: first and one past the last.
std::pair<qsizetype, qsizetype> SenzaBlank(const Caratteri& c)
{
    qsizetype inizio = 0, fine = c.Numero();
    while (inizio < fine && c.E(inizio, u' '))
        ++inizio;
    while (fine > inizio && c.E(fine - 1, u' '))
        --fine;
    return {inizio, fine};
}

// The first character c at or after a position, or the end; looked for again only once the
// position has passed it, so the whole wrap reads the text once.
class Prossimo {
public:
    Prossimo(const Caratteri& caratteri, char16_t c, qsizetype fine)
        : caratteri_(caratteri), c_(c), fine_(fine) {}
    qsizetype Da(qsizetype pos)
    {
        if (trovato_ < pos) {
            trovato_ = pos;
            while (trovato_ < fine_ && !caratteri_.E(trovato_, c_))
                ++trovato_;
        }
        return trovato_;
    }

private:
    const Caratteri& caratteri_;
    char16_t c_;
    qsizetype fine_;
    qsizetype trovato_ = -1;
};
} // namespace

QStringView SenzaBlankAgliEstremi(QStringView testo)
{
    const Caratteri c(testo);
    const auto [inizio, fine] = SenzaBlank(c);
    return c.Tratto(inizio, fine);
}

std::vector<PezzoImpaginato> Impaginazione(const QString& testo, int larghezza)
{
    const qsizetype W = std::max(qsizetype(larghezza), qsizetype(0)) + 1;
    const Caratteri c(testo);
    const auto [inizio, fine] = SenzaBlank(c);
    Prossimo cr(c, u'\r', fine), blank(c, u' ', fine);
    std::vector<PezzoImpaginato> pezzi;
    auto emetti = [&](qsizetype da, qsizetype a, bool aCapo) {
        pezzi.push_back({c.Tratto(da, a).toString(), aCapo});
    };
    // The pending line is the characters riga to pos; the rest of the text starts at pos.
    qsizetype riga = inizio, pos = inizio;
    for (;;) {
        const qsizetype L = pos - riga;
        // Positions counted from 1, 0 when missing.
        const qsizetype iCR = cr.Da(pos), iSp = blank.Da(pos);
        const qsizetype pCR = iCR < fine ? iCR - pos + 1 : 0;
        const qsizetype pSp = iSp < fine ? iSp - pos + 1 : 0;
        if (pCR != 0 && L + pCR <= W) {
            emetti(riga, iCR + 1, false);
            riga = pos = iCR + 1;
        } else if (pSp != 0) {
            if (L + pSp <= W) {
                pos = iSp + 1;
            } else if (pSp > W && L == 0) {
                // A word longer than a whole line: its first W characters make a line.
                emetti(pos, pos + W, true);
                riga = pos = pos + W;
            } else {
                // The next word goes on the next line (a word too long for any line is cut
                // there, on a line of its own).
                emetti(riga, pos, true);
                riga = pos;
            }
        } else {
            // The last word, possibly empty.
            if (L == 0 || L + (fine - pos) <= W) {
                emetti(riga, fine, true);
            } else {
                emetti(riga, pos, true);
                emetti(pos, fine, true);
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
