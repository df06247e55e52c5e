// The sound player on QSoundEffect, built as the module that SuonoQt loads with the first
// sound (platform/sound.h says why it is not linked into the program).

#include "platform/sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

class LettoreEffetti final : public LettoreSuoni {
public:
    void Precarica(const QStringList& percorsi) override
    {
        for (const QString& percorso : percorsi)
            Effetto(percorso);
    }

    void Riproduci(const QString& percorso) override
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

private:
    // One effect per file, made once.
    QSoundEffect* Effetto(const QString& percorso)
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

    std::map<QString, std::unique_ptr<QSoundEffect>> effetti_;
};

} // namespace

extern "C" Q_DECL_EXPORT LettoreSuoni* OrvantaLettoreSuoni()
{
    return new LettoreEffetti;
}
