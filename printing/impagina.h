#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// The text without the blanks at its beginning and end; only blanks go, so a text that begins
// or ends with CR LF keeps it (and a blank that carries a combining accent stays).
QStringView SenzaBlankAgliEstremi(QStringView testo);

// One stretch of a wrapped text: characters of the text, as they stand, and whether the wrap
// ends it with a CR LF of its own.
struct PezzoImpaginato {
    QString testo;
    bool aCapo;
};

// The word wrap that the stretches come from: the text without its leading and trailing
// blanks, cut into lines of at most larghezza + 1 characters counting a final blank. A CR of
// the text ends a line when the stretch up to it fits; the LF after it belongs to the next
// line. A word longer than a whole line is cut into pieces of larghezza + 1 characters; a text
// with no blank left is kept whole. Characters are counted and cut whole (Caratteri).
std::vector<PezzoImpaginato> Impaginazione(const QString& testo, int larghezza);

// The wrapped text: the stretches, each followed by its CR LF where the wrap ends a line. It
// always ends with CR LF.
QString ImpaginaTesto(const QString& testo, int larghezza);
