#pragma once

#include <QString>
#include <deque>
#include <vector>

enum class Icona { Informazione, Domanda };
enum class Bottoni { Ok, SiNo };
enum class Risposta { Ok, Si, No };

// Modal message boxes. The caller waits for the answer.
class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    virtual Risposta MsgBox(const QString& testo, Bottoni bottoni, Icona icona,
                            const QString& titolo) = 0;
};

// The real boxes; Yes is the default button of a Yes/No box.
class DialoghiQt final : public Dialoghi {
public:
    Risposta MsgBox(const QString& testo, Bottoni bottoni, Icona icona,
                    const QString& titolo) override;
};

// Scripted answers for tests; every box asked is recorded.
class DialoghiScriptati final : public Dialoghi {
public:
    struct Richiesta {
        QString testo;
        Bottoni bottoni;
        Icona icona;
        QString titolo;
    };

    Risposta MsgBox(const QString& testo, Bottoni bottoni, Icona icona,
                    const QString& titolo) override;
    void Accoda(Risposta r) { risposte_.push_back(r); }
    const std::vector<Richiesta>& Richieste() const { return richieste_; }

private:
    std::deque<Risposta> risposte_;
    std::vector<Richiesta> richieste_;
};
