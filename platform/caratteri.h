#pragma once

#include <QStringView>
#include <vector>

// A text seen as its characters, as a reader counts them: a character beyond 16 bits, or a
// letter with its combining accents, is one character. CR and LF are one character each, also
// where they stand together as a line break. Counting, finding and cutting go by characters,
// never by the 16-bit units they are made of. The text must outlive it.
class Caratteri {
public:
    explicit Caratteri(QStringView testo);

    qsizetype Numero() const { return static_cast<qsizetype>(confini_.size()) - 1; }
    // Where character k begins in the text; Inizio(Numero()) is the text's length.
    qsizetype Inizio(qsizetype k) const { return confini_[static_cast<std::size_t>(k)]; }
    // Whether character k is the single unit c.
    bool E(qsizetype k, char16_t c) const { return Inizio(k + 1) - Inizio(k) == 1 && testo_[Inizio(k)] == c; }
    // Characters da to a (excluded).
    QStringView Tratto(qsizetype da, qsizetype a) const { return testo_.sliced(Inizio(da), Inizio(a) - Inizio(da)); }

private:
    QStringView testo_;
    std::vector<qsizetype> confini_;
};
