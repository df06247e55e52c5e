#pragma once

#include "support/ambiente.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <cstdint>

class QAction;
class QMainWindow;
class QToolButton;

// An exercise window under test, by name, with no other window registered: the frame's
// controls as the learner sees them.
struct BancoEsercizio : Ambiente {
    explicit BancoEsercizio(QString nome, bool attende = true);

    QString finestra;

    Form& Esercizio() { return Finestra(finestra); }
    template <class T = QWidget>
    T* C(const QString& nome) { return Controllo<T>(finestra, nome); }
    QString Testo(const QString& nome);
    QToolButton* Avanti();
    bool Felice();
    bool Triste();
    QAction* VoceMenu(const char* nome);
    QColor Sfondo();
    QMainWindow* Principale();

    // A point of a control in its window's coordinates.
    static QPoint InFinestra(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    static QPoint Centro(QWidget* w) { return InFinestra(w, w->rect().center()); }
    // A real drag: press on the button, move in steps, release at the point (window
    // coordinates).
    void Trascina(QWidget* bottone, QPoint a);

    // The frame as a window leaves it when it loads: both captions "0" while the shared
    // counters keep what they held, the sad face, "avanti" visible and disabled.
    void VerificaCaricata(std::int16_t esatti, std::int16_t errati, QSize area);
    // The first move of the window judged wrong: the sad face, "Errati" at " 1" and the wrong
    // sound alone.
    void VerificaPrimoErrore();
};

// The whole program from start-up to the menu, then the menu's button comando, with every draw
// of the window it opens 0 (estrazioni of them).
void ApriDalMenu(Ambiente& a, const QString& comando, int estrazioni);
