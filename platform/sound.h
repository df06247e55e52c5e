#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Plays a WAV file asynchronously; a new sound cuts off the one still playing.
class Suono {
public:
    virtual ~Suono() = default;
    virtual void Riproduci(const QString& percorso) = 0;
};

// The player proper, on Qt Multimedia, built as a module of its own. Linked into the program,
// Qt Multimedia and the audio libraries it brings would load before the first window and
// add about 3 MB to it; as a module they load with the first sound.
class LettoreSuoni : public Suono {
public:
    // Loads each file once, so its first playing is heard at once.
    virtual void Precarica(const QStringList& percorsi) = 0;
};

inline constexpr char FileModuloSuoni[] = "liborvanta_suono.so";
// The module's one export: extern "C" LettoreSuoni* OrvantaLettoreSuoni(), a new player.
inline constexpr char FabbricaLettoreSuoni[] = "OrvantaLettoreSuoni";
using FabbricaLettore = LettoreSuoni* (*)();

// The real player. Nothing is loaded until the first Precarica or Riproduci, so building one
// costs nothing at start-up. A missing module, a missing file or no audio server plays
// nothing and changes nothing else. Must be destroyed before the QApplication.
class SuonoQt final : public Suono {
public:
    // The module is looked for in cartellaModulo, by default the executable's folder.
    explicit SuonoQt(QString cartellaModulo = {});
    ~SuonoQt() override;
    SuonoQt(const SuonoQt&) = delete;
    SuonoQt& operator=(const SuonoQt&) = delete;

    // Loads each file once, so its first playing is heard at once.
    void Precarica(const QStringList& percorsi);
    void Riproduci(const QString& percorso) override;

private:
    LettoreSuoni* Lettore();

    QString cartellaModulo_;
    bool cercato_ = false;
    std::unique_ptr<LettoreSuoni> lettore_;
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
