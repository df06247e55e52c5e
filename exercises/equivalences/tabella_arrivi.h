#pragma once

#include "exercises/units/unita.h"

#include <QStringView>
#include <initializer_list>
#include <span>

enum class Operazione { Moltiplica, Dividi };

// One target of a source unit: the answer is the given number multiplied or divided by Fattore,
// a power of ten.
struct RegolaArrivo {
    QStringView Simbolo;
    Operazione Op;
    int Fattore;
};

// The targets of a drawable source unit in Arrivo order (from 1); repeated entries make that
// target more likely. Empty for an index that is never drawn.
std::span<const RegolaArrivo> TabellaArrivi(TipoMisura tipo, int partenza);

// The kinds of number a rescaling applies to, one bit each.
constexpr unsigned TipiNumero(std::initializer_list<int> tipi)
{
    unsigned maschera = 0;
    for (const int t : tipi)
        maschera |= 1u << t;
    return maschera;
}

// Before the answer is worked out, the given number of these pairs is rescaled by a power of
// ten for the listed kinds of number, so that most answers keep within three decimals.
struct RigaCorrezione {
    TipoMisura Tipo;
    QStringView Partenza;
    QStringView Arrivo;
    unsigned Tipi;
    Operazione Op;
    int Fattore;

    constexpr bool Comprende(int tipoNumero) const
    {
        return tipoNumero >= 0 && tipoNumero < 32 && (Tipi >> tipoNumero & 1u) != 0;
    }
};

std::span<const RigaCorrezione> CorrezioneNumero();

// The row that rescales this pair for this kind of number, or nullptr.
const RigaCorrezione* CorrezionePer(TipoMisura tipo, QStringView partenza, QStringView arrivo,
                                    int tipoNumero);
