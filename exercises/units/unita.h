#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <span>

class Casuale;

enum class TipoMisura : int { Capacita = 1, Lunghezza = 2, Peso = 3, Superficie = 4 };

// The shared unit table: eleven entries, one for each unit index any window writes.
inline constexpr int NumeroVociUnita = 11;
using TabellaCondivisa = std::array<QString, NumeroVociUnita>;

// A number rule: a whole number drawn evenly from 1 to Massimo, divided by Divisore.
struct RegolaNumero {
    int Massimo;
    int Divisore;
};

// The four series of number rules; the position in a series (from 1) is the kind of number.
// Repeated rules are meant: they make that rule come up twice as often.
enum class SerieNumeri : int { A, B, C, D, Nessuna };

inline constexpr RegolaNumero SerieNumeriA[] = {
    {9, 1}, {99, 1}, {99, 10}, {99, 100}, {99, 100}, {999, 10}, {999, 100}, {9, 10}, {9, 100}};
inline constexpr RegolaNumero SerieNumeriB[] = {
    {9, 1}, {99, 1}, {999, 1}, {99, 10}, {99, 100}, {99, 100}, {999, 10}, {999, 100}, {9, 10}, {9, 100}};
inline constexpr RegolaNumero SerieNumeriC[] = {{9, 1}, {99, 1}, {999, 1}, {99, 10}};
inline constexpr RegolaNumero SerieNumeriD[] = {{9, 1}, {99, 1}, {999, 1}};

inline constexpr std::array<std::span<const RegolaNumero>, 4> TabellaNumeri{
    SerieNumeriA, SerieNumeriB, SerieNumeriC, SerieNumeriD};

// The rules of a series; none for SerieNumeri::Nessuna.
std::span<const RegolaNumero> RegoleDi(SerieNumeri serie);

// The units of one kind of measure from the largest to the smallest; the index is the index
// in the shared unit table.
struct TabellaUnita {
    std::span<const QStringView> Simboli;
    std::span<const QStringView> Nomi;      // empty where a unit has no name
    int PrimaUnita;                          // first drawable index
    int NumeroUnita;                         // how many indices, from PrimaUnita, are drawn
    std::span<const int> UnitaBase;
    int Fattore;                             // ratio between neighbouring units
    std::span<const SerieNumeri> SerieTipi;  // Nessuna where a unit is never drawn
};

const TabellaUnita& TabellaDi(TipoMisura tipo);

// One draw: the index of a drawable unit, each with equal chance.
int EstraiUnita(TipoMisura tipo, Casuale& rnd);

struct Misura {
    int Partenza;      // unit index
    int TipoNumero;    // position of the rule in the unit's series, from 1
    double NumeroDato;
};

// Three draws, in this order: the unit, the kind of number, the whole number of its rule.
Misura GeneraMisura(TipoMisura tipo, Casuale& rnd);

// The two draws after the unit, each on its own: the kind of number for a unit (the position
// in the unit's series, from 1) and the number of a rule.
int EstraiTipoNumero(TipoMisura tipo, int partenza, Casuale& rnd);
double EstraiNumero(const RegolaNumero& regola, Casuale& rnd);
// The rule at position tipoNumero (from 1) of the unit's series.
const RegolaNumero& RegolaDi(TipoMisura tipo, int partenza, int tipoNumero);

// A non-negative number as the learner sees it: whole numbers as "###,##0", others as
// "###,##0.###".
QString FormattaNumero(double x);
