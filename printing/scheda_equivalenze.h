#pragma once

#include "exercises/units/unita.h"

#include <QString>
#include <array>

class Casuale;

// One equivalence worksheet of a kind of measure; the kinds differ only in this.
struct DisegnoScheda {
    TipoMisura tipo;
    const char* titolo;
    // The picture of a key answer that is not whole; whole answers are "###,##0" everywhere.
    const char* immagineRisposta;
    // What follows the answer on a key line.
    const char* dopoRisposta;
};

// In the order of the worksheet selector, from 1.
inline constexpr std::array<DisegnoScheda, 4> DisegniSchede = {{
    {.tipo = TipoMisura::Capacita,
     .titolo = "       Esegui le equivalenze: misure di capacità.",
     .immagineRisposta = "###,##0.###",
     .dopoRisposta = ""},
    {.tipo = TipoMisura::Lunghezza,
     .titolo = "       Esegui le equivalenze: misure di lunghezza.",
     .immagineRisposta = "###,##0.###",
     .dopoRisposta = "   "},
    {.tipo = TipoMisura::Peso,
     .titolo = "       Esegui le equivalenze: misure di peso.",
     .immagineRisposta = "###,##0.###",
     .dopoRisposta = ""},
    {.tipo = TipoMisura::Superficie,
     .titolo = "       Esegui le equivalenze: misure di superficie.",
     .immagineRisposta = "###,##0.######",
     .dopoRisposta = "    "},
}};

inline constexpr int ElementiScheda = 20;

// A worksheet and its answer key, with the same line structure and CR LF line breaks.
struct Scheda {
    QString testo;
    QString correzione;
};

// The title block and twenty items, each drawn with its four draws before its two lines are
// written. The source symbols are the sheet's own kind's, whatever window wrote the shared
// unit table last.
Scheda FaiScheda(const DisegnoScheda& disegno, Casuale& rnd);
