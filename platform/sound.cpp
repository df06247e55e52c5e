#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

SuonoQt::SuonoQt(QString cartellaModulo) : cartellaModulo_(std::move(cartellaModulo)) {}

SuonoQt::~SuonoQt() = default;

void SuonoQt::Precarica(const QStringList& percorsi)
{
    if (LettoreSuoni* lettore = Lettore())
        lettore->Precarica(percorsi);
}

void SuonoQt::Riproduci(const QString& percorso)
{
    if (LettoreSuoni* lettore = Lettore())
        lettore->Riproduci(percorso);
}

LettoreSuoni* SuonoQt::Lettore()
{
    if (cercato_)
        return lettore_.get();
    cercato_ = true;
    const QString cartella =
        cartellaModulo_.isEmpty() ? QCoreApplication::applicationDirPath() : cartellaModulo_;
    const QString percorso = QDir(cartella).filePath(QLatin1String(FileModuloSuoni));
    // Without the module the program is silent, like a machine without sound.
    if (!QFileInfo(percorso).isFile())
        return nullptr;
    // The module stays loaded to the end of the run, as the player's code lives there.
    QLibrary modulo(percorso);
    const auto fabbrica = reinterpret_cast<FabbricaLettore>(modulo.resolve(FabbricaLettoreSuoni));
    if (!fabbrica) {
        qWarning("%s", qPrintable(modulo.errorString()));
        return nullptr;
    }
    lettore_.reset(fabbrica());
    return lettore_.get();
}
