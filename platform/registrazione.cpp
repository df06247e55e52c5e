/*
 * Records a widget's painting into a QPicture while keeping every stroke inside the widget's own
 * rectangle. RegistraRitagliato paints the widget onto DispositivoRitagliato, whose
 * MotoreRitagliato passes each state change and draw call on to a second painter that records the
 * picture. The engine keeps the clips the painting sets, each with the transform in force when it
 * was set. It rebuilds the recording painter's clip only before the first draw after a change,
 * always bounded by the rectangle. The device takes its resolution from the picture being
 * recorded, so sizes measured while painting match the picture.
 */
#include "platform/registrazione.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <optional>
#include <vector>

namespace {
// Passes everything painted on it to a painter on a picture, never outside a rectangle of the
// device: whatever clip the painting sets or lifts stays within it.
class MotoreRitagliato final : public QPaintEngine {
public:
    MotoreRitagliato(QPainter& verso, QRect dentro) : QPaintEngine(AllFeatures), verso_(verso), dentro_(dentro) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override
    {
        // Only the parts of the state marked dirty are passed on; the rest is already in the
        // recording painter.
        const DirtyFlags f = s.state();
        if (f & DirtyPen)
            verso_.setPen(s.pen());
        if (f & DirtyBrush)
            verso_.setBrush(s.brush());
        if (f & DirtyBrushOrigin)
            verso_.setBrushOrigin(s.brushOrigin());
        if (f & DirtyFont)
            verso_.setFont(s.font());
        if (f & DirtyBackground)
            verso_.setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode)
            verso_.setBackgroundMode(s.backgroundMode());
        // Before the clip: a clip given with a new transform is in its coordinates.
        if (f & DirtyTransform) {
            trasformazione_ = s.transform();
            verso_.setTransform(trasformazione_);
        }
        if (f & DirtyHints) {
            // Clears every hint that is not set before setting those that are, so the recording
            // painter ends with exactly the hints given.
            verso_.setRenderHints(~s.renderHints(), false);
            verso_.setRenderHints(s.renderHints(), true);
        }
        if (f & DirtyCompositionMode)
            verso_.setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity)
            verso_.setOpacity(s.opacity());
        if (f & (DirtyClipRegion | DirtyClipPath)) {
            const Qt::ClipOperation op = s.clipOperation();
            // No clip and a replacing clip both start the list over; intersecting clips add to it,
            // each with the transform it was given in.
            if (op == Qt::NoClip || op == Qt::ReplaceClip)
                ritagli_.clear();
            if (op != Qt::NoClip) {
                Ritaglio r{op, trasformazione_, std::nullopt, {}};
                if (f & DirtyClipRegion)
                    r.regione = s.clipRegion();
                else
                    r.percorso = s.clipPath();
                ritagli_.push_back(std::move(r));
            }
            // Clips are applied only by Ritaglia at the next draw, so several changes in a row
            // cost one rebuild.
            ritaglioCambiato_ = true;
        }
        if (f & DirtyClipEnabled) {
            ritaglioAttivo_ = s.isClipEnabled();
            ritaglioCambiato_ = true;
        }
    }

    // Each draw call first brings the clip up to date, then paints the same thing on the recording
    // painter.
    void drawRects(const QRect* r, int n) override { Ritaglia(); verso_.drawRects(r, n); }
    void drawRects(const QRectF* r, int n) override { Ritaglia(); verso_.drawRects(r, n); }
    void drawLines(const QLine* l, int n) override { Ritaglia(); verso_.drawLines(l, n); }
    void drawLines(const QLineF* l, int n) override { Ritaglia(); verso_.drawLines(l, n); }
    void drawEllipse(const QRectF& r) override { Ritaglia(); verso_.drawEllipse(r); }
    void drawEllipse(const QRect& r) override { Ritaglia(); verso_.drawEllipse(r); }
    void drawPath(const QPainterPath& p) override { Ritaglia(); verso_.drawPath(p); }
    void drawPoints(const QPointF* p, int n) override { Ritaglia(); verso_.drawPoints(p, n); }
    void drawPoints(const QPoint* p, int n) override { Ritaglia(); verso_.drawPoints(p, n); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode m) override { Ritaglia(); Poligono(p, n, m); }
    void drawPolygon(const QPoint* p, int n, PolygonDrawMode m) override { Ritaglia(); Poligono(p, n, m); }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        Ritaglia();
        verso_.drawPixmap(r, pm, sr);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& origine) override
    {
        Ritaglia();
        verso_.drawTiledPixmap(r, pm, origine);
    }
    void drawImage(const QRectF& r, const QImage& i, const QRectF& sr, Qt::ImageConversionFlags f) override
    {
        Ritaglia();
        verso_.drawImage(r, i, sr, f);
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        Ritaglia();
        verso_.drawTextItem(p, t);
    }

