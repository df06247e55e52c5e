/*
 * Converts layout units into Qt values: twip coordinates into pixels, point sizes into pixel font
 * sizes, and 0x00BBGGRR or system-colour codes into QColor. It also offers palette helpers that
 * colour a widget's background or text.
 */
#include "platform/design.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

int Pixel(int twips)
{
    // Rounds to the nearest pixel: 300 twips give 20, and 22 twips give 1.47, hence 1.
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

QRect Twips(int sinistra, int alto, int larghezza, int altezza)
{
    return QRect(Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza));
}

QFont Carattere(const QString& famiglia, double punti, bool grassetto)
{
    QFont f(famiglia);
    // A pixel size, so the screen's DPI does not rescale it: 9 points give 12 pixels, and 8 give
    // 10.67, hence 11.
    f.setPixelSize(static_cast<int>(std::lround(punti * 4.0 / 3.0)));
    f.setBold(grassetto);
    return f;
}

QColor Colore(std::uint32_t valore)
{
    // Only a top byte of exactly 0x80 selects a palette colour; any unlisted index falls back to
    // the window colour.
    if ((valore & 0xFF000000u) == 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (valore & 0xFFu) {
        case 5: return p.color(QPalette::Base);
        case 8: return p.color(QPalette::WindowText);
        case 15: return p.color(QPalette::Button);
        default: return p.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and the top
    // byte is dropped.
    return QColor(valore & 0xFF, (valore >> 8) & 0xFF, (valore >> 16) & 0xFF);
}

void ImpostaSfondo(QWidget* controllo, const QColor& colore)
{
    QPalette p = controllo->palette();
    // Only the control's own background role: buttons inside keep the system button colour.
    p.setColor(controllo->backgroundRole(), colore);
    controllo->setPalette(p);
    controllo->setAutoFillBackground(true);
}

void ImpostaTesto(QWidget* controllo, const QColor& colore)
{
    QPalette p = controllo->palette();
    // All three text roles are set, so labels, edit boxes and buttons alike take the colour.
    p.setColor(QPalette::WindowText, colore);
    p.setColor(QPalette::Text, colore);
    p.setColor(QPalette::ButtonText, colore);
    controllo->setPalette(p);
}
