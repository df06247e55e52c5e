#pragma once

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>

class QFrame;

// A button in automatic drag mode, built on plain mouse events (QDrag cannot run headless).
// Press and move beyond the start distance starts a drag; an outline of the button follows the
// pointer and nothing else changes; on release the drop target under the pointer, if any, gets
// its own index and this button. Escape, losing the window or hiding the button cancels.
// A press and release without a drag stays an ordinary click (clicked() is emitted); a drag
// never clicks.
class BottoneTrascinabile : public QPushButton {
    Q_OBJECT
public:
    explicit BottoneTrascinabile(QWidget* genitore = nullptr);
    ~BottoneTrascinabile() override;

    bool StaTrascinando() const { return stato_ == Stato::Trascina; }
    // The outline while a drag is on, else null.
    QWidget* Sagoma() const { return sagoma_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    enum class Stato { Fermo, Premuto, Trascina, Annullato };

    void IniziaTrascinamento();
    void SpostaSagoma(QPoint inFinestra);
    void Annulla();
    void Termina();
    QWidget* ControlloSotto(QPoint inFinestra);

    Stato stato_ = Stato::Fermo;
    QPoint premutoInFinestra_;
    QPoint presa_; // where the button was grabbed, in its own coordinates
    QPointer<QFrame> sagoma_;
};

// A label that accepts dropped buttons; it knows its index in its control array.
class EtichettaBersaglio : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaBersaglio(int indice, QWidget* genitore = nullptr);

    int Indice() const { return indice_; }
    // Raises Rilasciato; the drag layer calls it as its last act, so the handler may hide or
    // delete the source, or this label.
    void Ricevi(BottoneTrascinabile* sorgente);

signals:
    void Rilasciato(int indice, BottoneTrascinabile* sorgente);

private:
    int indice_;
};
