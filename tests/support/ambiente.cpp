/*
 * Builds the program under test around Modulo1 with scripted draws and answers and recording sound
 * and printer. It offers helpers to find a window or control by name, click it, bring the program
 * to its main menu, and run pending and deferred events. The constructor points AlTermine at the
 * terminato flag so that ending a run only sets it. The destructor unhooks it.
 */
#include "support/ambiente.h"

#include "app/finestre.h"
#include "platform/stile.h"
#include "shell/avvio.h"
#include "shell/nomi_finestre.h"

#include <QAbstractButton>

const QString Ambiente::CartellaEseguibile = QStringLiteral("/opt/orvanta");

Ambiente::Ambiente(Finestre finestre)
    : m(Servizi{rnd, dialoghi, suono, forms, CartellaEseguibile, stampante})
{
    // A function-local static runs its initializer once per process, so the locale and style are
    // set by the first Ambiente and skipped by every later one.
    static const bool italiano = [] {
        ImpostaItaliano(*qApp);
        InstallaStileStabile();
        return true;
    }();
    Q_UNUSED(italiano);
    // With Finestre::Nessuna no window is registered here, leaving the registry for a test fixture
    // to fill.
    forms.AlTermine = [this] { terminato = true; };
    if (finestre == Finestre::Tutte)
        RegistraFinestre(forms, m);
}

Ambiente::~Ambiente()
{
    // The lambda holds this, so it is cleared before the members go rather than left pointing at a
    // destroyed object.
    forms.AlTermine = nullptr;
}

Form& Ambiente::Finestra(const QString& nome)
{
    Form* f = forms.Trova(nome);
    if (!f)
        qFatal("no window named %s", qPrintable(nome));
    return *f;
}

void Ambiente::Clic(const QString& finestra, const QString& nome)
{
    auto* c = Controllo<QWidget>(finestra, nome);
    if (!c)
        qFatal("no control %s in %s", qPrintable(nome), qPrintable(finestra));
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

void Ambiente::AlMenu()
{
    // Two draws of 0 among 18, one for each screen shown before the menu, so both come up in the
    // first colour.
    rnd.AccodaIntero(0, 18);
    rnd.AccodaIntero(0, 18);
    m.Main();
    Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
}

void Ambiente::Attendi()
{
    QCoreApplication::processEvents();
    // processEvents does not deliver deleteLater deletions, so they are forced here. The second
    // pass then runs whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
