#include "platform/testo_stampato.h"

#include "platform/caratteri.h"

#include <algorithm>

std::vector<QString> RigheStampa(const QString& testo)
{
    std::vector<QString> righe;
    QString riga;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == u'\r' || c == u'\n') {
            righe.push_back(riga);
            riga.clear();
            if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
                ++i;
        } else {
            riga += c;
        }
    }
    if (!riga.isEmpty())
        righe.push_back(riga);
    return righe;
}

std::vector<QStringView> SpezzaRiga(QStringView riga, const LarghezzaTesto& larghezzaDi, qreal larghezza)
{
    const Caratteri c(riga);
    const qsizetype n = c.Numero();
    auto blank = [&](qsizetype k) { return c.E(k, u' '); };
    // Whether characters da to a fit: the blanks at their end print nothing.
    auto entra = [&](qsizetype da, qsizetype a) {
        while (a > da && blank(a - 1))
            --a;
        return a == da || larghezzaDi(c.Tratto(da, a)) <= larghezza;
    };

    std::vector<QStringView> pezzi;
    qsizetype inizio = 0;
    while (inizio < n) {
        // The most characters that fit, found by doubling and then halving, as a line without
        // blanks may be a whole page of text long. At least one, however wide it is.
        qsizetype buono = inizio + 1, cattivo = n + 1;
        for (qsizetype passo = 1; buono < n; passo *= 2) {
            const qsizetype prova = std::min(buono + passo, n);
            if (!entra(inizio, prova)) {
                cattivo = prova;
                break;
            }
            buono = prova;
        }
        while (cattivo - buono > 1) {
            const qsizetype meta = buono + (cattivo - buono) / 2;
            (entra(inizio, meta) ? buono : cattivo) = meta;
        }
        qsizetype taglio = buono;
        if (buono < n) {
            // After the last blank that fits, even just past the last character that fits,
            // with something to print before it.
            for (qsizetype j = buono; j > inizio; --j) {
                if (blank(j) && !blank(j - 1)) {
                    taglio = j + 1;
                    break;
                }
            }
            while (taglio < n && blank(taglio))
                ++taglio;
        }
        pezzi.push_back(c.Tratto(inizio, taglio));
        inizio = taglio;
    }
    if (pezzi.empty())
        pezzi.push_back(riga);
    return pezzi;
}

std::vector<RigaSuPagina> DisponiTesto(const QString& testo, const LarghezzaTesto& larghezzaDi,
                                       QSizeF area, qreal passo)
{
    std::vector<RigaSuPagina> disposte;
    int pagina = 0;
    qreal y = 0;
    for (const QString& riga : RigheStampa(testo)) {
        for (QStringView pezzo : SpezzaRiga(riga, larghezzaDi, area.width())) {
            if (y > 0 && y + passo > area.height()) {
                ++pagina;
                y = 0;
            }
            disposte.push_back({pagina, y, pezzo.toString()});
            y += passo;
        }
    }
    return disposte;
}
