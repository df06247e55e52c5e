#include "shell/immagini.h"

#include <QCoreApplication>
#include <QHash>

static void CaricaRisorse()
{
    // The pictures live in the core library, which the linker would otherwise leave out.
    Q_INIT_RESOURCE(resources);
}

namespace {
// One icon per picture for the whole run: the pixmap cache keys an icon's pictures by the
// icon, so a new icon at every load would leave new keys behind at every load.
QIcon Svg(const char* nome)
{
    static const bool caricate = (CaricaRisorse(), true);
    Q_UNUSED(caricate);
    static QHash<const char*, QIcon>* icone = nullptr;
    if (!icone) {
        icone = new QHash<const char*, QIcon>;
        qAddPostRoutine([] {
            delete icone;
            icone = nullptr;
        });
    }
    auto it = icone->find(nome);
    if (it == icone->end())
        it = icone->insert(nome, QIcon(QStringLiteral(":/immagini/") + QLatin1String(nome)));
    return *it;
}
} // namespace

namespace Immagini {
QIcon Faccina() { return Svg("faccina.svg"); }
QIcon FacciaFelice() { return Svg("faccia_felice.svg"); }
QIcon FacciaTriste() { return Svg("faccia_triste.svg"); }
QIcon FrecciaAvanti() { return Svg("freccia_avanti.svg"); }
QIcon Stampante() { return Svg("stampante.svg"); }
QIcon Stop() { return Svg("stop.svg"); }
} // namespace Immagini
