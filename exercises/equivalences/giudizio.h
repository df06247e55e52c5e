#pragma once

#include <QString>

// A typed answer is read the Italian way: every "." (a thousands separator) becomes a carriage
// return, which the reading skips, and every "," becomes the decimal point. The length stays.
QString NormalizzaRisposta(const QString& testoDigitato);

// Right if the typed number and the expected one are written alike at three decimals.
bool RispostaGiusta(const QString& testoDigitato, double Risultato);
