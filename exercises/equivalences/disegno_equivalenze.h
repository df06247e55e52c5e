#pragma once

#include "exercises/units/unita.h"

#include <array>

// The design of one equivalence window; the four windows differ only in this.
struct DisegnoEquivalenze {
    const char* finestra;
    TipoMisura tipo;
    struct Posto {
        int sinistra, alto, larghezza, altezza;
        double punti;
    };
    Posto label3;
    Posto text1;
    // The header row: one bordered label per unit symbol, captions fixed in the design.
    int intestazioniAlto, intestazioniLarghezza, intestazioniAltezza;
    int intestazioniSinistra, intestazioniPasso;
    std::array<const char*, 10> intestazioni;  // null past the last one
    // Surface zeroes the shared counters when it loads; the others only their captions.
    bool azzeraContatori;
};

inline constexpr std::array<DisegnoEquivalenze, 4> DisegniEquivalenze = {{
    {"FormeqL", TipoMisura::Lunghezza,
     {120, 3360, 5055, 1095, 26.25}, {5160, 3360, 2535, 1095, 26.25},
     1080, 735, 1455, 240, 1200,
     {"km", "hm", "dam", "m", "dm", "cm", "mm"}, false},
    // The place of "kl", which is never asked, stays empty.
    {"FormeqC", TipoMisura::Capacita,
     {360, 3360, 4455, 1095, 26.25}, {4800, 3360, 2535, 1095, 26.25},
     1080, 735, 1455, 240, 1200,
     {"", "hl", "dal", "l", "dl", "cl", "ml"}, false},
    {"Formeqp", TipoMisura::Peso,
     {360, 3360, 5175, 1095, 26.25}, {5520, 3360, 2415, 1095, 26.25},
     1200, 735, 1455, 360, 960,
     {"t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"}, false},
    {"FormeqS", TipoMisura::Superficie,
     {240, 3360, 4815, 1095, 24}, {5040, 3360, 2175, 1095, 18},
     1200, 975, 1455, 720, 1200,
     {"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"}, true},
}};
