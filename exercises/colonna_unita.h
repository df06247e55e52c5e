#pragma once

#include "exercises/units/unita.h"

class QLabel;

// A bordered label of a row of unit symbols: centred, white, red for the kind's base unit.
void ImpostaColonnaUnita(QLabel* colonna, TipoMisura tipo, int indice, double punti);
