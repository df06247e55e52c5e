/*
 * Judges a typed answer by reading it the Italian way and comparing it with the expected result
 * once both are formatted to three decimals.
 */
#include "exercises/equivalences/giudizio.h"

#include "platform/numbers.h"

QString NormalizzaRisposta(const QString& testoDigitato)
{
    QString s = testoDigitato;
    for (QChar& c : s) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char('\r');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return s;
}

bool RispostaGiusta(const QString& testoDigitato, double Risultato)
{
    const QString immagine = QStringLiteral("###,##0.###");
    const double letto = LeggiNumero(NormalizzaRisposta(testoDigitato));
    // Only the formatted forms are compared, so 1,2341 typed matches an expected 1.234.
    return Formato(letto, immagine) == Formato(Risultato, immagine);
}
