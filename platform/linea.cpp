/*
 * Places a widget over the strip a line covers, so painting only has to fill the widget with the
 * window text colour.
 */
#include "platform/linea.h"

#include "platform/design.h"

#include <QPainter>
#include <algorithm>

Linea::Linea(int x1, int y1, int x2, int y2, int spessore, QWidget* parent)
    : QWidget(parent), spessore_(spessore)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Half the width goes before the coordinate, so a width of 3 starts one pixel early; the +1 in
    // the length keeps both end pixels.
    const int da = spessore / 2;
    if (y1 == y2) {
        const int sinistra = Pixel(std::min(x1, x2));
        setGeometry(sinistra, Pixel(y1) - da, Pixel(std::max(x1, x2)) - sinistra + 1, spessore);
    } else {
        const int alto = Pixel(std::min(y1, y2));
        setGeometry(Pixel(x1) - da, alto, spessore, Pixel(std::max(y1, y2)) - alto + 1);
    }
}

void Linea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Colore(ColoreTestoFinestra));
}
