#pragma once

#include "exercises/abacus_ordering/distribuzione.h"
#include "exercises/units/unita.h"

#include <QStringView>
#include <array>
#include <span>

// The design of one abacus ordering window; the four windows differ only in this. The red
// headers are the kind's base units; the frame's place and the client area come from the
// frame table.
struct DisegnoOrdinamento {
    const char* finestra;
    TipoMisura tipo;
    RegoleMazzo mazzo;
    // What the window writes into the shared unit table, from index mazzo.primo on. This
    // family writes "Km", "Kmq" and "Kg" with a capital K.
    std::span<const QStringView> simboli;
    // The left edges of header and tile i, from index mazzo.primo on.
    std::span<const int> sinistre;
    int larghezza;
    double puntiTessere;
    bool intestazioniBianche; // the headers' own background: white, else the window colour
    int label4Sinistra, label4Alto;
};

namespace DatiOrdinamento {
inline constexpr QStringView Lunghezza[] = {u"Km", u"hm", u"dam", u"m", u"dm", u"cm", u"mm"};
inline constexpr QStringView Capacita[] = {u"hl", u"dal", u"l", u"dl", u"cl", u"ml"};
inline constexpr QStringView Peso[] = {u"t", u"q", u"Mg", u"Kg", u"hg", u"dag", u"g", u"dg", u"cg", u"mg"};
inline constexpr QStringView Superficie[] = {u"Kmq", u"hmq", u"damq", u"mq", u"dmq", u"cmq", u"mmq"};

// Steps of 1080, then two of 1200.
inline constexpr int SinistreSette[] = {120, 1200, 2280, 3360, 4440, 5640, 6840};
inline constexpr int SinistreCapacita[] = {600, 1680, 2760, 3840, 5040, 6240};
inline constexpr int SinistrePeso[] = {0, 960, 1920, 2880, 3840, 4800, 5760, 6720, 7680, 8640};
} // namespace DatiOrdinamento

inline constexpr std::array<DisegnoOrdinamento, 4> DisegniOrdinamento = {{
    {.finestra = "FormOrdl",
     .tipo = TipoMisura::Lunghezza,
     .mazzo = {.primo = 0, .ultimo = 6, .scendeFinche = 0, .riparteDa = 6},
     .simboli = DatiOrdinamento::Lunghezza,
     .sinistre = DatiOrdinamento::SinistreSette,
     .larghezza = 975,
     .puntiTessere = 18,
     .intestazioniBianche = false,
     .label4Sinistra = 525,
     .label4Alto = 5250},
    {.finestra = "FormOrdc",
     .tipo = TipoMisura::Capacita,
     .mazzo = {.primo = 1, .ultimo = 6, .scendeFinche = 1, .riparteDa = 6},
     .simboli = DatiOrdinamento::Capacita,
     .sinistre = DatiOrdinamento::SinistreCapacita,
     .larghezza = 975,
     .puntiTessere = 18,
     .intestazioniBianche = false,
     .label4Sinistra = 420,
     .label4Alto = 5145},
    {.finestra = "FormOrdp",
     .tipo = TipoMisura::Peso,
     .mazzo = {.primo = 0, .ultimo = 9, .scendeFinche = 0, .riparteDa = 9},
     .simboli = DatiOrdinamento::Peso,
     .sinistre = DatiOrdinamento::SinistrePeso,
     .larghezza = 735,
     .puntiTessere = 15.75,
     .intestazioniBianche = true,
     .label4Sinistra = 315,
     .label4Alto = 5250},
    {.finestra = "FormOrds",
     .tipo = TipoMisura::Superficie,
     .mazzo = {.primo = 0, .ultimo = 6, .scendeFinche = 0, .riparteDa = 6},
     .simboli = DatiOrdinamento::Superficie,
     .sinistre = DatiOrdinamento::SinistreSette,
     .larghezza = 975,
     .puntiTessere = 15.75,
     .intestazioniBianche = false,
     .label4Sinistra = 420,
     .label4Alto = 5145},
}};

// Each row of the design has one symbol and one place per index.
static_assert([] {
    for (const DisegnoOrdinamento& d : DisegniOrdinamento) {
        const auto n = static_cast<std::size_t>(d.mazzo.ultimo - d.mazzo.primo + 1);
        if (d.simboli.size() != n || d.sinistre.size() != n)
            return false;
    }
    return true;
}());
