#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

// Placements are written in twips: 15 twips are one device-independent pixel.
constexpr int TwipsPerPixel = 15;
int Pixel(int twips);
QRect Twips(int sinistra, int alto, int larghezza, int altezza);

// A font in points; the pixel size is points x 4/3, so text and fixed geometry agree at any DPI.
QFont Carattere(const QString& famiglia, double punti, bool grassetto = true);

// Colours as 0x00BBGGRR; 0x800000nn names system colour nn (5 window background, 8 window text).
constexpr std::uint32_t ColoreSfondoFinestra = 0x80000005;
constexpr std::uint32_t ColoreTestoFinestra = 0x80000008;
QColor Colore(std::uint32_t valore);

// Gives a widget an opaque background of its own in the given colour.
void ImpostaSfondo(QWidget* controllo, const QColor& colore);
// Sets the text colour of a widget.
void ImpostaTesto(QWidget* controllo, const QColor& colore);
