#include "platform/casella_multiriga.h"

#include "platform/caratteri.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

CasellaMultiriga::CasellaMultiriga(int massimo, QWidget* parent)
    : QPlainTextEdit(parent), massimo_(massimo)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control, as in every other box of the program.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &CasellaMultiriga::Cambiato);
}

QString CasellaMultiriga::Testo() const
{
    QString testo = toPlainText();
    testo.replace(u'\n', QStringLiteral("\r\n"));
    return testo;
}

void CasellaMultiriga::ImpostaTesto(const QString& testo)
{
    QString righe = testo;
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(righe);
}

qsizetype CasellaMultiriga::Lunghezza() const
{
    // Not the document's own count: a line separator inside a paragraph is one character
    // there, but it is read, and printed, as a break like any other.
    const QString testo = toPlainText();
    return testo.size() + testo.count(u'\n');
}

void CasellaMultiriga::Cambiato(int posizione, int, int aggiunti)
{
    const qsizetype eccesso = Lunghezza() - massimo_;
    if (taglio_ || eccesso <= 0 || aggiunti <= 0)
        return;
    // What went over the limit goes again, from the end of what was just put in, in whole
    // characters (found in the whole text, as what stands before can join them), each break
    // counting two.
    const QString testo = toPlainText();
    const Caratteri caratteri(testo);
    const qsizetype fine = std::min<qsizetype>(posizione + aggiunti, testo.size());
    // The last character that begins at or before fine; one that goes on past it keeps that part.
    qsizetype k = 0;
    while (k < caratteri.Numero() && caratteri.Inizio(k + 1) <= fine)
        ++k;
    qsizetype da = fine, tolti = 0;
    while (tolti < eccesso && k >= 0 && caratteri.Inizio(k) >= posizione) {
        for (qsizetype i = caratteri.Inizio(k); i < da; ++i)
            tolti += testo[i] == u'\n' ? 2 : 1;
        da = caratteri.Inizio(k--);
    }
    if (tolti < eccesso)
        da = posizione;
    QTextCursor c(document());
    // Part of the change it cuts, for undo: undone apart, the cut would bring back what went
    // over, be cut again, and leave nothing to redo.
    c.joinPreviousEditBlock();
    c.setPosition(static_cast<int>(da));
    c.setPosition(static_cast<int>(fine), QTextCursor::KeepAnchor);
    taglio_ = true;
    c.removeSelectedText();
    c.endEditBlock();
    taglio_ = false;
}
