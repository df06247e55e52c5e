#pragma once

#include "exercises/units/unita.h"

#include <QString>
#include <QStringView>
#include <array>
#include <span>

class Casuale;

// The abacus of one kind of measure: its columns, largest unit first, and the range of the
// number that one digit button carries (a digit; on surface a two-digit group).
struct DescrittoreAbaco {
    TipoMisura Tipo;
    std::span<const QStringView> Colonne; // the symbols the window writes into the unit table
    int CifraMinima;
    int CifraMassima;

    constexpr int NumeroColonne() const { return static_cast<int>(Colonne.size()); }
};

const DescrittoreAbaco& AbacoDi(TipoMisura tipo);

// How a measure is laid out: how many buttons it uses (buttons 0 to Cifre - 1), how many
// columns left of the source unit button 0 belongs (button i one column further right per
// index), and the comma: 0 none, 1 after the first digit, 2 after the second.
struct Disposizione {
    char Lettera;
    int Cifre;
    int Scostamento;
    int PosizioneVirgola;
};

inline constexpr Disposizione Disposizioni[] = {
    {'A', 1, 0, 0}, // m 3
    {'B', 2, 0, 1}, // m 3,4
    {'C', 3, 0, 1}, // m 3,45
    {'D', 3, 1, 2}, // m 34,5
    {'E', 2, 1, 0}, // m 34
    {'F', 3, 2, 0}, // m 345
};

// The layouts that source unit u offers, in draw order: those whose columns all lie on the
// kind's abacus. Empty for an index that is never drawn as a source.
std::span<const Disposizione> TabellaDisposizioni(TipoMisura tipo, int u);

// What one digit button shows and where it belongs.
struct BottoneCifra {
    int Valore;      // 1-9; surface 10-99
    QString Testo;   // the caption: the integer text, with its leading blank (" 7", " 45")
    QString Colonna; // the tag: the symbol of the column where the digit belongs
};

// One measure to insert. Only buttons 0 to NumeroCifre - 1 are filled; the others stay hidden
// and keep whatever caption and tag they had.
struct MisuraAbaco {
    int Sorgente; // the unit shown, an index of the unit table
    Disposizione DisposizioneScelta;
    int NumeroCifre;
    std::array<BottoneCifra, 3> Bottoni;
    std::array<bool, 2> Virgola; // whether virgola(0) and virgola(1) show
};

// Five draws, in this order: the source unit, the three digits (all three, whatever the
// layout), the layout among those of the source. The window draws its colour before them.
MisuraAbaco GeneraMisuraAbaco(TipoMisura tipo, Casuale& rnd);
