// The word wrap of the printed sheets: any text, at any width, must wrap to its end and lose
// no character; only whole lines of the text or CR LF pairs of the wrap's own are added, and
// no line begins or ends inside a character.
#include "printing/impagina.h"

#include "platform/caratteri.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void Fallisci(const char* cosa, const QString& testo, int larghezza)
{
    std::fprintf(stderr, "%s (width %d): %s\n", cosa, larghezza, testo.toUtf8().constData());
    std::abort();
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
    // Characters found in the whole text: a piece read alone may be found otherwise.
    const Caratteri caratteri(testo);
    // The character that begins at each position of the text (the count at its end), or none.
    std::vector<qsizetype> che(static_cast<std::size_t>(testo.size()) + 1, -1);
    for (qsizetype k = 0; k <= caratteri.Numero(); ++k)
        che[static_cast<std::size_t>(caratteri.Inizio(k))] = k;
    qsizetype pos = senzaBlank.isEmpty() ? 0 : senzaBlank.data() - testo.constData();
    if (che[static_cast<std::size_t>(pos)] < 0 || che[static_cast<std::size_t>(pos + senzaBlank.size())] < 0)
        Fallisci("blanks removed from inside a character", testo, larghezza);
    QString unito, atteso;
    for (const PezzoImpaginato& p : pezzi) {
        unito += p.testo;
        atteso += p.testo;
        if (p.aCapo)
            atteso += QStringLiteral("\r\n");
        const qsizetype primo = che[static_cast<std::size_t>(pos)];
        pos += p.testo.size();
        if (pos > testo.size())
            Fallisci("characters added", testo, larghezza);
        const qsizetype dopo = che[static_cast<std::size_t>(pos)];
        if (dopo < 0)
            Fallisci("a line ends inside a character", p.testo, larghezza);
        // Only a stretch without blanks may be wider than a line.
        bool blank = false;
        for (qsizetype k = primo; k < dopo; ++k)
            blank = blank || caratteri.E(k, u' ');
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
