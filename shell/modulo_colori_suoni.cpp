/*
 * Builds the paths of the sound files in the "suoni" folder beside the executable and passes them
 * to the player. FileSuoni lists the same five files that SuonoGiusto and SuonoSbagliato can play.
 */
#include "shell/modulo_colori_suoni.h"

#include "platform/random.h"
#include "platform/sound.h"

#include <QStringList>

ModuloColoriSuoni::ModuloColoriSuoni(Casuale& rnd, Suono& suono, QString cartellaEseguibile)
    : rnd_(rnd), suono_(suono), cartella_(std::move(cartellaEseguibile))
{
}

QString ModuloColoriSuoni::Percorso(const QString& file) const
{
    return cartella_ + QStringLiteral("/suoni/") + file;
}

void ModuloColoriSuoni::SuonoGiusto()
{
    const int n = rnd_.Intero(4) + 1;
    // The path is built again at every play from the number just drawn.
    suono_.Riproduci(Percorso(QStringLiteral("si%1.wav").arg(n)));
}

void ModuloColoriSuoni::SuonoSbagliato()
{
    suono_.Riproduci(Percorso(QStringLiteral("no.wav")));
}

QStringList ModuloColoriSuoni::FileSuoni(const QString& cartellaEseguibile)
{
    QStringList percorsi;
    // These names must match those used by SuonoGiusto and SuonoSbagliato.
    for (const char* f : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
        percorsi << cartellaEseguibile + QStringLiteral("/suoni/") + QLatin1String(f);
    return percorsi;
}
