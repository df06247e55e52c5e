#include "shell/avvio.h"

#include "platform/cartella_temporanea.h"
#include "platform/dialogs.h"
#include "platform/entro_tempo.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/segnali_fine.h"
#include "platform/sound.h"
#include "platform/stile.h"
#include "shell/immagini.h"
#include "shell/modulo1.h"
#include "shell/modulo_colori_suoni.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

namespace {
// Calls its action once, after the first paint of any window, and then goes.
class DopoPrimoDisegno final : public QObject {
public:
    explicit DopoPrimoDisegno(std::function<void()> azione) : azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && azione_) {
            QTimer::singleShot(0, this, [this] {
                auto azione = std::move(azione_);
                azione_ = nullptr;
                qApp->removeEventFilter(this);
                azione();
            });
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};
} // namespace

void ImpostaItaliano(QApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* traduttore = new QTranslator(&app);
    if (traduttore->load(QLocale(QLocale::Italian), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduttore);
}

int EseguiOrvanta(int argc, char** argv, const std::function<void(RegistroForm&, Modulo1&)>& registra,
                  const std::function<void(QApplication&)>& primaDiAvviare)
{
    // Before the application, which starts threads of its own.
    CreaCartellaTemporanea();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ImpostaItaliano(app);
    InstallaStileStabile();
    QApplication::setWindowIcon(Immagini::TestaAsinello());

    CasualeOrologio rnd;
    DialoghiQt dialoghi;
    SuonoQt suono;
    StampanteSistema stampante;
    RegistroForm forms;
    // A logout, a shutdown or a closed terminal ends the run as the quit box's "Sì" does.
    SegnaliFine segnali([&forms] { forms.TerminaProgramma(); });
    const QString cartella = QApplication::applicationDirPath();
    Modulo1 modulo(Servizi{rnd, dialoghi, suono, forms, cartella, stampante});
    registra(forms, modulo);

    // The sounds load once the start screen is on screen, so they never delay it.
    DopoPrimoDisegno precarica([&suono, cartella] {
        suono.Precarica(ModuloColoriSuoni::FileSuoni(cartella));
    });
    app.installEventFilter(&precarica);

    if (primaDiAvviare)
        primaDiAvviare(app);
    modulo.Main();
    const int esito = app.exec();
    // A print that gave up may still be at the server: once it goes on it uses the printer, the
    // fonts, the print plugin. Nothing is taken down under it: the process ends here.
    if (!ChiudiLavori()) {
        RimuoviCartellaTemporanea();
        std::fflush(nullptr);
        _exit(esito);
    }
    return esito;
}
