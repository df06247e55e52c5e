#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

// Plays a WAV file asynchronously; a new sound cuts off the one still playing.
class Suono {
public:
    virtual ~Suono() = default;
    virtual void Riproduci(const QString& percorso) = 0;
};

// The real player. Nothing is created until the first Precarica or Riproduci, so building one
// costs nothing at start-up. A missing file or no audio server plays nothing and changes
// nothing else. Must be destroyed before the QApplication.
class SuonoQt final : public Suono {
public:
    SuonoQt();
    ~SuonoQt() override;
    SuonoQt(const SuonoQt&) = delete;
    SuonoQt& operator=(const SuonoQt&) = delete;

    // Loads each file once, so its first playing is heard at once.
    void Precarica(const QStringList& percorsi);
    void Riproduci(const QString& percorso) override;

private:
    QSoundEffect* Effetto(const QString& percorso);

    std::map<QString, std::unique_ptr<QSoundEffect>> effetti_;
};

// For tests: records every path asked, in order, and plays nothing.
class SuonoRegistrato final : public Suono {
public:
    void Riproduci(const QString& percorso) override { richiesti_.push_back(percorso); }
    const std::vector<QString>& Richiesti() const { return richiesti_; }
    void Azzera() { richiesti_.clear(); }

private:
    std::vector<QString> richiesti_;
};
