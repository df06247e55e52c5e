// The reading of a typed answer together with the number pictures: any text, of any length,
// must read and be judged without a crash; what a picture writes must read back as itself.
#include "exercises/equivalences/giudizio.h"
#include "platform/numbers.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const Immagini[] = {"###,##0", "###,##0.###", "###,##0.######"};

void Fallisci(const char* cosa, const QString& testo)
{
    std::fprintf(stderr, "%s: %s\n", cosa, testo.toUtf8().constData());
    std::abort();
}

void VerificaRilettura(double valore)
{
    if (!std::isfinite(valore))
        return;
    for (const char* immagine : Immagini) {
        const QString scritto = Formato(valore, QLatin1String(immagine));
        if (scritto.isEmpty())
            Fallisci("empty picture", scritto);
        const double riletto = LeggiNumero(NormalizzaRisposta(scritto));
        if (Formato(riletto, QLatin1String(immagine)) != scritto)
            Fallisci("picture does not read back", scritto);
    }
    // The judge takes the text it would show for an answer as that answer.
    if (!RispostaGiusta(Formato(valore, QStringLiteral("###,##0.###")), valore))
        Fallisci("own text judged wrong", Formato(valore, QStringLiteral("###,##0.###")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati),
                                            static_cast<qsizetype>(dimensione));
    const QString normale = NormalizzaRisposta(testo);
    if (normale.size() != testo.size())
        Fallisci("normalisation changed the length", testo);

    const double letto = LeggiNumero(normale);
    if (std::isnan(letto))
        Fallisci("reading gave NaN", testo);
    VerificaRilettura(letto);
    RispostaGiusta(testo, 3.5);

    // The first bytes as a double: every value the pictures may meet, also NaN and infinities.
    if (dimensione >= sizeof(double)) {
        double valore;
        std::memcpy(&valore, dati, sizeof valore);
        for (const char* immagine : Immagini)
            Formato(valore, QLatin1String(immagine));
        VerificaRilettura(valore);
        RispostaGiusta(testo, valore);
    }
    return 0;
}
