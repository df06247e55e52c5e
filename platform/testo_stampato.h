#pragma once

#include <QSizeF>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// The lines of a printed text: CR LF, and a CR or an LF standing alone, each end a line.
std::vector<QString> RigheStampa(const QString& testo);

// How wide a piece of text prints, in the units of the page.
using LarghezzaTesto = std::function<qreal(QStringView)>;

// A line cut into printed lines no wider than larghezza: broken after the last blank that
// fits or, where no blank fits, after the last whole character that fits. The blanks at a break
// stay at the end of the line they follow, where they show nothing and may stand past the edge,
// so a printed line never begins with them. Every character is on exactly one printed line, in
// order; a line that fits is one printed line, as it stands. An empty line prints as one.
std::vector<QStringView> SpezzaRiga(QStringView riga, const LarghezzaTesto& larghezzaDi, qreal larghezza);

// One printed line on its page: the page (from 0) and the top of the line, both within the
// printable area, and its text.
struct RigaSuPagina {
    int pagina;
    qreal alto;
    QString testo;
};

// Where every printed line of a text goes: lines one passo below another from the top of the
// printable area, each cut to its width; a new page begins when the next line would not fit.
std::vector<RigaSuPagina> DisponiTesto(const QString& testo, const LarghezzaTesto& larghezzaDi,
                                       QSizeF area, qreal passo);
