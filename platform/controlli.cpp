/*
 * Draws the program's buttons so their captions wrap, lets Enter press a focused button, and
 * reports key releases from a text box. Each button's paintEvent first draws only the frame, using
 * the style or qDrawWinButton with the caption left out. It then draws the caption itself,
 * word-wrapped, shifted when the button is pressed, and draws the focus frame last. The three
 * command-button classes pass each key to InvioPremeBottone first and fall back to the base
 * handler only when it returns false. CasellaTesto keeps the set of keys it saw pressed, so a
 * release is signalled only for one of those. Nomina and AllargaPerIlTesto are free helpers that
 * name and size controls.
 */
#include "platform/controlli.h"

#include <QKeyEvent>
#include <algorithm>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

BottoneACapo::BottoneACapo(const QString& testo, QWidget* parent) : QPushButton(testo, parent) {}

void BottoneACapo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString testo = opt.text;
    // The caption is emptied before the bevel is drawn, so the style draws no one-line caption
    // under the wrapped one; the text is kept in testo.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    const int margine = style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // Half the button margin is taken off each side, so the wrapped lines stay clear of the bevel.
    r.adjust(margine / 2, 0, -margine / 2, 0);
    // A pressed button's caption moves by the style's own button shift, as the style's caption
    // would.
    if (isDown())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    p.drawItemText(r, Qt::AlignCenter | Qt::TextWordWrap, opt.palette, isEnabled(), testo,
                   QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

void BottoneACapo::keyPressEvent(QKeyEvent* e)
{
    if (!InvioPremeBottone(this, e))
        QPushButton::keyPressEvent(e);
}

OpzioneACapo::OpzioneACapo(const QString& testo, QWidget* parent) : QRadioButton(testo, parent) {}

void OpzioneACapo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int lato = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int spazio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    QStyleOptionButton indicatore = opt;
    // The indicator sits at the left edge, centred vertically; the caption gets the width that
    // remains after the label spacing.
    indicatore.rect = QRect(0, (height() - lato) / 2, lato, lato);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatore);
    const QRect testo(lato + spazio, 0, width() - lato - spazio, height());
    p.drawItemText(testo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.palette,
                   isEnabled(), opt.text, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        // The focus frame surrounds the wrapped text as drawn, one pixel larger each way, not the
        // whole button.
        fr.rect = p.boundingRect(testo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                 opt.text)
                      .adjusted(-1, -1, 1, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

bool OpzioneACapo::hitButton(const QPoint& pos) const
{
    // The whole button, since the caption is drawn over all of it.
    return rect().contains(pos);
}

BottoneImmagine::BottoneImmagine(const QIcon& immagine, const QString& testo, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(immagine);
    setIconSize(QSize(32, 32));
    setText(testo);
    setToolButtonStyle(testo.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
}

void BottoneImmagine::paintEvent(QPaintEvent* e)
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // This leaves 3 pixels each side; a caption that fits, or a button not showing text under its
    // icon, is painted by QToolButton itself.
    const int largo = width() - 6;
    if (opt.toolButtonStyle != Qt::ToolButtonTextUnderIcon || fontMetrics().horizontalAdvance(opt.text) <= largo) {
        QToolButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    const QString testo = opt.text;
    const QIcon immagine = opt.icon;
    // Text and icon are cleared so the complex control draws only the frame; both are drawn below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    const bool premuto = opt.state & (QStyle::State_Sunken | QStyle::State_On);
    const QPoint spinta = premuto ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this))
                                  : QPoint();
    const QSize lato = iconSize();
    const int righe = 2;
    const int altoTesto = fontMetrics().lineSpacing() * righe;
    // The picture and two lines of caption, centred together as far as the height allows.
    const int cima = std::max(1, (height() - lato.height() - altoTesto) / 2);
    const QRect posto(QPoint((width() - lato.width()) / 2, cima) + spinta, lato);
    immagine.paint(&p, posto, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // The caption area runs from just below the picture to the bottom edge, 3 pixels in from each
    // side, and moves with the picture when pressed.
    const QRect righeTesto(QPoint(3, posto.bottom() + 1) + spinta, QPoint(width() - 4, height() - 1) + spinta);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(righeTesto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, testo);
}

void BottoneImmagine::keyPressEvent(QKeyEvent* e)
{
    if (!InvioPremeBottone(this, e))
        QToolButton::keyPressEvent(e);
}

BottoneGrafico::BottoneGrafico(const QString& testo, QWidget* parent) : QPushButton(testo, parent) {}

void BottoneGrafico::ImpostaColore(const QColor& colore)
{
    QPalette p = palette();
    // All three colour groups get the colour, so the face looks the same active, inactive or
    // disabled.
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Button, colore);
    setPalette(p);
}

QColor BottoneGrafico::ColoreFaccia() const
{
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Button);
}

