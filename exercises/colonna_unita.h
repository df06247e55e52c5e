#pragma once

#include "exercises/units/unita.h"

#include <cstdint>

class QLabel;

// A label of a row of unit symbols: centred, red for the kind's base unit, else on its own
// background; the abacus columns are bordered on white, the ordering headers have no border.
void ImpostaColonnaUnita(QLabel* colonna, TipoMisura tipo, int indice, double punti,
                         bool bordo = true, std::uint32_t sfondo = 0x00FFFFFF);
