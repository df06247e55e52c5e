#pragma once

#include "exercises/units/unita.h"

#include <array>

// The design of one symbol matching window; the four windows differ only in this. The number
// of buttons is the kind's number of drawable units.
struct DisegnoSimboli {
    const char* finestra;
    TipoMisura tipo;
    int etNumeroSinistra, etNumeroAlto;
    // ComandoNumero(i) stands at bottoniSinistra + bottoniPasso x i.
    int bottoniSinistra, bottoniPasso, bottoniAlto, bottoniLarghezza;
    double puntiBottoni;
    // The button captions, fixed in the design; null past the last one.
    std::array<const char*, 10> simboli;
    // The one button that is light grey at design instead of the button colour; -1 none.
    int grigio = -1;
};

inline constexpr std::array<DisegnoSimboli, 4> DisegniSimboli = {{
    {.finestra = "FormSimL", .tipo = TipoMisura::Lunghezza,
     .etNumeroSinistra = 1800, .etNumeroAlto = 1680,
     .bottoniSinistra = 240, .bottoniPasso = 1320, .bottoniAlto = 3600, .bottoniLarghezza = 975,
     .puntiBottoni = 18,
     .simboli = {"km", "hm", "dam", "m", "dm", "cm", "mm"}},
    {.finestra = "FormSimC", .tipo = TipoMisura::Capacita,
     .etNumeroSinistra = 1680, .etNumeroAlto = 1440,
     .bottoniSinistra = 480, .bottoniPasso = 1320, .bottoniAlto = 3120, .bottoniLarghezza = 975,
     .puntiBottoni = 18,
     .simboli = {"hl", "dal", "l", "dl", "cl", "ml"},
     .grigio = 4},
    // "Kg" with an upper-case K; "Mg" and "mg" are different units.
    {.finestra = "FormSimP", .tipo = TipoMisura::Peso,
     .etNumeroSinistra = 1920, .etNumeroAlto = 1680,
     .bottoniSinistra = 0, .bottoniPasso = 960, .bottoniAlto = 3600, .bottoniLarghezza = 735,
     .puntiBottoni = 15.75,
     .simboli = {"t", "q", "Mg", "Kg", "hg", "dag", "g", "dg", "cg", "mg"},
     .grigio = 3},
    {.finestra = "FormSimS", .tipo = TipoMisura::Superficie,
     .etNumeroSinistra = 2040, .etNumeroAlto = 1680,
     .bottoniSinistra = 240, .bottoniPasso = 1320, .bottoniAlto = 3600, .bottoniLarghezza = 975,
     .puntiBottoni = 15.75,
     .simboli = {"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"}},
}};
