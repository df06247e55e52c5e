/*
 * Reads a QPicture back as counts by replaying it with a QPainter onto a device whose paint engine
 * records instead of drawing. Each text item appends its string to testi. Each pixmap, image or
 * tiled pixmap adds one to bitmap. Rectangles, lines, paths and polygons add to forme. The device
 * reports fixed metrics, so the painter can begin on it without a real surface.
 */
#include "support/disegno_registrato.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <climits>

namespace {
class MotoreRegistrato final : public QPaintEngine {
public:
    // Advertising every feature keeps QPainter from emulating operations through other primitives,
    // so each call reaches the matching override below.
    explicit MotoreRegistrato(ContenutoDisegno& c) : QPaintEngine(AllFeatures), c_(c) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    // The text of each item is recorded in drawing order; position and font are ignored.
    void drawTextItem(const QPointF&, const QTextItem& t) override { c_.testi << t.text(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++c_.bitmap; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++c_.bitmap; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++c_.bitmap; }
    // Batched rectangles and lines add one per element: a call with 3 rectangles adds 3, while a
    // path or a polygon always adds 1.
    void drawRects(const QRectF*, int n) override { c_.forme += n; }
    void drawRects(const QRect*, int n) override { c_.forme += n; }
    void drawLines(const QLineF*, int n) override { c_.forme += n; }
    void drawLines(const QLine*, int n) override { c_.forme += n; }
    void drawPath(const QPainterPath&) override { ++c_.forme; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++c_.forme; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++c_.forme; }

private:
    ContenutoDisegno& c_;
};

class DispositivoRegistrato final : public QPaintDevice {
public:
    explicit DispositivoRegistrato(ContenutoDisegno& c) : motore_(c) {}
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // A 2000 by 2000 pixel surface at 96 dpi gives the painter room for any drawing replayed
        // at the origin.
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // Reported from the base class's scale for a ratio of 1, so the painter sees no scaling.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // mutable because paintEngine() is const but must hand out a non-const engine.
    mutable MotoreRegistrato motore_;
};
} // namespace

ContenutoDisegno Contenuto(const QPicture& disegno)
{
    ContenutoDisegno c;
    // The device and its engine write straight into c, which must outlive them; it does, being
    // declared first.
    DispositivoRegistrato dispositivo(c);
    QPainter p(&dispositivo);
    // Replayed at the origin, so the recorded calls are those stored in the picture.
    p.drawPicture(0, 0, disegno);
    return c;
}
