#include "platform/caratteri.h"

#include <QTextBoundaryFinder>

Caratteri::Caratteri(QStringView testo) : testo_(testo), confini_{0}
{
    if (testo.isEmpty())
        return;
    confini_.reserve(static_cast<std::size_t>(testo.size()) + 1);
    QTextBoundaryFinder cercatore(QTextBoundaryFinder::Grapheme, testo);
    qsizetype precedente = 0;
    for (qsizetype p = cercatore.toNextBoundary(); p > 0; p = cercatore.toNextBoundary()) {
        // A CR LF pair is one grapheme, but the wrap counts the LF as a character of the next line.
        if (p - precedente == 2 && testo[precedente] == u'\r' && testo[precedente + 1] == u'\n')
            confini_.push_back(precedente + 1);
        confini_.push_back(p);
        precedente = p;
    }
}
