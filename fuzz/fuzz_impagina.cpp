// The word wrap of the printed sheets: any text, at any width, must wrap to its end and lose
// no character; only whole lines of the text or CR LF pairs of the wrap's own are added, and
// no line begins or ends inside a character.
#include "printing/impagina.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void Fallisci(const char* cosa, const QString& testo, int larghezza)
{
    std::fprintf(stderr, "%s (width %d): %s\n", cosa, larghezza, testo.toUtf8().constData());
    std::abort();
}

// The characters of the text, as the toolkit finds them in the whole text (a piece read alone
// may be found otherwise), with the CR and the LF of a line break as two.
struct Carattere {
    qsizetype inizio, fine;
    bool blank;
};
std::vector<Carattere> CaratteriDi(const QString& testo)
{
    std::vector<Carattere> c;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, testo);
    for (qsizetype da = 0, a = f.toNextBoundary(); a > 0; da = a, a = f.toNextBoundary()) {
        if (a - da == 2 && testo[da] == u'\r' && testo[da + 1] == u'\n') {
            c.push_back({da, da + 1, false});
            c.push_back({da + 1, a, false});
        } else {
            c.push_back({da, a, a - da == 1 && testo[da] == u' '});
        }
    }
    return c;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0)
        return 0;
    // The first byte is the width, up to a little past the printed sheets' 100.
    const int larghezza = dati[0] % 128;
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati + 1),
                                            static_cast<qsizetype>(dimensione - 1));

    const std::vector<PezzoImpaginato> pezzi = Impaginazione(testo, larghezza);
    const QStringView senzaBlank = SenzaBlankAgliEstremi(testo);
    const std::vector<Carattere> caratteri = CaratteriDi(testo);
    // The character that begins at each position of the text, or none.
    std::vector<int> che(static_cast<std::size_t>(testo.size()) + 1, -1);
    for (std::size_t k = 0; k < caratteri.size(); ++k)
        che[static_cast<std::size_t>(caratteri[k].inizio)] = static_cast<int>(k);
    che[static_cast<std::size_t>(testo.size())] = static_cast<int>(caratteri.size());
    qsizetype pos = senzaBlank.isEmpty() ? 0 : senzaBlank.data() - testo.constData();
    if (che[static_cast<std::size_t>(pos)] < 0 || che[static_cast<std::size_t>(pos + senzaBlank.size())] < 0)
        Fallisci("blanks removed from inside a character", testo, larghezza);
    QString unito, atteso;
    for (const PezzoImpaginato& p : pezzi) {
        unito += p.testo;
        atteso += p.testo;
        if (p.aCapo)
            atteso += QStringLiteral("\r\n");
        const int primo = che[static_cast<std::size_t>(pos)];
        pos += p.testo.size();
        if (pos > testo.size())
            Fallisci("characters added", testo, larghezza);
        const int dopo = che[static_cast<std::size_t>(pos)];
        if (dopo < 0)
            Fallisci("a line ends inside a character", p.testo, larghezza);
        // Only a stretch without blanks may be wider than a line.
        const bool blank = std::any_of(caratteri.begin() + primo, caratteri.begin() + dopo,
                                       [](const Carattere& c) { return c.blank; });
        if (blank && dopo - primo > larghezza + 1)
            Fallisci("line too wide", p.testo, larghezza);
        if (!p.aCapo && !p.testo.endsWith(u'\r'))
            Fallisci("a line of the text that does not end with its CR", p.testo, larghezza);
    }
    if (unito != senzaBlank.toString())
        Fallisci("characters lost or added", testo, larghezza);
    const QString risultato = ImpaginaTesto(testo, larghezza);
    if (risultato != atteso)
        Fallisci("wrapped text differs from its lines", testo, larghezza);
    if (!risultato.endsWith(QStringLiteral("\r\n")))
        Fallisci("no CR LF at the end", testo, larghezza);
    return 0;
}
