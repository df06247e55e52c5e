#pragma once

#include "exercises/units/unita.h"

#include <array>
#include <span>

// The four abacus sheets: one grid or two side by side, a measure beside each of the 14 rows.
// Placements in twips, line widths in pixels.

inline constexpr int RigheFoglio = 14;
// The rows lie between 15 horizontal lines, every 420 twips from the first.
inline constexpr int PrimaRigaFoglio = 840;
inline constexpr int PassoRigheFoglio = 420;
inline constexpr int AltoColonneFoglio = 525;
inline constexpr int BassoColonneFoglio = 6720;

struct VerticaleFoglio {
    int x;
    int spessore;
    int alto = AltoColonneFoglio;
    int basso = BassoColonneFoglio;
};

// A column header Label1(indice).
struct IntestazioneFoglio {
    int indice;
    const char* testo;
    int x;
    int y;
    int larghezza;
};

struct GrigliaFoglio {
    int misureSinistra, misureLarghezza;
    int orizzontaliDa, orizzontaliA;
    const char* lineeOrizzontali;  // the line array of its horizontal lines
    std::span<const VerticaleFoglio> colonne;  // members of Line2, in this order
    std::span<const IntestazioneFoglio> intestazioni;
};

struct DisegnoFoglio {
    const char* finestra;
    TipoMisura tipo;
    // A measure in the unit of index 0 with the second kind of number is 0,01 to 0,99.
    bool regolaIndiceZero;
    const char* dopoNumero;
    std::span<const GrigliaFoglio> griglie;
    int text2Sinistra, text2Alto;
    bool text2InMatrice;  // Text2 is member 0 of a control array
    double puntiIntestazioni;
    int altezzaIntestazioni;
    // The bottom horizontal line where it differs from the others (x from, x to); 0, 0 if not.
    int fondoDa = 0, fondoA = 0;
    // 1-pixel lines splitting each column into two digit cells, members of Line5.
    std::span<const int> mezzerie = {};

    constexpr int NumeroMisure() const { return RigheFoglio * static_cast<int>(griglie.size()); }
};

