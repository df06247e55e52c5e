#include "platform/casella_multiriga.h"

#include "platform/caratteri.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace {
// Length as printed: every line break, whichever character made it, is a CR LF.
qsizetype Peso(QStringView testo)
{
    qsizetype peso = testo.size();
    for (QChar c : testo)
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            ++peso;
    return peso;
}

// The breaks as the box makes them: a CR LF, or a CR alone, is one paragraph break.
QString Righe(QString testo)
{
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    return testo;
}

// The longest start of testo, in whole characters, that fits within massimo once put at
// posizione in resto. The characters are found in the text as it would stand, as what stands
// around can join them.
QString Taglia(const QString& testo, const QString& resto, qsizetype posizione, qsizetype massimo)
{
    const qsizetype spazio = massimo - Peso(resto);
    if (Peso(testo) <= spazio)
        return testo;
    if (spazio <= 0)
        return {};
    const QString intero = resto.left(posizione) + testo + resto.mid(posizione);
    const Caratteri caratteri(intero);
    qsizetype tenuti = 0, peso = 0;
    for (qsizetype k = 0; k < caratteri.Numero(); ++k) {
        const qsizetype da = std::max(caratteri.Inizio(k), posizione), a = caratteri.Inizio(k + 1);
        if (a <= posizione)
            continue;
        peso += Peso(QStringView(intero).sliced(da, a - da));
        // A character that goes on into what follows would be split.
        if (a > posizione + testo.size() || peso > spazio)
            break;
        tenuti = a - posizione;
    }
    return testo.left(tenuti);
}

// Whether the toolkit's box puts the key's text in: keys with Ctrl, or Ctrl+Shift, are
// commands, but for the formatting characters that some keyboards type with them.
bool Scrive(const QKeyEvent* e)
{
    const QString testo = e->text();
    if (testo.isEmpty())
        return false;
    const QChar c = testo.front();
    if (c.category() == QChar::Other_Format)
        return true;
    if (e->modifiers() == Qt::ControlModifier || e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c == u'\t'
        || (c.isHighSurrogate() && testo.size() > 1 && testo[1].isLowSurrogate());
}
} // namespace

CasellaMultiriga::CasellaMultiriga(int massimo, QWidget* parent)
    : QPlainTextEdit(parent), massimo_(massimo)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control, as in every other box of the program.
    setTabChangesFocus(true);
}

QString CasellaMultiriga::Testo() const
{
    QString testo = toPlainText();
    testo.replace(u'\n', QStringLiteral("\r\n"));
    return testo;
}

void CasellaMultiriga::ImpostaTesto(const QString& testo)
{
    setPlainText(Taglia(Righe(testo), QString(), 0, massimo_));
}

qsizetype CasellaMultiriga::Lunghezza() const
{
    // Not the document's own count: a line separator inside a paragraph is one character
    // there, but it is read, and printed, as a break like any other.
    return Peso(toPlainText());
}

QString CasellaMultiriga::Adatta(const QString& testo, int da, int tolti) const
{
    const QTextCursor c = textCursor();
    QString resto = toPlainText();
    resto.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    const qsizetype posizione = std::clamp<qsizetype>(c.selectionStart() + da, 0, resto.size());
    resto.remove(posizione, tolti);
    return Taglia(testo, resto, posizione, massimo_);
}

void CasellaMultiriga::keyPressEvent(QKeyEvent* e)
{
    QString testo;
    if (e == QKeySequence::InsertParagraphSeparator)
        testo = u'\n';
    else if (e == QKeySequence::InsertLineSeparator)
        testo = QChar(QChar::LineSeparator);
    else if (Scrive(e))
        testo = e->text();
    const QString adatto = testo.isEmpty() || isReadOnly() ? testo : Adatta(testo);
    if (adatto == testo) {
        QPlainTextEdit::keyPressEvent(e);
    } else if (adatto.isEmpty()) {
        // Refused, and taken: a refused Enter does not go on to the window.
        e->accept();
    } else {
        QKeyEvent tagliato(e->type(), e->key(), e->modifiers(), adatto, e->isAutoRepeat(), e->count());
        QPlainTextEdit::keyPressEvent(&tagliato);
        e->setAccepted(tagliato.isAccepted());
    }
}

void CasellaMultiriga::inputMethodEvent(QInputMethodEvent* e)
{
    const QString testo = Righe(e->commitString());
    const QString adatto = testo.isEmpty() || isReadOnly()
                               ? testo
                               : Adatta(testo, e->replacementStart(), e->replacementLength());
    if (adatto == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // A commit refused whole replaces nothing either.
    QInputMethodEvent tagliato(e->preeditString(), e->attributes());
    if (adatto.isEmpty())
        tagliato.setCommitString(QString());
    else
        tagliato.setCommitString(adatto, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&tagliato);
    e->setAccepted(tagliato.isAccepted());
}

void CasellaMultiriga::insertFromMimeData(const QMimeData* dati)
{
    // A paste or a drop; a text moved inside the box has already left its place.
    const QString adatto = Adatta(Righe(dati->text()));
    if (adatto.isEmpty())
        return;
    QMimeData tagliati;
    tagliati.setText(adatto);
    QPlainTextEdit::insertFromMimeData(&tagliati);
}
