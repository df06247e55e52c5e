#include "platform/sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SuonoQt::SuonoQt() = default;

SuonoQt::~SuonoQt() = default;

void SuonoQt::Precarica(const QStringList& percorsi)
{
    for (const QString& percorso : percorsi)
        Effetto(percorso);
}

void SuonoQt::Riproduci(const QString& percorso)
{
    QSoundEffect* effetto = Effetto(percorso);
    if (!effetto)
        return;
    // Two effects playing at once would mix: stop them all, this one included, so every
    // sound starts from its beginning.
    for (auto& [nome, altro] : effetti_)
        altro->stop();
    effetto->play();
}

QSoundEffect* SuonoQt::Effetto(const QString& percorso)
{
    if (auto trovato = effetti_.find(percorso); trovato != effetti_.end())
        return trovato->second.get();
    // A missing file, or no audio output, is looked for again next time; neither costs a
    // warning in the log, as every effect made without an output would.
    if (!QFileInfo(percorso).isFile() || QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto effetto = std::make_unique<QSoundEffect>();
    effetto->setSource(QUrl::fromLocalFile(percorso));
    return effetti_.emplace(percorso, std::move(effetto)).first->second.get();
}
