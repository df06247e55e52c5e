#pragma once

#include <QString>

// Where the frame of each exercise window stands, and its menu bar.
struct Cornice {
    const char* finestra;
    int label1X, label1Y;   // Label1; the other counter controls and the faces follow from it
    int avantiX, avantiY;   // BottoneAvanti
    int areaL, areaA;       // client area
    double puntiFinestra;   // the window font, for family controls without a font of their own
    int bianchiAzzera;      // blanks after "Azzera conteggio"
    int bianchiInformazioni;
    bool conStampa;         // has "Stampa scheda"
    const char* nomeEsci;   // the name of the "Esci" item
};

// The frame of the named exercise window; aborts on an unknown name.
const Cornice& CorniceDi(const QString& finestra);