void BottoneGrafico::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QBrush faccia(ColoreFaccia());
    // The bevel is drawn sunken while the button is down or checked, and filled with faccia.
    qDrawWinButton(&p, rect(), opt.palette, isDown() || isChecked(), &faccia);
    QRect r = rect().adjusted(2, 2, -2, -2);
    if (isDown())
        r.translate(1, 1);
    if (isEnabled()) {
        p.drawItemText(r, Qt::AlignCenter, opt.palette, true, opt.text, QPalette::ButtonText);
    } else {
        // Engraved, as classic desktops write a disabled caption: legible on any face colour,
        // where the style's faded text would vanish on a grey face.
        p.setPen(opt.palette.color(QPalette::Active, QPalette::Light));
        // A light copy offset one pixel down and right, with the shadow-coloured text drawn over
        // it in place, gives the engraved look.
        p.drawText(r.translated(1, 1), Qt::AlignCenter, opt.text);
        p.setPen(opt.palette.color(QPalette::Active, QPalette::Shadow));
        p.drawText(r, Qt::AlignCenter, opt.text);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

void BottoneGrafico::keyPressEvent(QKeyEvent* e)
{
    if (!InvioPremeBottone(this, e))
        QPushButton::keyPressEvent(e);
}

CasellaTesto::CasellaTesto(QWidget* parent) : QLineEdit(parent) {}

void CasellaTesto::keyPressEvent(QKeyEvent* e)
{
    // Auto-repeated presses are not recorded, so the set holds only real presses.
    if (!e->isAutoRepeat())
        premuti_.insert(e->key());
    QLineEdit::keyPressEvent(e);
}

void CasellaTesto::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    // The base handler runs first; remove() is false for a key whose press this box never saw, for
    // example one pressed in another control before focus came here, so no signal is sent.
    if (e->isAutoRepeat() || !premuti_.remove(e->key()))
        return;
    emit KeyUp(e->key(), e->modifiers());
}

void CasellaTesto::focusOutEvent(QFocusEvent* e)
{
    // After focus leaves, the releases go to another control; without clearing, a later release
    // here of a key pressed elsewhere would be signalled.
    premuti_.clear();
    QLineEdit::focusOutEvent(e);
}

bool InvioPremeBottone(QAbstractButton* bottone, QKeyEvent* e)
{
    // Only Return or Enter is handled, with no modifier but the keypad one, which keypad Enter
    // carries.
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Auto-repeat is still accepted but does not click again, so holding Enter presses the button
    // once.
    if (!e->isAutoRepeat())
        bottone->click();
    e->accept();
    return true;
}

void Nomina(QWidget* controllo, const QString& nome, int indice)
{
    // For example, Nomina(w, "EtNumero", 3) gives "EtNumero(3)"; any negative index leaves the
    // name as it is.
    controllo->setObjectName(indice < 0 ? nome : QStringLiteral("%1(%2)").arg(nome).arg(indice));
}

void AllargaPerIlTesto(QLabel* etichetta, int larghezzaDesign, int limiteDestro)
{
    // Example: design width 100, x 50, limit 300 gives massima 250; a hint of 180 gives 180, 80
    // gives 100, and 400 gives 250. A limit left of x + 100 keeps massima at the design width.
    const int massima = std::max(larghezzaDesign, limiteDestro - etichetta->x());
    const int voluta = std::clamp(etichetta->sizeHint().width(), larghezzaDesign, massima);
    etichetta->resize(voluta, etichetta->height());
}