private:
    struct Ritaglio {
        Qt::ClipOperation op;
        QTransform trasformazione;
        // Set for a region clip; otherwise the path holds the clip.
        std::optional<QRegion> regione;
        QPainterPath percorso;
    };

    template <class Punto>
    void Poligono(const Punto* p, int n, PolygonDrawMode modo)
    {
        switch (modo) {
        case PolylineMode: verso_.drawPolyline(p, n); break;
        case ConvexMode: verso_.drawConvexPolygon(p, n); break;
        case OddEvenMode: verso_.drawPolygon(p, n, Qt::OddEvenFill); break;
        case WindingMode: verso_.drawPolygon(p, n, Qt::WindingFill); break;
        }
    }

    // The painter's clip, within the rectangle, in place before anything is drawn. Only the
    // rectangle's own edges cut anything that was not cut before: a clip that followed every
    // widget's edges would also cut into lines drawn right up to them.
    void Ritaglia()
    {
        if (!ritaglioCambiato_)
            return;
        ritaglioCambiato_ = false;
        // Rebuilt from nothing each time: the first kept clip replaces whatever was there, and the
        // later ones combine by their own operation, each under its own transform.
        verso_.setClipping(false);
        bool ritagliato = false;
        if (ritaglioAttivo_) {
            for (const Ritaglio& r : ritagli_) {
                verso_.setTransform(r.trasformazione);
                const Qt::ClipOperation op = ritagliato ? r.op : Qt::ReplaceClip;
                if (r.regione)
                    verso_.setClipRegion(*r.regione, op);
                else
                    verso_.setClipPath(r.percorso, op);
                ritagliato = true;
            }
        }
        // The rectangle is in the device's own coordinates.
        verso_.resetTransform();
        // With no kept clip, or with clipping off, the rectangle alone becomes the clip.
        verso_.setClipRect(dentro_, ritagliato ? Qt::IntersectClip : Qt::ReplaceClip);
        // Puts back the transform in force, which the loop and the reset above changed, for the
        // draw that follows.
        verso_.setTransform(trasformazione_);
    }

    QPainter& verso_;
    const QRect dentro_;
    QTransform trasformazione_;
    std::vector<Ritaglio> ritagli_;
    bool ritaglioAttivo_ = false;
    // True at the start, so the first draw sets the rectangle clip even when the painting never
    // sets one.
    bool ritaglioCambiato_ = true;
};

// A device the size of the widget with the resolution of the picture, painting through
// MotoreRitagliato within the widget's rectangle.
class DispositivoRitagliato final : public QPaintDevice {
public:
    DispositivoRitagliato(QSize dimensioni, const QPicture& disegno, QPainter& verso)
        : dimensioni_(dimensioni), disegno_(disegno), motore_(verso, QRect(QPoint(), dimensioni)) {}
    // The engine is mutable because paintEngine is const, and QPainter asks the device for the
    // engine it paints with.
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        const QPicture& d = disegno_;
        switch (m) {
        case PdmWidth: return dimensioni_.width();
        case PdmHeight: return dimensioni_.height();
        // Millimetres from pixels at the picture's logical resolution: 960 pixels at 96 dpi give
        // 960 * 254 / 960 = 254.
        case PdmWidthMM: return dimensioni_.width() * 254 / (10 * d.logicalDpiX());
        case PdmHeightMM: return dimensioni_.height() * 254 / (10 * d.logicalDpiY());
        case PdmNumColors: return d.colorCount();
        case PdmDepth: return d.depth();
        case PdmDpiX: return d.logicalDpiX();
        case PdmDpiY: return d.logicalDpiY();
        case PdmPhysicalDpiX: return d.physicalDpiX();
        case PdmPhysicalDpiY: return d.physicalDpiY();
        case PdmDevicePixelRatio: return d.devicePixelRatio();
        case PdmDevicePixelRatioScaled: return static_cast<int>(d.devicePixelRatioF() * devicePixelRatioFScale());
        }
        // Any other metric reads as 0.
        return 0;
    }

private:
    QSize dimensioni_;
    const QPicture& disegno_;
    mutable MotoreRitagliato motore_;
};
} // namespace

// The inner block ends the widget's painter and the device before verso.end(), so every forwarded
// draw reaches the picture before its recording is finished.
QPicture RegistraRitagliato(QWidget* widget)
{
    QPicture disegno;
    QPainter verso(&disegno);
    {
        // The device reads its metrics from disegno while verso is still recording into it.
        DispositivoRitagliato dispositivo(widget->size(), disegno, verso);
        QPainter pittore(&dispositivo);
        // With no offset and an empty region, the whole widget is painted, its background and its
        // children included, at the device's top left.
        widget->render(&pittore, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    verso.end();
    return disegno;
}
