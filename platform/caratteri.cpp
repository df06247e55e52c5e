#include "platform/caratteri.h"

#include <QTextBoundaryFinder>

namespace {
// A flag is a pair of regional indicators, paired from the first one of a run. Qt 6.4 pairs
// them the wrong way after a pictograph ("😀🇮🇹" as three), so the pairs are made here.
constexpr char32_t PrimoIndicatore = 0x1F1E6, UltimoIndicatore = 0x1F1FF;

// Whether a regional indicator begins at i (as a surrogate pair: two units).
bool Indicatore(QStringView t, qsizetype i)
{
    if (i + 1 >= t.size() || !t[i].isHighSurrogate() || !t[i + 1].isLowSurrogate())
        return false;
    const char32_t c = QChar::surrogateToUcs4(t[i], t[i + 1]);
    return c >= PrimoIndicatore && c <= UltimoIndicatore;
}

void AccoppiaIndicatori(QStringView t, std::vector<qsizetype>& confini)
{
    std::vector<bool> confine;
    for (qsizetype i = 0; i < t.size();) {
        if (!Indicatore(t, i)) {
            ++i;
            continue;
        }
        if (confine.empty()) {
            confine.assign(static_cast<std::size_t>(t.size()) + 1, false);
            for (qsizetype p : confini)
                confine[static_cast<std::size_t>(p)] = true;
        }
        // Inside a run, a character ends after every second indicator.
        qsizetype j = 0;
        for (; Indicatore(t, i + 2 * j); ++j)
            if (j > 0)
                confine[static_cast<std::size_t>(i + 2 * j)] = j % 2 == 0;
        i += 2 * j;
    }
    if (confine.empty())
        return;
    confini.clear();
    for (std::size_t p = 0; p < confine.size(); ++p)
        if (confine[p] || p == 0)
            confini.push_back(static_cast<qsizetype>(p));
}
} // namespace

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
    AccoppiaIndicatori(testo, confini_);
}
