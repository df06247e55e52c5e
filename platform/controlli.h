#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QRadioButton>
#include <QToolButton>

// A command button whose caption breaks at blanks into centred lines within the button.
class BottoneACapo : public QPushButton {
    Q_OBJECT
public:
    explicit BottoneACapo(const QString& testo, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// An option button whose caption wraps within the button, beside its indicator.
class OpzioneACapo : public QRadioButton {
    Q_OBJECT
public:
    explicit OpzioneACapo(const QString& testo, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};

// A graphical button: its picture above its caption (or the picture alone).
class BottoneImmagine : public QToolButton {
    Q_OBJECT
public:
    BottoneImmagine(const QIcon& immagine, const QString& testo, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A caption wider than the button breaks at its blanks, as on a graphical button of the
    // desktop, instead of being cut short with an ellipsis.
    void paintEvent(QPaintEvent* e) override;
};

// A graphical command button: its face is painted flat in its own background colour, which
// stays the same whether the button is enabled or not (styles would fade or ignore it).
class BottoneGrafico : public QPushButton {
    Q_OBJECT
public:
    explicit BottoneGrafico(const QString& testo, QWidget* parent = nullptr);

    // The face colour, for every state of the button.
    void ImpostaColore(const QColor& colore);
    QColor ColoreFaccia() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A single-line text box that reports each released key once per press: the releases of
// key auto-repeat, and releases whose press went to another control, are not reported.
class CasellaTesto : public QLineEdit {
    Q_OBJECT
public:
    explicit CasellaTesto(QWidget* parent = nullptr);

signals:
    void KeyUp(int tasto, Qt::KeyboardModifiers maiuscole);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QSet<int> premuti_;
};

// Enter on a focused button presses it, as desktop users expect; true when it did.
bool InvioPremeBottone(QAbstractButton* bottone, QKeyEvent* e);

// Widens a label to the right just enough for its text, up to the right edge given; a text
// that fits keeps the design width.
void AllargaPerIlTesto(QLabel* etichetta, int larghezzaDesign, int limiteDestro);

// Gives a control its name as the design names it; arrays carry the index: "EtNumero(3)".
void Nomina(QWidget* controllo, const QString& nome, int indice = -1);
