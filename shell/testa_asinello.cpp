/*
 * Draws the donkey head with QPainter on a 32 by 32 design grid. An icon engine scales that grid
 * to whatever rectangle or pixmap size Qt asks for, and TestaAsinello wraps a new engine in a
 * QIcon.
 */
#include "shell/immagini.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// The start picture is drawn in code rather than from SVG, so the first window does not wait
// for the SVG libraries to load.
namespace {

// The coordinates assume a 32 by 32 square with the head centred at x 16; the caller sets the
// scaling and the antialiasing.
void DisegnaTesta(QPainter& p)
{
    const QPen tratto(Qt::black, 0.8);
    p.setPen(tratto);
    // Long ears, pink inside.
    for (const int lato : {-1, 1}) {
        p.save();
        p.translate(16 + lato * 6.5, 8);
        p.rotate(lato * 18);
        p.setBrush(QColor(0x8c, 0x8c, 0x8c));
        p.drawEllipse(QPointF(0, 0), 3, 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xb0, 0xc0));
        p.drawEllipse(QPointF(0, 0.5), 1.4, 5.2);
        p.restore();
    }
    // Head and muzzle.
    p.setBrush(QColor(0xa8, 0xa8, 0xa8));
    p.drawEllipse(QPointF(16, 18.5), 8.5, 8);
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawEllipse(QPointF(16, 24), 6.5, 5);
    // Eyes.
    p.setPen(QPen(Qt::black, 0.5));
    for (const double x : {12.5, 19.5}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 16), 1.8, 1.8);
        p.setBrush(Qt::black);
        // Each pupil moves 0.3 toward the centre: the left eye at 12.8, the right eye at 19.2.
        p.drawEllipse(QPointF(x + (x < 16 ? 0.3 : -0.3), 16.3), 0.9, 0.9);
    }
    // Red nose and smile.
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(QColor(0xe0, 0x10, 0x10));
    p.drawEllipse(QPointF(16, 22.3), 2.6, 1.9);
    QPainterPath sorriso(QPointF(12.5, 26));
    sorriso.quadTo(QPointF(16, 28.6), QPointF(19.5, 26));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sorriso);
}

class MotoreTesta final : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.topLeft());
        // Each axis is scaled on its own, so a 64 by 48 rectangle scales by 2 and 1.5 and the head
        // stretches to fill it.
        p->scale(rect.width() / 32.0, rect.height() / 32.0);
        DisegnaTesta(*p);
        p->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // A transparent fill keeps the area outside the drawing see-through.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The engine holds no state, so a fresh one is a full copy.
    QIconEngine* clone() const override { return new MotoreTesta; }
};

} // namespace

namespace Immagini {
QIcon TestaAsinello()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new MotoreTesta);
}
} // namespace Immagini
