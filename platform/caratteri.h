#pragma once

#include <QStringView>
#include <vector>

// Where the characters of a text begin, as a reader counts them: a character beyond 16 bits,
// or a letter with its combining accents, is one character. CR and LF are one character each,
// also where they stand together as a line break. The list ends with the text's length, so
// character k is [confini[k], confini[k + 1]).
std::vector<qsizetype> ConfiniCaratteri(QStringView testo);
