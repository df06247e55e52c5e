#include "platform/casella_multiriga.h"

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
    // The document counts each break once and one more for its end.
    const QTextDocument* d = document();
    return d->characterCount() - 1 + d->blockCount() - 1;
}

void CasellaMultiriga::Cambiato(int posizione, int, int aggiunti)
{
    qsizetype eccesso = Lunghezza() - massimo_;
    if (taglio_ || eccesso <= 0 || aggiunti <= 0)
        return;
    // What went over the limit goes again, from the end of what was just put in.
    const int fine = std::min(posizione + aggiunti, document()->characterCount() - 1);
    QTextCursor c(document());
    c.setPosition(posizione);
    c.setPosition(fine, QTextCursor::KeepAnchor);
    const QString messi = c.selectedText();
    qsizetype n = 0;
    while (eccesso > 0 && n < messi.size()) {
        const QChar ch = messi[messi.size() - 1 - n];
        eccesso -= ch == QChar::ParagraphSeparator ? 2 : 1;
        ++n;
    }
    c.setPosition(fine - static_cast<int>(n));
    c.setPosition(fine, QTextCursor::KeepAnchor);
    taglio_ = true;
    c.removeSelectedText();
    taglio_ = false;
}
