#pragma once

#include <QString>

class Casuale;
class Suono;

// The right and wrong sounds, files in "suoni" beside the executable.
class ModuloColoriSuoni {
public:
    ModuloColoriSuoni(Casuale& rnd, Suono& suono, QString cartellaEseguibile);

    // One draw picks si1.wav to si4.wav.
    void SuonoGiusto();
    // Draws nothing.
    void SuonoSbagliato();

    static QStringList FileSuoni(const QString& cartellaEseguibile);

private:
    QString Percorso(const QString& file) const;

    Casuale& rnd_;
    Suono& suono_;
    QString cartella_;
};
