#pragma once

#include <QString>
#include <array>

class Casuale;

// Unit indices of an ordering row: 0 to 9 at the most (weight).
inline constexpr int MassimoTessere = 10;
using SimboliPerIndice = std::array<QString, MassimoTessere>;

// How one window deals: its first and last index, and the walk of a draw that finds its
// symbol already dealt: one index down while above scendeFinche, else on to riparteDa.
struct RegoleMazzo {
    int primo, ultimo;
    int scendeFinche;
    int riparteDa;
};

// Every window draws over seven indices, whatever its own number of symbols.
inline constexpr int FattoreMazzo = 7;

// The index of the symbol that a draw of j finds, walking over the empty entries of rimasti.
int CercaSimbolo(const SimboliPerIndice& rimasti, int j, const RegoleMazzo& regole);

// One draw per tile from primo to ultimo, in that order; tile i takes the symbol found for
// its draw and that entry of rimasti is emptied. The captions of the tiles, by index; rimasti
// ends empty.
SimboliPerIndice Distribuisci(SimboliPerIndice& rimasti, const RegoleMazzo& regole, Casuale& rnd);
