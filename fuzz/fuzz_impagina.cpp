// The word wrap of the printed sheets: any text, at any width, must wrap to its end and lose
// no character; only whole lines of the text or CR LF pairs of the wrap's own are added.
#include "printing/impagina.h"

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
    QString unito, atteso;
    for (const PezzoImpaginato& p : pezzi) {
        unito += p.testo;
        atteso += p.testo;
        if (p.aCapo)
            atteso += QStringLiteral("\r\n");
        // Only a stretch without blanks may be wider than a line.
        if (p.testo.size() > larghezza + 1 && p.testo.contains(u' '))
            Fallisci("line too wide", p.testo, larghezza);
        if (!p.aCapo && !p.testo.endsWith(u'\r'))
            Fallisci("a line of the text that does not end with its CR", p.testo, larghezza);
    }
    if (unito != SenzaBlankAgliEstremi(testo).toString())
        Fallisci("characters lost or added", testo, larghezza);
    const QString risultato = ImpaginaTesto(testo, larghezza);
    if (risultato != atteso)
        Fallisci("wrapped text differs from its lines", testo, larghezza);
    if (!risultato.endsWith(QStringLiteral("\r\n")))
        Fallisci("no CR LF at the end", testo, larghezza);
    return 0;
}
