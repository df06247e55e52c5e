// Resident memory of the program over many openings of an exercise window from the menu and
// returns by "Esci" and "Sì": what it holds after a warm-up cycle, and after all of them.
//   cicli_finestre [CYCLES]     (1000 by default; each cycle opens every window below once)
#include "app/finestre.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/stile.h"
#include "shell/avvio.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <cstdio>
#include <unistd.h>

namespace {
// Reads the second field of /proc/self/statm, the resident pages, and turns it into KB: with
// 4096-byte pages, 1500 pages give 6000 KB. Gives -1 when the file cannot be opened or has fewer
// than two fields.
long ResidenteKB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campi = f.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Deferred deletions are sent between two passes of the event loop, so closed windows are freed
// and whatever their deletion posts is handled before memory is read.
void Attendi()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Null when the form is not registered or not loaded.
template <class T>
T* Controllo(RegistroForm& forms, const QString& finestra, const QString& nome)
{
    Form* f = forms.Trova(finestra);
    return f && f->Caricata() ? f->Finestra()->findChild<T*>(nome) : nullptr;
}

struct Voce {
    const char* bottone;
    const char* finestra;
};
// One equivalence and one insertion window.
constexpr Voce Finestre[] = {{"Command2", "FormeqL"}, {"Command8", "FormInsL"}};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ImpostaItaliano(app);
    InstallaStileStabile();
    // At least one cycle: a zero, negative or unreadable count becomes 1.
    const int cicli = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;

    CasualeOrologio rnd;
    DialoghiScriptati dialoghi;
    SuonoRegistrato suono;
    StampanteRegistrata stampante;
    RegistroForm forms;
    forms.AlTermine = [] {};
    Modulo1 modulo(Servizi{rnd, dialoghi, suono, forms, QApplication::applicationDirPath(), stampante});
    RegistraFinestre(forms, modulo);
    modulo.Main();
    Attendi();
    // The cycles click in the menu window, which is reached from the start window by its Command1
    // button.
    Controllo<QAbstractButton>(forms, NomiFinestre::Avvio, QStringLiteral("Command1"))->click();
    Attendi();

    auto ciclo = [&] {
        for (const Voce& v : Finestre) {
            Controllo<QAbstractButton>(forms, NomiFinestre::Menu, QLatin1String(v.bottone))->click();
            Attendi();
            // Queued before the trigger, so the question asked on leaving the window gets its Sì.
            dialoghi.Accoda(Risposta::Si);
            Controllo<QAction>(forms, QLatin1String(v.finestra), QStringLiteral("mnuesci"))->trigger();
            Attendi();
        }
    };
    // The first cycle is a warm-up, and growth is counted only after it.
    ciclo();
    const long inizio = ResidenteKB();
    for (int i = 1; i < cicli; ++i)
        ciclo();
    const long fine = ResidenteKB();
    std::printf("resident memory after the first cycle: %ld KB\n", inizio);
    std::printf("resident memory after %d cycles:     %ld KB\n", cicli, fine);
    // Spread over the cycles after the warm-up: 1000 cycles that grow by 999 KB give 1024 bytes
    // each.
    std::printf("growth per cycle: %.0f bytes\n",
                cicli > 1 ? double(fine - inizio) * 1024 / (cicli - 1) : 0.0);
    return 0;
}
