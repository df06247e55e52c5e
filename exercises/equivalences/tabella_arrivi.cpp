/*
 * Holds the constant tables behind the equivalence questions. For each kind there is one list of
 * targets per source unit, giving the symbol and the multiply or divide by a power of ten that
 * turns the given number into the answer. A second table lists the pairs whose given number is
 * first rescaled, for certain kinds of number. The source lists follow the unit order of the
 * shared unit tables, so entry i belongs to the i-th symbol. TabellaArrivi picks a source's list
 * with a bounds check, and CorrezionePer finds the matching rescaling row.
 */
#include "exercises/equivalences/tabella_arrivi.h"

#include <algorithm>

namespace {

using enum Operazione;
// These short aliases keep each rule on one readable line.
constexpr auto X = Moltiplica;
constexpr auto D = Dividi;

// For example, 3,5 km to m multiplies by 1000, giving 3500.
constexpr RegolaArrivo DaKm[] = {{u"km", X, 1}, {u"hm", X, 10}, {u"dam", X, 100}, {u"m", X, 1000}};
// Each list holds the source itself with factor 1, so a question may ask for the same unit.
constexpr RegolaArrivo DaHm[] = {{u"hm", X, 1}, {u"dam", X, 10}, {u"m", X, 100}, {u"km", D, 10}};
constexpr RegolaArrivo DaDam[] = {{u"hm", D, 10}, {u"dam", X, 1}, {u"m", X, 10}};
constexpr RegolaArrivo DaM[] = {{u"dam", D, 10}, {u"m", X, 1}, {u"dm", X, 10}, {u"cm", X, 100}, {u"mm", X, 1000}};
constexpr RegolaArrivo DaDm[] = {{u"m", D, 10}, {u"dm", X, 1}, {u"cm", X, 10}, {u"mm", X, 100}};
// The order fixes the Arrivo numbers: here dm is target 4, after mm.
constexpr RegolaArrivo DaCm[] = {{u"m", D, 100}, {u"cm", X, 1}, {u"mm", X, 10}, {u"dm", D, 10}};
constexpr RegolaArrivo DaMm[] = {{u"m", D, 1000}, {u"cm", D, 10}, {u"mm", X, 1}, {u"dm", D, 100}};
// The order is km, hm, dam, m, dm, cm, mm, the same as the length symbols.
constexpr std::span<const RegolaArrivo> ArriviLunghezza[] = {DaKm, DaHm, DaDam, DaM, DaDm, DaCm, DaMm};

constexpr RegolaArrivo DaHl[] = {{u"hl", X, 1}, {u"dal", X, 10}, {u"l", X, 100}};
constexpr RegolaArrivo DaDal[] = {{u"hl", D, 10}, {u"dal", X, 1}, {u"l", X, 10}};
constexpr RegolaArrivo DaL[] = {{u"hl", D, 100}, {u"dal", D, 10}, {u"l", X, 1},
                                {u"dl", X, 10},  {u"cl", X, 100}, {u"ml", X, 1000}};
constexpr RegolaArrivo DaDl[] = {{u"l", D, 10}, {u"dl", X, 1}, {u"cl", X, 10}, {u"ml", X, 100}};
constexpr RegolaArrivo DaCl[] = {{u"l", D, 100}, {u"cl", X, 1}, {u"ml", X, 10}, {u"dl", D, 10}};
constexpr RegolaArrivo DaMl[] = {{u"l", D, 1000}, {u"cl", D, 10}, {u"ml", X, 1}, {u"dl", D, 100}};
// "kl" at index 0 is never drawn.
constexpr std::span<const RegolaArrivo> ArriviCapacita[] = {{}, DaHl, DaDal, DaL, DaDl, DaCl, DaMl};

// Each step from t down is a factor of 10, so 1 t gives 100 Mg.
constexpr RegolaArrivo DaT[] = {{u"t", X, 1}, {u"q", X, 10}, {u"Mg", X, 100}, {u"kg", X, 1000}};
constexpr RegolaArrivo DaQ[] = {{u"q", X, 1}, {u"Mg", X, 10}, {u"kg", X, 100}, {u"t", D, 10}};
constexpr RegolaArrivo DaMyg[] = {{u"q", D, 10}, {u"Mg", X, 1}, {u"kg", X, 10}};
// A kg source can be asked in t as well, dividing by 1000.
constexpr RegolaArrivo DaKg[] = {{u"q", D, 100}, {u"Mg", D, 10}, {u"kg", X, 1},  {u"hg", X, 10},
                                 {u"dag", X, 100}, {u"g", X, 1000}, {u"t", D, 1000}};
constexpr RegolaArrivo DaHg[] = {{u"kg", D, 10}, {u"hg", X, 1}, {u"dag", X, 10}, {u"g", X, 100}};
constexpr RegolaArrivo DaDag[] = {{u"kg", D, 100}, {u"dag", X, 1}, {u"g", X, 10}, {u"hg", D, 10}};
constexpr RegolaArrivo DaG[] = {{u"kg", D, 1000}, {u"dag", D, 10}, {u"g", X, 1},   {u"hg", D, 100},
                                {u"dg", X, 10},   {u"cg", X, 100}, {u"mg", X, 1000}};
constexpr RegolaArrivo DaDg[] = {{u"g", D, 10}, {u"dg", X, 1}, {u"cg", X, 10}, {u"mg", X, 100}};
constexpr RegolaArrivo DaCg[] = {{u"g", D, 100}, {u"cg", X, 1}, {u"mg", X, 10}, {u"dg", D, 10}};
constexpr RegolaArrivo DaMg[] = {{u"g", D, 1000}, {u"cg", D, 10}, {u"mg", X, 1}, {u"dg", D, 100}};
constexpr std::span<const RegolaArrivo> ArriviPeso[] = {DaT,   DaQ, DaMyg, DaKg, DaHg,
                                                        DaDag, DaG, DaDg,  DaCg, DaMg};

// The repeated targets are meant: they make the near units more likely.
constexpr RegolaArrivo DaKmq[] = {{u"kmq", X, 1}, {u"hmq", X, 100}, {u"hmq", X, 100}, {u"hmq", X, 100}};
// Surface units grow by 100 at each step, so hmq to mq multiplies by 10000.
constexpr RegolaArrivo DaHmq[] = {{u"hmq", X, 1},   {u"damq", X, 100}, {u"mq", X, 10000},
                                  {u"kmq", D, 100}, {u"kmq", D, 100},  {u"damq", X, 100}};
constexpr RegolaArrivo DaDamq[] = {{u"hmq", D, 100}, {u"hmq", D, 100}, {u"damq", X, 1},
                                   {u"mq", X, 100},  {u"mq", X, 100}};
constexpr RegolaArrivo DaMq[] = {{u"damq", D, 100}, {u"damq", D, 100}, {u"mq", X, 1},
                                 {u"dmq", X, 100},  {u"dmq", X, 100}};
constexpr RegolaArrivo DaDmq[] = {{u"mq", D, 100}, {u"mq", D, 100}, {u"dmq", X, 1},
                                  {u"cmq", X, 100}, {u"cmq", X, 100}};
constexpr RegolaArrivo DaCmq[] = {{u"dmq", D, 100}, {u"dmq", D, 100}, {u"cmq", X, 1},
                                  {u"mmq", X, 100}, {u"mmq", X, 100}};
// cmq fills three of the four entries, so it is drawn three times as often as mmq.
constexpr RegolaArrivo DaMmq[] = {{u"cmq", D, 100}, {u"cmq", D, 100}, {u"cmq", D, 100}, {u"mmq", X, 1}};
constexpr std::span<const RegolaArrivo> ArriviSuperficie[] = {DaKmq, DaHmq, DaDamq, DaMq,
                                                              DaDmq, DaCmq, DaMmq};

// An unknown kind gives an empty list of lists, which TabellaArrivi turns into an empty list.
std::span<const std::span<const RegolaArrivo>> ArriviDi(TipoMisura tipo)
{
    switch (tipo) {
    case TipoMisura::Capacita: return ArriviCapacita;
    case TipoMisura::Lunghezza: return ArriviLunghezza;
    case TipoMisura::Peso: return ArriviPeso;
    case TipoMisura::Superficie: return ArriviSuperficie;
    }
    return {};
}

using enum TipoMisura;
// Bits 5, 6, 8 and 10 give the mask 32 + 64 + 256 + 1024 = 1376.
constexpr unsigned DueDecimali = TipiNumero({5, 6, 8, 10}); // series B: the rules with two decimals
constexpr unsigned Fino999 = TipiNumero({3});                // series B and C: 1 to 999
constexpr unsigned UnDecimale = TipiNumero({4});             // series C: 0,1 to 9,9

// Only the first row that matches is used. For example, 345 m of kind 3 is divided by 100 into
// 3,45 before the m to mm rule multiplies it by 1000, giving 3450.
constexpr RigaCorrezione Correzioni[] = {
    {Lunghezza, u"dam", u"hm", DueDecimali, X, 10},
    {Lunghezza, u"dam", u"m", Fino999, D, 10},
    {Lunghezza, u"m", u"dam", DueDecimali, X, 10},
    {Lunghezza, u"m", u"cm", Fino999, D, 10},
    {Lunghezza, u"m", u"mm", Fino999, D, 100},
    {Lunghezza, u"dm", u"m", DueDecimali, X, 10},
    {Lunghezza, u"dm", u"cm", Fino999, D, 10},
    {Lunghezza, u"dm", u"mm", Fino999, D, 10},
    {Lunghezza, u"cm", u"m", UnDecimale, X, 10},
    {Lunghezza, u"cm", u"mm", Fino999, D, 10},
    {Capacita, u"dal", u"hl", DueDecimali, X, 10},
    {Capacita, u"dal", u"l", Fino999, D, 10},
    {Capacita, u"l", u"hl", DueDecimali, X, 10},
    {Capacita, u"l", u"dal", DueDecimali, X, 10},
    {Capacita, u"l", u"cl", Fino999, D, 10},
    {Capacita, u"l", u"ml", Fino999, D, 100},
    {Capacita, u"dl", u"l", DueDecimali, X, 10},
    {Capacita, u"dl", u"cl", Fino999, D, 10},
    {Capacita, u"dl", u"ml", Fino999, D, 10},
    {Capacita, u"cl", u"l", UnDecimale, X, 10},
    {Capacita, u"cl", u"ml", Fino999, D, 10},
    {Peso, u"Mg", u"q", DueDecimali, X, 10},
    {Peso, u"Mg", u"kg", Fino999, D, 10},
    {Peso, u"kg", u"q", DueDecimali, X, 10},
    {Peso, u"kg", u"Mg", DueDecimali, X, 10},
    {Peso, u"kg", u"dag", Fino999, D, 10},
    {Peso, u"kg", u"g", Fino999, D, 100},
    {Peso, u"kg", u"t", DueDecimali, X, 100},
    {Peso, u"hg", u"kg", DueDecimali, X, 10},
    {Peso, u"hg", u"dag", Fino999, D, 10},
    {Peso, u"hg", u"g", Fino999, D, 10},
    {Peso, u"dag", u"kg", UnDecimale, X, 10},
    {Peso, u"dag", u"g", Fino999, D, 10},
    {Peso, u"dg", u"g", DueDecimali, X, 10},
    {Peso, u"dg", u"cg", Fino999, D, 10},
    {Peso, u"dg", u"mg", Fino999, D, 10},
    {Peso, u"cg", u"g", UnDecimale, X, 10},
    {Peso, u"cg", u"mg", Fino999, D, 10},
    {Superficie, u"hmq", u"mq", TipiNumero({2}), D, 1000}, // series A: 1 to 99
    {Superficie, u"damq", u"hmq", DueDecimali, X, 100},
    {Superficie, u"damq", u"mq", Fino999, D, 10},
    {Superficie, u"mq", u"damq", DueDecimali, X, 10},
    {Superficie, u"dmq", u"mq", DueDecimali, X, 100},
    {Superficie, u"dmq", u"cmq", Fino999, D, 10},
    {Superficie, u"cmq", u"dmq", UnDecimale, X, 10},
    {Superficie, u"cmq", u"mmq", Fino999, D, 10},
};

} // namespace

// A negative or too large index gets an empty list instead of an out-of-range read.
std::span<const RegolaArrivo> TabellaArrivi(TipoMisura tipo, int partenza)
{
    const auto liste = ArriviDi(tipo);
    if (partenza < 0 || static_cast<std::size_t>(partenza) >= liste.size())
        return {};
    return liste[static_cast<std::size_t>(partenza)];
}

// This gives the whole rescaling table at once, in the same order that CorrezionePer searches.
std::span<const RigaCorrezione> CorrezioneNumero()
{
    return Correzioni;
}

const RigaCorrezione* CorrezionePer(TipoMisura tipo, QStringView partenza, QStringView arrivo,
                                    int tipoNumero)
{
    // QStringView compares the symbols by content, so these matches hold for any string with the
    // same text.
    const auto riga = std::find_if(std::begin(Correzioni), std::end(Correzioni), [&](const RigaCorrezione& r) {
        return r.Tipo == tipo && r.Partenza == partenza && r.Arrivo == arrivo && r.Comprende(tipoNumero);
    });
    // The row returned points into a static array and stays valid for the whole run.
    return riga == std::end(Correzioni) ? nullptr : riga;
}
