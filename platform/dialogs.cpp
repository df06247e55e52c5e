/*
 * Implements the modal message-box interface twice. One shows a real QMessageBox over the active
 * window and maps the pressed button to a Risposta. The other records each request and hands back
 * queued answers in order, for tests.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

Risposta DialoghiQt::MsgBox(const QString& testo, Bottoni bottoni, Icona icona,
                            const QString& titolo)
{
    QMessageBox box(icona == Icona::Domanda ? QMessageBox::Question : QMessageBox::Information,
                    titolo, testo,
                    bottoni == Bottoni::SiNo ? QMessageBox::Yes | QMessageBox::No
                                             : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(bottoni == Bottoni::SiNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const int esito = box.exec();
    // An Ok box answers Ok whatever closed it; for Yes/No, any result other than Yes counts as No.
    if (bottoni == Bottoni::Ok)
        return Risposta::Ok;
    return esito == QMessageBox::Yes ? Risposta::Si : Risposta::No;
}

Risposta DialoghiScriptati::MsgBox(const QString& testo, Bottoni bottoni, Icona icona,
                                   const QString& titolo)
{
    // Recorded before answering, so Ok boxes are logged too, yet they consume no queued answer.
    richieste_.push_back({testo, bottoni, icona, titolo});
    if (bottoni == Bottoni::Ok)
        return Risposta::Ok;
    // An unexpected question ends the process at once rather than inventing an answer.
    if (risposte_.empty()) {
        std::fprintf(stderr, "DialoghiScriptati: no scripted answer for \"%s\"\n",
                     qPrintable(testo));
        std::abort();
    }
    const Risposta r = risposte_.front();
    risposte_.pop_front();
    return r;
}
