#pragma once

#include "exercises/units/unita.h"

#include <QStringView>
#include <cstdint>
#include <span>

class Casuale;

// The unit names a symbol matching window asks for, largest unit first, as it writes them into
// the shared unit table from index 0: the kind's drawable units, so capacity starts at "ettolitro".
std::span<const QStringView> NomiDomande(TipoMisura tipo);

// One draw: the index of the next unit asked among n, never the one asked before; a draw that
// falls on it moves on to the next index, and after the last to 0.
std::int16_t EstraiDomanda(int n, std::int16_t precedente, Casuale& rnd);
