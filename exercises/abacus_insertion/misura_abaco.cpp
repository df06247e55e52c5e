/*
 * Holds the abacus of each kind of measure, and at compile time derives for every source column
 * the layouts whose columns all fit on that abacus. TabellaDisposizioni bounds the source index by
 * the unit table from TabellaDi and returns the precomputed list. GeneraMisuraAbaco draws a source
 * unit, three digit values and one of the source's layouts, then turns them into button captions,
 * column tags and comma flags.
 */
#include "exercises/abacus_insertion/misura_abaco.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr QStringView ColonneCapacita[] = {
    u"  ", // a real column left of "hl", without a unit: its symbol is two blanks
    u"hl", u"dal", u"l", u"dl", u"cl", u"ml"};
constexpr QStringView ColonneLunghezza[] = {u"km", u"hm", u"dam", u"m", u"dm", u"cm", u"mm"};
// "Mg" (ten kilograms) and "mg" differ only in case.
constexpr QStringView ColonnePeso[] = {u"t",  u"q",   u"Mg", u"kg", u"hg",
                                       u"dag", u"g", u"dg", u"cg", u"mg"};
constexpr QStringView ColonneSuperficie[] = {u"kmq", u"hmq", u"damq", u"mq",
                                             u"dmq", u"cmq", u"mmq"};

// In the order of TipoMisura's values, from 1.
constexpr DescrittoreAbaco Abaci[] = {
    {TipoMisura::Capacita, ColonneCapacita, 1, 9},
    {TipoMisura::Lunghezza, ColonneLunghezza, 1, 9},
    {TipoMisura::Peso, ColonnePeso, 1, 9},
    {TipoMisura::Superficie, ColonneSuperficie, 10, 99},
};

// TipoMisura's values start at 1, so Capacita (1) maps to entry 0; the static_asserts below fail
// the build if Abaci is reordered.
constexpr std::size_t Posizione(TipoMisura tipo)
{
    return static_cast<std::size_t>(tipo) - 1;
}

static_assert(Abaci[Posizione(TipoMisura::Capacita)].Tipo == TipoMisura::Capacita);
static_assert(Abaci[Posizione(TipoMisura::Lunghezza)].Tipo == TipoMisura::Lunghezza);
static_assert(Abaci[Posizione(TipoMisura::Peso)].Tipo == TipoMisura::Peso);
static_assert(Abaci[Posizione(TipoMisura::Superficie)].Tipo == TipoMisura::Superficie);

// Must be at least the largest column count, weight's 10.
constexpr int MassimoColonne = 10;

struct ElencoDisposizioni {
    // Sized to every layout, so no source can overflow its list.
    std::array<Disposizione, std::size(Disposizioni)> Voci{};
    std::size_t Numero = 0;
};

using DisposizioniPerSorgente = std::array<ElencoDisposizioni, MassimoColonne>;

// Keeps layout d for source u only when its first column u - Scostamento and last column u -
// Scostamento + Cifre - 1 are on the abacus. On length's 7 columns, "km" (0) keeps A, B and C,
// while "mm" (6) keeps A, E (columns 5 to 6) and F (4 to 6).
constexpr DisposizioniPerSorgente Deriva(int colonne)
{
    DisposizioniPerSorgente tabella{};
    for (int u = 0; u < colonne; ++u) {
        ElencoDisposizioni& elenco = tabella[static_cast<std::size_t>(u)];
        for (const Disposizione& d : Disposizioni) {
            const int prima = u - d.Scostamento;
            if (prima >= 0 && prima + d.Cifre <= colonne)
                elenco.Voci[elenco.Numero++] = d;
        }
    }
    return tabella;
}

// Evaluated once at compile time, one table per abacus in Abaci's order.
constexpr auto TabellePerTipo = [] {
    std::array<DisposizioniPerSorgente, std::size(Abaci)> tabelle{};
    for (std::size_t i = 0; i < std::size(Abaci); ++i)
        tabelle[i] = Deriva(Abaci[i].NumeroColonne());
    return tabelle;
}();

} // namespace

const DescrittoreAbaco& AbacoDi(TipoMisura tipo)
{
    return Abaci[Posizione(tipo)];
}

std::span<const Disposizione> TabellaDisposizioni(TipoMisura tipo, int u)
{
    const TabellaUnita& unita = TabellaDi(tipo);
    // Indices outside the kind's unit range get no layouts.
    if (u < unita.PrimaUnita || u >= unita.PrimaUnita + unita.NumeroUnita)
        return {};
    const ElencoDisposizioni& elenco = TabellePerTipo[Posizione(tipo)][static_cast<std::size_t>(u)];
    return {elenco.Voci.data(), elenco.Numero};
}

MisuraAbaco GeneraMisuraAbaco(TipoMisura tipo, Casuale& rnd)
{
    const DescrittoreAbaco& abaco = AbacoDi(tipo);
    MisuraAbaco misura{};
    misura.Sorgente = EstraiUnita(tipo, rnd);

    std::array<int, 3> valori{};
    for (int& v : valori)
        v = rnd.Intero(abaco.CifraMassima - abaco.CifraMinima + 1) + abaco.CifraMinima;

    const auto elenco = TabellaDisposizioni(tipo, misura.Sorgente);
    const Disposizione& d = elenco[static_cast<std::size_t>(rnd.Intero(static_cast<int>(elenco.size())))];
    misura.DisposizioneScelta = d;
    misura.NumeroCifre = d.Cifre;

    for (int i = 0; i < d.Cifre; ++i) {
        BottoneCifra& b = misura.Bottoni[static_cast<std::size_t>(i)];
        b.Valore = valori[static_cast<std::size_t>(i)];
        b.Testo = StrIntero(b.Valore);
        // Button i belongs Scostamento columns left of the source plus i; layout D on "m" (3)
        // gives columns 2, 3 and 4: "dam", "m" and "dm".
        b.Colonna = abaco.Colonne[static_cast<std::size_t>(misura.Sorgente - d.Scostamento + i)].toString();
    }
    // Comma after the first digit shows virgola(0), after the second virgola(1); 0 shows neither.
    misura.Virgola = {d.PosizioneVirgola == 1, d.PosizioneVirgola == 2};
    return misura;
}
