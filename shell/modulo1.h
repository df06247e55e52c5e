#pragma once

#include "shell/modulo_colori_suoni.h"

#include <QString>
#include <array>
#include <cstdint>

class Casuale;
class Dialoghi;
class RegistroForm;
class Stampante;
class Suono;

// What the program is made of, handed to every window: the one generator of the run, the
// message boxes, the sound player, the printer and the windows by name.
struct Servizi {
    Casuale& rnd;
    Dialoghi& dialoghi;
    Suono& suono;
    RegistroForm& forms;
    QString cartellaEseguibile;
    Stampante& stampante;
};

// The root of the program: the state every window shares, start-up and the three boxes.
class Modulo1 {
public:
    explicit Modulo1(const Servizi& servizi);

    // Shared for the whole run.
    std::int16_t ContaEsatti = 0;
    std::int16_t ContaErrati = 0;
    std::int16_t TipoScheda = 0;
    std::array<QString, 11> Unita;
    bool AttendiBottone = true;

    void Main();
    void MostraInformazioni();
    void ChiediUscita();
    void TornaAlMenu();

    Casuale& Rnd() const { return servizi_.rnd; }
    RegistroForm& Forms() const { return servizi_.forms; }
    Stampante& Stampa() const { return servizi_.stampante; }
    ModuloColoriSuoni& Suoni() { return suoni_; }

    static const QString TitoloProgramma;
    static const QString TestoInformazioni;

private:
    Servizi servizi_;
    ModuloColoriSuoni suoni_;
};

// Raises a counter by one; it stays at 32767 rather than wrapping.
void Incrementa(std::int16_t& contatore);
