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
        if (!Effetto(percorso))
            return;
        // Two effects playing at once would mix: stop them all, so every sound starts from
        // its beginning.
        for (auto& [nome, altro] : effetti_)
            altro->stop();
        // Qt 6.4 plays an effect again on the same audio stream, and after a few plays that
        // stream stays silent or starts late; a new effect on the sample already loaded (Qt
        // keeps it while an effect holds it) starts at once every time.
        auto nuovo = NuovoEffetto(percorso);
        nuovo->play();
        effetti_[percorso] = std::move(nuovo);
    }

private:
    // One effect per file, made at the first ask; it holds the loaded sample.
    QSoundEffect* Effetto(const QString& percorso)
    {
        if (auto trovato = effetti_.find(percorso); trovato != effetti_.end())
            return trovato->second.get();
        // A missing file, or no audio output, is looked for again next time; neither costs a
        // warning in the log, as every effect made without an output would.
        if (!QFileInfo(percorso).isFile() || QMediaDevices::defaultAudioOutput().isNull())
            return nullptr;
        return effetti_.emplace(percorso, NuovoEffetto(percorso)).first->second.get();
    }

    static std::unique_ptr<QSoundEffect> NuovoEffetto(const QString& percorso)
    {
        auto effetto = std::make_unique<QSoundEffect>();
        effetto->setSource(QUrl::fromLocalFile(percorso));
        return effetto;
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effetti_;
};

} // namespace

extern "C" Q_DECL_EXPORT LettoreSuoni* OrvantaLettoreSuoni()
{
    return new LettoreEffetti;
}
