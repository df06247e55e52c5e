#include "shell/immagini.h"

static void CaricaRisorse()
{
    // The pictures live in the core library, which the linker would otherwise leave out.
    Q_INIT_RESOURCE(resources);
}

namespace {
QIcon Svg(const char* nome)
{
    static const bool caricate = (CaricaRisorse(), true);
    Q_UNUSED(caricate);
    return QIcon(QStringLiteral(":/immagini/") + QLatin1String(nome));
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
