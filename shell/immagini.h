#pragma once

#include <QIcon>

// The program's pictures, vector drawings that stay crisp at any scale.
namespace Immagini {
QIcon TestaAsinello();   // the start button and the program's icon
QIcon Faccina();         // the exercise windows' icon
QIcon FacciaFelice();
QIcon FacciaTriste();
QIcon FrecciaAvanti();
QIcon Stampante();       // a printer with a sheet coming out
QIcon Stop();            // a stop sign with a raised hand
} // namespace Immagini
