/*
 * Defines the constant unit tables of the four kinds of measure. Each table holds the symbols, the
 * full names, the index of the first drawable unit, the number of drawable units, and the number
 * series of each unit. TabellaDi returns a kind's table and falls back to length for an unknown
 * value. RegoleDi maps a series to its row of number rules in TabellaNumeri, and gives an empty
 * list for Nessuna. The other modules index these tables by unit position, so their order must
 * match the target lists and the button captions.
 */
#include "exercises/units/unita.h"

namespace {

using enum SerieNumeri;

// Units run from the largest to the smallest, and this index is the one used for Partenza
// everywhere.
constexpr QStringView SimboliLunghezza[] = {u"km", u"hm", u"dam", u"m", u"dm", u"cm", u"mm"};
constexpr QStringView NomiLunghezza[] = {u"chilometro", u"ettometro", u"decametro", u"metro",
                                         u"decimetro",  u"centimetro", u"millimetro"};
// Length and surface share their series by index.
constexpr SerieNumeri SerieSetteUnita[] = {A, A, B, B, B, C, D};

constexpr QStringView SimboliSuperficie[] = {u"kmq", u"hmq", u"damq", u"mq", u"dmq", u"cmq", u"mmq"};
constexpr QStringView NomiSuperficie[] = {
    u"chilometro quadrato", u"ettometro quadrato",  u"decametro quadrato", u"metro quadrato",
    u"decimetro quadrato",  u"centimetro quadrato", u"millimetro quadrato"};

// "kl" stands in the shared table only: never drawn, never a target, with no name.
constexpr QStringView SimboliCapacita[] = {u"kl", u"hl", u"dal", u"l", u"dl", u"cl", u"ml"};
// The empty name at index 0 lines up with kl, which is outside the drawable range.
constexpr QStringView NomiCapacita[] = {QStringView(), u"ettolitro", u"decalitro", u"litro",
                                        u"decilitro",  u"centilitro", u"millilitro"};
// With Nessuna, kl gets no number rules from RegoleDi.
constexpr SerieNumeri SerieCapacita[] = {Nessuna, A, B, B, B, C, D};

// "Mg" is the miriagram, ten kilograms: a factor of 10 at every step from "t" to "mg".
constexpr QStringView SimboliPeso[] = {u"t",  u"q",   u"Mg", u"kg", u"hg",
                                       u"dag", u"g", u"dg", u"cg", u"mg"};
constexpr QStringView NomiPeso[] = {u"tonnellata", u"quintale",   u"miriagrammo", u"chilogrammo",
                                    u"ettogrammo", u"decagrammo", u"grammo",      u"decigrammo",
                                    u"centigrammo", u"milligrammo"};
// From dg down, the series B, C, D repeat the pattern used for hg, dag and g.
constexpr SerieNumeri SeriePeso[] = {A, A, B, B, B, C, D, B, C, D};

constexpr int BaseTre[] = {3};
constexpr int BasePeso[] = {3, 6};

// Capacity draws start at index 1 and cover 6 units, so they run from hl to ml.
constexpr TabellaUnita Capacita{SimboliCapacita, NomiCapacita, 1, 6, BaseTre, 10, SerieCapacita};
constexpr TabellaUnita Lunghezza{SimboliLunghezza, NomiLunghezza, 0, 7, BaseTre, 10, SerieSetteUnita};
constexpr TabellaUnita Peso{SimboliPeso, NomiPeso, 0, 10, BasePeso, 10, SeriePeso};
constexpr TabellaUnita Superficie{SimboliSuperficie, NomiSuperficie, 0, 7, BaseTre, 100, SerieSetteUnita};

} // namespace

const TabellaUnita& TabellaDi(TipoMisura tipo)
{
    switch (tipo) {
    case TipoMisura::Capacita: return Capacita;
    case TipoMisura::Lunghezza: return Lunghezza;
    case TipoMisura::Peso: return Peso;
    case TipoMisura::Superficie: return Superficie;
    }
    // An unknown kind falls back to the length table.
    return Lunghezza;
}

std::span<const RegolaNumero> RegoleDi(SerieNumeri serie)
{
    if (serie == SerieNumeri::Nessuna)
        return {};
    // The enum value is used as the row index, so SerieNumeri must list its series in the same
    // order as the rows of TabellaNumeri.
    return TabellaNumeri[static_cast<std::size_t>(serie)];
}