namespace fogli {

// Capacity and length share the geometry of their two grids.
inline constexpr VerticaleFoglio ColonneSinistra[] = {
    {.x = 1365, .spessore = 2, .basso = 6750}, {.x = 1785, .spessore = 2}, {.x = 2205, .spessore = 2},
    {.x = 2625, .spessore = 3}, {.x = 3045, .spessore = 3}, {.x = 3465, .spessore = 2},
    {.x = 3885, .spessore = 2}, {.x = 4305, .spessore = 2}};
inline constexpr VerticaleFoglio ColonneDestra[] = {
    {.x = 6300, .spessore = 2, .basso = 6750}, {.x = 6720, .spessore = 2}, {.x = 7140, .spessore = 2},
    {.x = 7560, .spessore = 3}, {.x = 7980, .spessore = 3}, {.x = 8400, .spessore = 2},
    {.x = 8820, .spessore = 2}, {.x = 9240, .spessore = 2}};

// No header over the first column of either grid.
inline constexpr IntestazioneFoglio CapacitaSinistra[] = {
    {0, "hl", 1785, 525, 435}, {1, "dal", 2205, 525, 435}, {2, "l", 2625, 525, 435},
    {3, "dl", 3045, 525, 435}, {4, "cl", 3465, 525, 435}, {5, "ml", 3885, 525, 435}};
inline constexpr IntestazioneFoglio CapacitaDestra[] = {
    {6, "hl", 6720, 525, 435}, {7, "dal", 7140, 525, 435}, {8, "l", 7560, 525, 435},
    {9, "dl", 7980, 525, 435}, {10, "cl", 8400, 525, 435}, {11, "ml", 8820, 525, 435}};

inline constexpr IntestazioneFoglio LunghezzaSinistra[] = {
    {12, "km", 1365, 525, 435}, {0, "hm", 1785, 525, 435}, {1, "dam", 2205, 525, 435},
    {2, "m", 2625, 525, 435},   {3, "dm", 3045, 525, 435}, {4, "cm", 3465, 525, 435},
    {5, "mm", 3885, 525, 435}};
inline constexpr IntestazioneFoglio LunghezzaDestra[] = {
    {13, "km", 6300, 525, 435}, {6, "hm", 6720, 525, 435}, {7, "dam", 7140, 525, 435},
    {8, "m", 7560, 525, 435},   {9, "dm", 7980, 525, 435}, {10, "cm", 8400, 525, 435},
    {11, "mm", 8820, 525, 435}};

inline constexpr GrigliaFoglio GriglieCapacita[] = {
    {.misureSinistra = 210, .misureLarghezza = 1065, .orizzontaliDa = 105, .orizzontaliA = 4305,
     .lineeOrizzontali = "Line1", .colonne = ColonneSinistra, .intestazioni = CapacitaSinistra},
    {.misureSinistra = 5145, .misureLarghezza = 1065, .orizzontaliDa = 5040, .orizzontaliA = 9240,
     .lineeOrizzontali = "Line3", .colonne = ColonneDestra, .intestazioni = CapacitaDestra}};
inline constexpr GrigliaFoglio GriglieLunghezza[] = {
    {.misureSinistra = 210, .misureLarghezza = 1065, .orizzontaliDa = 105, .orizzontaliA = 4305,
     .lineeOrizzontali = "Line1", .colonne = ColonneSinistra, .intestazioni = LunghezzaSinistra},
    {.misureSinistra = 5145, .misureLarghezza = 1065, .orizzontaliDa = 5040, .orizzontaliA = 9240,
     .lineeOrizzontali = "Line3", .colonne = ColonneDestra, .intestazioni = LunghezzaDestra}};

// Thick lines on both sides of the "Kg" and the "g" columns.
inline constexpr VerticaleFoglio ColonnePeso[] = {
    {.x = 2205, .spessore = 2, .basso = 6750}, {.x = 2730, .spessore = 2}, {.x = 3255, .spessore = 2},
    {.x = 3780, .spessore = 3}, {.x = 4305, .spessore = 3}, {.x = 4830, .spessore = 2},
    {.x = 5355, .spessore = 3}, {.x = 5880, .spessore = 3}, {.x = 6405, .spessore = 2},
    {.x = 6930, .spessore = 2}, {.x = 7455, .spessore = 2}};
// The header reads "Kg", with a capital K.
inline constexpr IntestazioneFoglio IntestazioniPeso[] = {
    {5, "t", 2205, 525, 540},   {0, "q", 2730, 525, 540},   {1, "Mg", 3255, 525, 540},
    {2, "Kg", 3780, 525, 540},  {3, "hg", 4305, 525, 540},  {4, "dag", 4830, 525, 540},
    {6, "g", 5355, 525, 540},   {7, "dg", 5880, 525, 540},  {8, "cg", 6405, 525, 540},
    {9, "mg", 6930, 525, 540}};
inline constexpr GrigliaFoglio GrigliaPeso[] = {
    {.misureSinistra = 735, .misureLarghezza = 1200, .orizzontaliDa = 630, .orizzontaliA = 7455,
     .lineeOrizzontali = "Line1", .colonne = ColonnePeso, .intestazioni = IntestazioniPeso}};

inline constexpr VerticaleFoglio ColonneSuperficie[] = {
    {.x = 2415, .spessore = 3}, {.x = 3255, .spessore = 3},
    {.x = 4095, .spessore = 3, .alto = 540, .basso = 6735},
    {.x = 4935, .spessore = 3, .alto = 540, .basso = 6735},
    {.x = 5775, .spessore = 3, .alto = 510, .basso = 6705},
    {.x = 6615, .spessore = 3, .alto = 510, .basso = 6705},
    {.x = 7455, .spessore = 3}, {.x = 8295, .spessore = 3}};
inline constexpr IntestazioneFoglio IntestazioniSuperficie[] = {
    {6, "kmq", 2520, 540, 645}, {3, "hmq", 3465, 540, 540}, {2, "damq", 4200, 540, 645},
    {1, "mq", 5145, 510, 540},  {0, "dmq", 5880, 525, 645}, {4, "cmq", 6825, 525, 540},
    {5, "mmq", 7560, 525, 645}};
inline constexpr GrigliaFoglio GrigliaSuperficie[] = {
    {.misureSinistra = 735, .misureLarghezza = 1700, .orizzontaliDa = 300, .orizzontaliA = 8295,
     .lineeOrizzontali = "Line1", .colonne = ColonneSuperficie, .intestazioni = IntestazioniSuperficie}};
inline constexpr int MezzerieSuperficie[] = {2835, 3675, 4515, 5355, 6195, 7035, 7875};

} // namespace fogli

inline constexpr std::array<DisegnoFoglio, 4> DisegniFogli = {{
    {.finestra = "formStampa1", .tipo = TipoMisura::Capacita, .regolaIndiceZero = false,
     .dopoNumero = "", .griglie = fogli::GriglieCapacita, .text2Sinistra = 240, .text2Alto = 120,
     .text2InMatrice = false, .puntiIntestazioni = 12, .altezzaIntestazioni = 225},
    {.finestra = "formStampa2", .tipo = TipoMisura::Peso, .regolaIndiceZero = true,
     .dopoNumero = "", .griglie = fogli::GrigliaPeso, .text2Sinistra = 525, .text2Alto = 105,
     .text2InMatrice = false, .puntiIntestazioni = 14.25, .altezzaIntestazioni = 330},
    {.finestra = "formStampa3", .tipo = TipoMisura::Lunghezza, .regolaIndiceZero = true,
     .dopoNumero = "", .griglie = fogli::GriglieLunghezza, .text2Sinistra = 240, .text2Alto = 120,
     .text2InMatrice = false, .puntiIntestazioni = 12, .altezzaIntestazioni = 225},
    {.finestra = "formStampa4", .tipo = TipoMisura::Superficie, .regolaIndiceZero = true,
     .dopoNumero = "  ", .griglie = fogli::GrigliaSuperficie, .text2Sinistra = 240,
     .text2Alto = 120, .text2InMatrice = true, .puntiIntestazioni = 12, .altezzaIntestazioni = 330,
     .fondoDa = 315, .fondoA = 8310, .mezzerie = fogli::MezzerieSuperficie},
}};
