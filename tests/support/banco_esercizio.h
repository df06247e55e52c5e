#pragma once

#include "support/ambiente.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>

// One exercise window of the program under test, seen as the learner sees it: its controls
// by name, the faces, "avanti", the menu, and real drags with the mouse.
struct BancoEsercizio : Ambiente {
    explicit BancoEsercizio(QString nome) : Ambiente(Finestre::Nessuna), finestra(std::move(nome)) {}
    QString finestra;

    template <class T = QWidget>
    T* C(const QString& nome) { return Controllo<T>(finestra, nome); }
    QString Testo(const QString& nome) { return C<QLabel>(nome)->text(); }
    QToolButton* Avanti() { return C<QToolButton>(QStringLiteral("BottoneAvanti")); }
    bool Felice() { return !C(QStringLiteral("ComandoIconaSi"))->isHidden() && C(QStringLiteral("ComandoIconaNo"))->isHidden(); }
    bool Triste() { return C(QStringLiteral("ComandoIconaSi"))->isHidden() && !C(QStringLiteral("ComandoIconaNo"))->isHidden(); }
    QMainWindow* Principale() { return Finestra(finestra).Finestra(); }
    QAction* VoceMenu(const char* nome) { return Principale()->menuBar()->findChild<QAction*>(QLatin1String(nome)); }
    QColor Sfondo() { return Finestra(finestra).Area()->palette().color(QPalette::Window); }

    QWindow* W() { return Principale()->windowHandle(); }
    QPoint InFinestra(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    QPoint Centro(QWidget* w) { return InFinestra(w, w->rect().center()); }

    // A real drag: press on the button, move in steps, release at the point (window coordinates).
    void Trascina(QWidget* bottone, QPoint a)
    {
        const QPoint da = Centro(bottone);
        QTest::mousePress(W(), Qt::LeftButton, {}, da);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(W(), da + (a - da) * i / 5);
        QTest::mouseRelease(W(), Qt::LeftButton, {}, a);
    }
};
