/*
 * Drives a single exercise window, registered with no other window, through the controls of its
 * frame: captions, the avanti button, the two face icons, menu actions and the background colour.
 * Trascina posts real mouse events to the top-level QWindow, so points are first mapped to window
 * coordinates. Two shared checks cover the frame right after loading and after the first wrong
 * move. ApriDalMenu runs instead the whole program from start-up to the menu.
 */
#include "support/banco_esercizio.h"

#include "shell/nomi_finestre.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>

BancoEsercizio::BancoEsercizio(QString nome, bool attende)
    : Ambiente(Finestre::Nessuna), finestra(std::move(nome))
{
    // Copied into the shared module, where the window under test finds it; the default true means
    // completion waits for avanti.
    m.AttendiBottone = attende;
}

QString BancoEsercizio::Testo(const QString& nome)
{
    return C<QLabel>(nome)->text();
}

QToolButton* BancoEsercizio::Avanti()
{
    return C<QToolButton>(QStringLiteral("BottoneAvanti"));
}

bool BancoEsercizio::Felice()
{
    // Both faces must agree: with both icons shown, or both hidden, Felice and Triste are both
    // false.
    return !C(QStringLiteral("ComandoIconaSi"))->isHidden() && C(QStringLiteral("ComandoIconaNo"))->isHidden();
}

bool BancoEsercizio::Triste()
{
    return C(QStringLiteral("ComandoIconaSi"))->isHidden() && !C(QStringLiteral("ComandoIconaNo"))->isHidden();
}

QAction* BancoEsercizio::VoceMenu(const char* nome)
{
    return Esercizio().Finestra()->menuBar()->findChild<QAction*>(QLatin1String(nome));
}

QMainWindow* BancoEsercizio::Principale()
{
    return Esercizio().Finestra();
}

void BancoEsercizio::Trascina(QWidget* bottone, QPoint a)
{
    const QPoint da = Centro(bottone);
    // Presses and moves go to the QWindow, not the widget, so the drag crosses widget boundaries
    // the way a real mouse would.
    QWindow* w = Principale()->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, da);
    // Five even steps toward the target. For example, from (100,100) to (200,150) the moves land
    // on (120,110), (140,120), (160,130), (180,140) and (200,150).
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(w, da + (a - da) * i / 5);
    QTest::mouseRelease(w, Qt::LeftButton, {}, a);
}

QColor BancoEsercizio::Sfondo()
{
    return Esercizio().Area()->palette().color(QPalette::Window);
}

void BancoEsercizio::VerificaCaricata(std::int16_t esatti, std::int16_t errati, QSize area)
{
    QCOMPARE(Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    QCOMPARE(Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    // The counters are compared with the caller's values, while the captions above must read "0"
    // whatever the counters hold.
    QCOMPARE(m.ContaEsatti, esatti);
    QCOMPARE(m.ContaErrati, errati);
    QVERIFY(Triste());
    QVERIFY(!Avanti()->isHidden());
    QVERIFY(!Avanti()->isEnabled());
    // Only the exercise area is compared, not the whole main window.
    QCOMPARE(Esercizio().Area()->size(), area);
}

void BancoEsercizio::VerificaPrimoErrore()
{
    QVERIFY(Triste());
    QCOMPARE(m.ContaErrati, 1);
    QCOMPARE(Testo(QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    // Exactly one sound, so a wrong move must not also trigger a right-answer sound.
    QCOMPARE(suono.Richiesti().size(), std::size_t(1));
    QVERIFY(suono.Richiesti().front().endsWith(QStringLiteral("/no.wav")));
}

void ApriDalMenu(Ambiente& a, const QString& comando, int estrazioni)
{
    a.AlMenu();
    // These draws are queued after the two AlMenu queued, so they feed the window the command
    // opens.
    for (int i = 0; i < estrazioni; ++i)
        a.rnd.Accoda(0.0);
    a.Clic(NomiFinestre::Menu, comando);
    // Lets the menu's unloading and the new window's activation run before the caller checks them.
    Ambiente::Attendi();
}
