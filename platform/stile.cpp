/*
 * Installs a proxy style that, around each primitive, control and complex control it draws, swaps
 * the option's palette for a stored palette with the same colours and resolve mask, then puts the
 * caller's palette back. Stored palettes sit in a hash keyed by a fingerprint of their colours,
 * each bucket holding the distinct palettes met with that fingerprint. The one table lives in the
 * style object and is shared by all its drawing calls.
 */
#include "platform/stile.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QStyleOption>
#include <vector>

namespace {
// The palettes met so far, one for each set of colours.
class Palette {
public:
    // Returns the stored palette equal to p in every colour and in its resolve mask, adding a copy
    // of p when there is none; the caller copies the result at once.
    const QPalette& Stabile(const QPalette& p)
    {
        std::vector<QPalette>& uguali = perImpronta_[Impronta(p)];
        for (const QPalette& q : uguali)
            if (q == p && q.resolveMask() == p.resolveMask())
                return q;
        // A safety valve: colours beyond the program's few sets start the table again.
        if (++quante_ > 512) {
            // Clearing drops every stored palette, so p becomes the only entry and the count
            // starts again at 1.
            perImpronta_.clear();
            quante_ = 1;
            return perImpronta_[Impronta(p)].emplace_back(p);
        }
        return uguali.emplace_back(p);
    }

private:
    // Mixes the RGBA of every role in every colour group: equal colours always give equal
    // fingerprints, while two different palettes may share one, which the comparison in Stabile
    // tells apart.
    static size_t Impronta(const QPalette& p)
    {
        size_t h = 0;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                h = qHashMulti(h, p.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).rgba());
        return h;
    }

    QHash<size_t, std::vector<QPalette>> perImpronta_;
    int quante_ = 0;
};

// Puts the stable palette in the caller's option for one drawing call, and back after it.
class PaletteStabile {
public:
    // The style API passes options as const; the palette is changed only for the length of one
    // drawing call and restored by the destructor. A null option leaves nothing to swap.
    PaletteStabile(Palette& palette, const QStyleOption* opzione)
        : opzione_(const_cast<QStyleOption*>(opzione))
    {
        if (opzione_) {
            originale_ = opzione_->palette;
            opzione_->palette = palette.Stabile(originale_);
        }
    }
    ~PaletteStabile()
    {
        if (opzione_)
            opzione_->palette = originale_;
    }
    PaletteStabile(const PaletteStabile&) = delete;
    PaletteStabile& operator=(const PaletteStabile&) = delete;

private:
    QStyleOption* opzione_;
    QPalette originale_;
};

class StileStabile final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        PaletteStabile s(palette_, o);
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        PaletteStabile s(palette_, o);
        QProxyStyle::drawControl(e, o, p, w);
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override
    {
        PaletteStabile s(palette_, o);
        QProxyStyle::drawComplexControl(c, o, p, w);
    }

private:
    mutable Palette palette_;
};
} // namespace

void InstallaStileStabile()
{
    // A second call finds the style already installed and keeps it, with its table of palettes.
    if (!dynamic_cast<StileStabile*>(QApplication::style()))
        QApplication::setStyle(new StileStabile);
}
