#include "platform/forms.h"

#include "platform/design.h"
#include "platform/titolo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

Form::Form(RegistroForm& registro, QString nome) : registro_(registro), nome_(std::move(nome)) {}

Form::~Form()
{
    delete finestra_.data();
}

QMainWindow* Form::Finestra() const
{
    return finestra_.data();
}

void Form::Carica()
{
    auto* finestra = new FinestraForm(*this);
    finestra->setObjectName(nome_);
    finestra->setWindowTitle(QString());
    auto* area = new QWidget(finestra);
    area->setObjectName(QStringLiteral("AreaClient"));
    const QSize twips = DimensioniTwips();
    area->setFixedSize(Pixel(twips.width()), Pixel(twips.height()));
    area->setAutoFillBackground(true);
    finestra->setCentralWidget(area);
    finestra_ = finestra;
    area_ = area;
    CreaControlli(area);
    finestra->layout()->setSizeConstraint(QLayout::SetFixedSize);
    finestra->adjustSize();
    if (const auto posto = PosizioneTwips()) {
        finestra->move(Pixel(posto->x()), Pixel(posto->y()));
    } else if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect r = finestra->frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        finestra->move(r.topLeft());
    }
    Form_Load();
}

void Form::Show()
{
    if (!Caricata())
        Carica();
    // Form_Load may have closed the window again.
    if (!Caricata())
        return;
    finestra_->winId();
    if (finestra_->windowTitle().isEmpty())
        MostraTitoloVuoto(finestra_);
    finestra_->show();
    finestra_->raise();
    // Without a window manager nobody else activates a newly shown window.
    finestra_->activateWindow();
    registro_.Attivata(this);
}

void Form::Unload()
{
    if (!Caricata())
        return;
    RimuoviControlli();
    registro_.DopoChiusura(this);
}

void Form::RimuoviControlli()
{
    registro_.Chiusa(this);
    FinestraForm* finestra = finestra_.data();
    finestra_ = nullptr;
    area_ = nullptr;
    finestra->hide();
    // The handler that closed the window may still be running on its controls.
    finestra->deleteLater();
}

QMenuBar* Form::BarraMenu()
{
    if (!finestra_)
        return nullptr;
    QMenuBar* barra = finestra_->menuBar();
    // A global menu would take the bar out of the window, and the items' widths with it.
    barra->setNativeMenuBar(false);
    return barra;
}

void Form::ImpostaColoreSfondo(const QColor& colore)
{
    if (area_)
        ImpostaSfondo(area_, colore);
}

QColor Form::ColoreSfondo() const
{
    return area_ ? area_->palette().color(QPalette::Window) : QColor();
}

RegistroForm::RegistroForm() : AlTermine([] { QCoreApplication::quit(); }) {}

RegistroForm::~RegistroForm()
{
    // Windows closed during the run may still wait for their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms_.clear();
}

Form& RegistroForm::Aggiungi(std::unique_ptr<Form> form)
{
    for (auto& f : forms_)
        if (f->Nome() == form->Nome()) {
            std::erase(recenti_, f.get());
            if (attiva_ == f.get())
                attiva_ = nullptr;
            f = std::move(form);
            return *f;
        }
    forms_.push_back(std::move(form));
    return *forms_.back();
}

Form* RegistroForm::Trova(const QString& nome) const
{
    for (const auto& f : forms_)
        if (f->Nome() == nome)
            return f.get();
    return nullptr;
}

void RegistroForm::Mostra(const QString& nome)
{
    if (Form* f = Trova(nome))
        f->Show();
}

void RegistroForm::Chiudi(const QString& nome)
{
    if (Form* f = Trova(nome))
        f->Unload();
}

bool RegistroForm::QualcunaCaricata() const
{
    for (const auto& f : forms_)
        if (f->Caricata())
            return true;
    return false;
}

void RegistroForm::TerminaProgramma()
{
    for (const auto& f : forms_)
        if (f->Caricata())
            f->RimuoviControlli();
    if (AlTermine)
        AlTermine();
}

void RegistroForm::Attivata(Form* form)
{
    if (!form->Caricata())
        return;
    std::erase(recenti_, form);
    recenti_.push_back(form);
    if (attiva_ == form)
        return;
    attiva_ = form;
    form->Form_Activate();
}

void RegistroForm::Chiusa(Form* form)
{
    std::erase(recenti_, form);
    if (attiva_ != form)
        return;
    attiva_ = nullptr;
    // After the closing handler has ended, unless it has activated another window itself.
    QMetaObject::invokeMethod(this, &RegistroForm::RestituisciAttivazione, Qt::QueuedConnection);
}

void RegistroForm::RestituisciAttivazione()
{
    if (attiva_ || recenti_.empty())
        return;
    // Without a window manager nothing else would activate it, and the keys would go nowhere.
    recenti_.back()->Show();
}

void RegistroForm::DopoChiusura(Form*)
{
    if (!QualcunaCaricata() && AlTermine)
        AlTermine();
}

namespace {
bool Input(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// A closed window's controls live until their deferred deletion, and input already queued
// for them (clicks made while the program was busy) would still run their handlers.
class BarrieraInput final : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!Input(e->type()) || !o->isWidgetType())
            return false;
        const auto* finestra = qobject_cast<const FinestraForm*>(static_cast<QWidget*>(o)->window());
        return finestra && finestra->Chiusa();
    }
};
} // namespace

FinestraForm::FinestraForm(Form& form) : form_(&form)
{
    static BarrieraInput* const barriera = [] {
        auto* b = new BarrieraInput;
        b->setParent(qApp);
        qApp->installEventFilter(b);
        return b;
    }();
    Q_UNUSED(barriera);
}

bool FinestraForm::Chiusa() const
{
    return !form_ || form_->finestra_ != this;
}

bool FinestraForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange && windowTitle().isEmpty() && testAttribute(Qt::WA_WState_Created))
        MostraTitoloVuoto(this);
    // Message boxes, menus and other programs coming and going leave the registry's active
    // form as it was, so their return activates nothing.
    if (e->type() == QEvent::WindowActivate && !Chiusa())
        form_->registro_.Attivata(form_);
    return QMainWindow::event(e);
}

void FinestraForm::closeEvent(QCloseEvent* e)
{
    // Closing by the frame runs none of the window's handlers.
    e->ignore();
    if (!Chiusa())
        form_->Unload();
}
