#pragma once

#include "exercises/units/unita.h"

#include <array>

// The design of one abacus insertion window; the four windows differ only in this. The columns
// come from the kind's abacus, the red ones are the kind's base units, and the frame's place
// and the client area from the frame table.
struct DisegnoInserimento {
    const char* finestra;
    TipoMisura tipo;
    // The column EtNumero(i) stands at colonneSinistra + colonnePasso x i.
    int colonneSinistra, colonnePasso, colonneLarghezza;
    double puntiColonne;
    int label3Sinistra, label3Larghezza;
    int label4Sinistra, label4Alto;
    // The abacus sheet window that "Stampa scheda" shows.
    const char* scheda;
};

inline constexpr std::array<DisegnoInserimento, 4> DisegniInserimento = {{
    {"FormInsL", TipoMisura::Lunghezza, 240, 1200, 735, 18, 1320, 975, 420, 5250, "formStampa3"},
    {"FormInsC", TipoMisura::Capacita, 120, 1200, 975, 18, 1320, 975, 240, 6120, "formStampa1"},
    {"FormInsP", TipoMisura::Peso, 120, 960, 735, 18, 1320, 975, 315, 5880, "formStampa2"},
    {"FormInsS", TipoMisura::Superficie, 240, 1200, 855, 15.75, 960, 1335, 315, 5460, "formStampa4"},
}};
