#pragma once

#include <QString>
#include <vector>

class Casuale;
struct DisegnoFoglio;

// One measure of a sheet, three draws in this order: the unit, the kind of number, the number.
// The text is the unit symbol of the sheet's own abacus, a blank, the number and what the
// sheet writes after it.
QString MisuraFoglio(const DisegnoFoglio& foglio, Casuale& rnd);

// Every measure of the sheet, EtMisura(0) first.
std::vector<QString> MisureFoglio(const DisegnoFoglio& foglio, Casuale& rnd);

// Where EtMisura(indice) stands: the grid and its row. With two grids the first twelve rows of
// the left grid come first, then those of the right grid, then the last two rows of each.
struct PostoMisura {
    int griglia;
    int riga;
};
PostoMisura PostoDi(int indice, int griglie);
