#pragma once

#include <QString>

// Numbers as the learner reads and types them: always the Italian way, group separator "."
// and decimal separator ",", whatever the system's settings.

// Writes valore in one of the pictures "###,##0", "###,##0.###" or "###,##0.######": digits
// grouped by three, at most as many decimals as the picture has after its ".", trailing zeros
// dropped, and no decimal separator when no decimal digit is left. Rounding is half away from
// zero on the shortest decimal text that reads back as valore, so 0.07 * 100 writes "7" and
// 0.0005 writes "0,001". A value that rounds to zero is written "0", without a sign; the
// non-finite values are written "Inf", "-Inf" and "NaN".
QString Formato(double valore, const QString& immagine);

// The integer text of the toolkit: a leading blank for a non-negative value (" 7"), the minus
// sign in its place for a negative one ("-3").
QString StrIntero(int n);

// The lenient reading of a number from the start of a text whose decimal point is ".":
// blanks, tabs, carriage returns and line feeds are skipped wherever they stand; then an
// optional sign and digits with at most one decimal point; the reading ends before the first
// other character, and a text with no digit reads 0. There is no exponent and no radix prefix.
// A whole part too large for a double reads as an infinity of its sign.
double LeggiNumero(const QString& testo);
