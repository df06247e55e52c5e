#pragma once

#include <QPicture>
#include <QStringList>

// What a drawing is made of, played on a device that records instead of painting: the texts
// drawn, in order, and how many pictures (bitmaps) it holds.
struct ContenutoDisegno {
    QStringList testi;
    int bitmap = 0;
    int forme = 0; // rectangles, lines, paths and polygons
};

ContenutoDisegno Contenuto(const QPicture& disegno);
