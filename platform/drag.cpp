/*
 * Runs a button drag on plain mouse events as a state machine. A left press gives Premuto, moving
 * past the start distance gives Trascina, and a cancel gives Annullato until the release. While
 * dragging, an outline child of the window follows the pointer, and an application-wide event
 * filter watches for Escape, deactivation and buttonless moves. On release, the widgets under the
 * pointer are walked upward to find an EtichettaBersaglio, which is told last, through Ricevi.
 */
#include "platform/drag.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The outline of the dragged button: a dotted grey rectangle that never takes the mouse.
class Contorno final : public QFrame {
public:
    explicit Contorno(QWidget* genitore) : QFrame(genitore)
    {
        setObjectName(QStringLiteral("SagomaTrascinamento"));
        // Mouse-transparent, so the outline is never the widget found under the pointer when the
        // button is dropped.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen penna(Qt::darkGray, 2, Qt::DotLine);
        p.setPen(penna);
        p.setBrush(Qt::NoBrush);
        // Inset by one pixel so the two-pixel pen stays inside the frame.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

BottoneTrascinabile::BottoneTrascinabile(QWidget* genitore) : QPushButton(genitore) {}

BottoneTrascinabile::~BottoneTrascinabile()
{
    qApp->removeEventFilter(this);
    // sagoma_ is null when no drag is on, and deleting null does nothing; otherwise the outline, a
    // child of the window, would outlive the button.
    delete sagoma_.data();
}

void BottoneTrascinabile::mousePressEvent(QMouseEvent* e)
{
    // Presses during a drag are swallowed, so the base class never sees them.
    if (stato_ == Stato::Trascina) {
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton) {
        stato_ = Stato::Premuto;
        presa_ = e->position().toPoint();
        // Window coordinates, matching those used for the later moves.
        premutoInFinestra_ = mapTo(window(), presa_);
    }
    QPushButton::mousePressEvent(e);
}

void BottoneTrascinabile::mouseMoveEvent(QMouseEvent* e)
{
    const bool sinistro = e->buttons() & Qt::LeftButton;
    const QPoint inFinestra = mapTo(window(), e->position().toPoint());
    switch (stato_) {
    case Stato::Fermo:
        break;
    case Stato::Premuto:
        if (!sinistro) {
            stato_ = Stato::Fermo;
            break;
        }
        // Manhattan distance: a move of (3,2) counts as 5 and is compared with the platform's
        // start distance.
        if ((inFinestra - premutoInFinestra_).manhattanLength() < QApplication::startDragDistance())
            break;
        IniziaTrascinamento();
        SpostaSagoma(inFinestra);
        e->accept();
        return;
    case Stato::Trascina:
        if (!sinistro)
            Annulla(); // the release went elsewhere: the grab is lost
        else
            SpostaSagoma(inFinestra);
        e->accept();
        return;
    // After a cancel, the remaining moves of the press are swallowed until the release.
    case Stato::Annullato:
        e->accept();
        return;
    }
    QPushButton::mouseMoveEvent(e);
}

void BottoneTrascinabile::mouseReleaseEvent(QMouseEvent* e)
{
    // Releases of other buttons end nothing; during a drag they are swallowed.
    if (e->button() != Qt::LeftButton) {
        if (stato_ == Stato::Trascina)
            e->accept();
        else
            QPushButton::mouseReleaseEvent(e);
        return;
    }
    const Stato era = stato_;
    // No drag happened, so the base class completes an ordinary click.
    if (era == Stato::Fermo || era == Stato::Premuto) {
        stato_ = Stato::Fermo;
        QPushButton::mouseReleaseEvent(e);
        return;
    }

    QPointer<EtichettaBersaglio> bersaglio;
    if (era == Stato::Trascina) {
        // The outline is removed before the lookup. A release after a cancel skips the lookup and
        // finds no target.
        Termina();
        for (QWidget* w = ControlloSotto(mapTo(window(), e->position().toPoint()));
             w && w != window(); w = w->parentWidget()) {
            if (auto* b = qobject_cast<EtichettaBersaglio*>(w)) {
                bersaglio = b;
                break;
            }
        }
    }
    stato_ = Stato::Fermo;
    // The button is no longer down, so the base class ends the press without a click.
    QPushButton::mouseReleaseEvent(e);
    e->accept();
    // Last: the handler may hide or delete this button.
    if (bersaglio)
        bersaglio->Ricevi(this);
}

void BottoneTrascinabile::hideEvent(QHideEvent* e)
{
    Annulla();
    QPushButton::hideEvent(e);
}

void BottoneTrascinabile::changeEvent(QEvent* e)
{
    // A disabled button gets no release, so a drag must not outlive it.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        Annulla();
    QPushButton::changeEvent(e);
}

bool BottoneTrascinabile::eventFilter(QObject* oggetto, QEvent* e)
{
    if (stato_ == Stato::Trascina) {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                Annulla();
                return true;
            }
            break;
        case QEvent::WindowDeactivate:
            if (oggetto == window())
                Annulla();
            break;
        case QEvent::MouseMove:
            // Moves without buttons reach a button only through the filters.
            if (oggetto == this && !(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton))
                Annulla();
            break;
        default:
            break;
        }
    }
    return QPushButton::eventFilter(oggetto, e);
}

void BottoneTrascinabile::IniziaTrascinamento()
{
    stato_ = Stato::Trascina;
    // Lifting the button here is what keeps the final release from emitting clicked().
    setDown(false);
    auto* sagoma = new Contorno(window());
    sagoma->resize(size());
    sagoma_ = sagoma;
    sagoma_->raise();
    sagoma_->show();
    // Installed application-wide, so keys and deactivation reach the filter wherever focus is;
    // Termina removes it.
    qApp->installEventFilter(this);
}

void BottoneTrascinabile::SpostaSagoma(QPoint inFinestra)
{
    if (sagoma_)
        sagoma_->move(inFinestra - presa_);
}

void BottoneTrascinabile::Annulla()
{
    if (stato_ == Stato::Trascina) {
        Termina();
        stato_ = Stato::Annullato; // the rest of this press changes nothing
    } else if (stato_ == Stato::Premuto) {
        stato_ = Stato::Fermo;
    }
}

void BottoneTrascinabile::Termina()
{
    // Shared by drops and cancels; Annulla then overwrites the state with Annullato.
    stato_ = Stato::Fermo;
    qApp->removeEventFilter(this);
    delete sagoma_.data();
}

QWidget* BottoneTrascinabile::ControlloSotto(QPoint inFinestra)
{
    // childAt passes over mouse-transparent widgets: so the source is looked through too.
    const bool trasparente = testAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* sotto = window()->childAt(inFinestra);
    setAttribute(Qt::WA_TransparentForMouseEvents, trasparente);
    return sotto;
}

EtichettaBersaglio::EtichettaBersaglio(int indice, QWidget* genitore)
    : QLabel(genitore), indice_(indice)
{
}

void EtichettaBersaglio::Ricevi(BottoneTrascinabile* sorgente)
{
    emit Rilasciato(indice_, sorgente);
}
