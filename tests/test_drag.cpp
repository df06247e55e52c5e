/*
 * Checks drag-and-drop from BottoneTrascinabile sources onto EtichettaBersaglio targets by sending
 * mouse and key events through one shown test window. Banco builds that window and records each
 * Rilasciato signal in rilasci. It then runs the optional dopo hook, so a test can act from inside
 * the drop handler. Each test presses, moves and releases, then checks the recorded drops, the
 * clicked signal, the drag outline (found by object name) and the source's geometry. Several tests
 * drag a second time to show the drag state was reset.
 */
#include "platform/drag.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One Rilasciato signal as received: the target's index and the button that was dropped on it.
struct Rilascio {
    int indice;
    BottoneTrascinabile* sorgente;
};

// A window with two draggable buttons, two targets (one with a child inside it), a plain
// label and some bare background.
struct Banco {
    // The window is the parent of every widget below, so all of them go away with the Banco.
    QWidget finestra;
    BottoneTrascinabile* bottone;
    BottoneTrascinabile* altro;
    EtichettaBersaglio* tre;
    EtichettaBersaglio* sette;
    QWidget* dentroSette;
    QLabel* semplice;
    // Drops in the order they arrived; tests clear it before a second drag so counts start from
    // zero.
    std::vector<Rilascio> rilasci;
    // Runs after the drop is recorded, still inside the signal handler; it is empty unless a test
    // sets it.
    std::function<void(int, BottoneTrascinabile*)> dopo;

    Banco()
    {
        // Layout in window coordinates: bottone spans (20,200)-(69,239), with centre (44,219). tre
        // spans (20,20)-(79,119) and sette spans (200,20)-(259,119). dentroSette lies at
        // (210,30)-(229,49) inside sette.
        finestra.resize(400, 300);
        bottone = new BottoneTrascinabile(&finestra);
        bottone->setText(QStringLiteral(" 7"));
        bottone->setGeometry(20, 200, 50, 40);
        altro = new BottoneTrascinabile(&finestra);
        altro->setText(QStringLiteral(" 4"));
        altro->setGeometry(100, 200, 50, 40);
        tre = new EtichettaBersaglio(3, &finestra);
        tre->setGeometry(20, 20, 60, 100);
        sette = new EtichettaBersaglio(7, &finestra);
        sette->setGeometry(200, 20, 60, 100);
        dentroSette = new QWidget(sette);
        dentroSette->setGeometry(10, 10, 20, 20);
        semplice = new QLabel(QStringLiteral("m"), &finestra);
        semplice->setGeometry(300, 200, 60, 40);
        // Both targets share one handler; the window is the context object, so the connection ends
        // when the window is destroyed.
        for (auto* e : {tre, sette})
            QObject::connect(e, &EtichettaBersaglio::Rilasciato, &finestra,
                             [this](int i, BottoneTrascinabile* s) {
                                 rilasci.push_back({i, s});
                                 if (dopo)
                                     dopo(i, s);
                             });
        // The window must be exposed before events sent to its QWindow reach any widget.
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    }

    // Events go to the QWindow, so every point the tests pass is in finestra's own coordinates.
    QWindow* W() { return finestra.windowHandle(); }
    // Returns null when no outline exists; the tests read null as "no outline shown".
    QWidget* SagomaVisibile() { return finestra.findChild<QWidget*>("SagomaTrascinamento"); }

    void Premi(QPoint p) { QTest::mousePress(W(), Qt::LeftButton, {}, p); }
    void Muovi(QPoint p) { QTest::mouseMove(W(), p); }
    void Lascia(QPoint p) { QTest::mouseRelease(W(), Qt::LeftButton, {}, p); }

    // Press at da, move there in several steps, release: real events through the window.
    void Trascina(QPoint da, QPoint a, int passi = 5)
    {
        // Example: from (44,219) to tre's centre (49,69) in 5 steps, the first move is (44,219) +
        // (5,-150)/5 = (45,189). The last step lands exactly on the target point.
        Premi(da);
        for (int i = 1; i <= passi; ++i)
            Muovi(da + (a - da) * i / passi);
        Lascia(a);
    }
};

// Geometry is in parent coordinates, which match window coordinates only for direct children of
// finestra.
QPoint Centro(QWidget* w)
{
    return w->geometry().center();
}

} // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    void rilascioSulBersaglio_data();
    void rilascioSulBersaglio();
    void rilascioAltrove_data();
    void rilascioAltrove();
    void clicSenzaTrascinamento_data();
    void clicSenzaTrascinamento();
    void sagomaSegueIlPuntatore();
    void sorgenteNascostaOEliminataNelGestore_data();
    void sorgenteNascostaOEliminataNelGestore();
    void annullamento_data();
    void annullamento();
    void sorgenteSopraUnBersaglio();
    void eventiInviatiAlBottone();
};

void TestDrag::rilascioSulBersaglio_data()
{
    // The other columns are the release point in window coordinates and the target index expected
    // in the drop.
    QTest::addColumn<int>("quale"); // 0 the first button, 1 the other
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<int>("indice");
    QTest::newRow("centre of 3") << 0 << QPoint(50, 70) << 3;
    // (21,21) is one pixel inside tre's top-left corner, and (259,119) is sette's last pixel.
    QTest::newRow("corner of 3") << 0 << QPoint(21, 21) << 3;
    QTest::newRow("bottom edge of 7") << 0 << QPoint(259, 119) << 7;
    // (215,35) falls on dentroSette, so the drop must still reach sette through its child.
    QTest::newRow("child inside 7") << 0 << QPoint(215, 35) << 7;
    QTest::newRow("other button on 3") << 1 << QPoint(60, 60) << 3;
}

void TestDrag::rilascioSulBersaglio()
{
    QFETCH(int, quale);
    QFETCH(QPoint, punto);
    QFETCH(int, indice);
    Banco b;
    BottoneTrascinabile* sorgente = quale == 0 ? b.bottone : b.altro;
    // Counts clicked, so the test can show that a finished drag is not reported as a click.
    QSignalSpy clic(sorgente, &QPushButton::clicked);

    b.Trascina(Centro(sorgente), punto);

    // Exactly one drop, naming the right index and source, and the button is not left pressed.
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, indice);
    QCOMPARE(b.rilasci[0].sorgente, sorgente);
    QCOMPARE(clic.count(), 0);
    QVERIFY(!sorgente->isDown());

    // The layer is ready for the next drag, and passing over a target drops nothing.
    b.rilasci.clear();
    // The press is held while passing over both targets: nothing may drop until the release at
    // 288.
    b.Premi(Centro(b.altro));
    b.Muovi(Centro(b.altro) + QPoint(0, -30));
    b.Muovi(Centro(b.tre));
    b.Muovi(Centro(b.sette));
    QVERIFY(b.rilasci.empty());
    b.Lascia(Centro(b.sette));
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 7);
    QCOMPARE(b.rilasci[0].sorgente, b.altro);
}

void TestDrag::rilascioAltrove_data()
{
    QTest::addColumn<QPoint>("punto");
    // (330,220) is inside semplice and (125,220) inside altro. (150,150) touches no widget, and
    // (140,70) lies between tre's right edge (79) and sette's left edge (200).
    QTest::newRow("plain label") << QPoint(330, 220);
    QTest::newRow("another draggable button") << QPoint(125, 220);
    QTest::newRow("window background") << QPoint(150, 150);
    QTest::newRow("between the targets") << QPoint(140, 70);
    // Out and back: the source itself is never the target.
    QTest::newRow("own place") << QPoint(45, 220);
}

void TestDrag::rilascioAltrove()
{
    QFETCH(QPoint, punto);
    Banco b;
    QSignalSpy clic(b.bottone, &QPushButton::clicked);
    const QPoint da = Centro(b.bottone);

    b.Premi(da);
    // The early moves leave the button by a clear distance, so the drag has started before the
    // pointer comes to punto.
    b.Muovi(da + QPoint(0, -20));
    b.Muovi(da + QPoint(30, -40));
    b.Muovi(punto + QPoint(5, 5));
    b.Muovi(punto);
    b.Lascia(punto);

    // A drop away from any target records nothing, fires no click, removes the outline and leaves
    // the button visible and in place.
    QVERIFY(b.rilasci.empty());
    QCOMPARE(clic.count(), 0);
    QVERIFY(!b.SagomaVisibile());
    QVERIFY(b.bottone->isVisible());
    QCOMPARE(b.bottone->geometry(), QRect(20, 200, 50, 40));
}

void TestDrag::clicSenzaTrascinamento_data()
{
    QTest::addColumn<QPoint>("spostamento");
    QTest::newRow("no move") << QPoint(0, 0);
    // A one-pixel move is expected not to start a drag, so the release still counts as a click.
    QTest::newRow("a tremor below the start distance") << QPoint(1, 1);
}

void TestDrag::clicSenzaTrascinamento()
{
    QFETCH(QPoint, spostamento);
    Banco b;
    QSignalSpy clic(b.bottone, &QPushButton::clicked);
    const QPoint da = Centro(b.bottone);

    b.Premi(da);
    if (!spostamento.isNull())
        b.Muovi(da + spostamento);
    // Checked before the release: no outline and no drag state exist while the move stays below
    // the start distance.
    QVERIFY(!b.SagomaVisibile());
    QVERIFY(!b.bottone->StaTrascinando());
    b.Lascia(da + spostamento);

    QVERIFY(b.rilasci.empty());
    QCOMPARE(clic.count(), 1);
}

void TestDrag::sagomaSegueIlPuntatore()
{
    Banco b;
    // The grab point (12,30) lies inside the 50x40 button, so the press lands at (32,230).
    const QPoint presa(12, 30); // grabbed left of centre, low
    const QPoint da = b.bottone->geometry().topLeft() + presa;

    b.Premi(da);
    QVERIFY(!b.SagomaVisibile());
    // After each move the outline's top-left is the pointer minus the grab offset; for example,
    // (40,180) gives (28,150) at size 50x40.
    for (const QPoint p : {QPoint(40, 180), QPoint(90, 150), QPoint(160, 90), QPoint(230, 60)}) {
        b.Muovi(p);
        QWidget* sagoma = b.SagomaVisibile();
        QVERIFY(sagoma);
        QCOMPARE(sagoma, b.bottone->Sagoma());
        QCOMPARE(sagoma->parentWidget(), &b.finestra);
        QVERIFY(sagoma->isVisible());
        // Mouse events pass through the outline, so the widget under it is still the one
        // hit-tested.
        QVERIFY(sagoma->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(sagoma->geometry(), QRect(p - presa, b.bottone->size()));
        // Nothing else moves or changes while dragging.
        QCOMPARE(b.bottone->geometry(), QRect(20, 200, 50, 40));
        QVERIFY(!b.bottone->isDown());
        QVERIFY(b.rilasci.empty());
    }
    // The outline is on top of the target, yet the target takes the drop.
    b.Lascia(QPoint(230, 60));
    QVERIFY(!b.SagomaVisibile());
    QVERIFY(!b.bottone->Sagoma());
    QVERIFY(!b.bottone->StaTrascinando());
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 7);
}

void TestDrag::sorgenteNascostaOEliminataNelGestore_data()
{
    QTest::addColumn<int>("azione"); // 0 hide, 1 delete now, 2 delete later
    QTest::newRow("hidden") << 0;
    QTest::newRow("deleted") << 1;
    QTest::newRow("deleted later") << 2;
}

void TestDrag::sorgenteNascostaOEliminataNelGestore()
{
    QFETCH(int, azione);
    Banco b;
    // QPointer becomes null if the button is deleted, which lets the test check cases 1 and 2.
    QPointer<BottoneTrascinabile> sorgente = b.bottone;
    // Runs from inside the Rilasciato handler, so the drag code must cope with its source being
    // hidden or deleted before the drop returns.
    b.dopo = [azione](int, BottoneTrascinabile* s) {
        if (azione == 0)
            s->hide();
        else if (azione == 1)
            delete s;
        else
            s->deleteLater();
    };

    b.Trascina(Centro(b.bottone), Centro(b.tre));
    // Flushes deleteLater, so that in case 2 the button is gone before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 3);
    QVERIFY(!b.SagomaVisibile());
    if (azione == 0)
        QVERIFY(sorgente && !sorgente->isVisible());
    else
        QVERIFY(!sorgente);

    // A hidden source takes no more drags; the other button still works.
    b.dopo = nullptr;
    b.rilasci.clear();
    b.Trascina(Centro(b.altro), Centro(b.sette));
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].sorgente, b.altro);
}

void TestDrag::annullamento_data()
{
    QTest::addColumn<int>("modo"); // 0 Escape, 1 the window deactivated, 2 button disabled, 3 hidden
    QTest::newRow("Escape") << 0;
    QTest::newRow("another window activated") << 1;
    QTest::newRow("button disabled") << 2;
    QTest::newRow("button hidden") << 3;
}

void TestDrag::annullamento()
{
    QFETCH(int, modo);
    Banco b;
    QSignalSpy clic(b.bottone, &QPushButton::clicked);
    const QPoint da = Centro(b.bottone);
    std::unique_ptr<QWidget> altraFinestra;

    // The drag is started and its outline is shown near tre before it is cancelled.
    b.Premi(da);
    b.Muovi(da + QPoint(0, -30));
    b.Muovi(Centro(b.tre) + QPoint(0, 20));
    QVERIFY(b.SagomaVisibile());

    switch (modo) {
    case 0:
        QTest::keyClick(&b.finestra, Qt::Key_Escape);
        break;
    case 1:
        // A second top-level window takes activation; the wait makes sure finestra has really lost
        // it before checking.
        altraFinestra = std::make_unique<QWidget>();
        altraFinestra->resize(100, 100);
        altraFinestra->show();
        altraFinestra->activateWindow();
        QTRY_VERIFY(!b.finestra.isActiveWindow());
        break;
    case 2:
        b.bottone->setEnabled(false);
        break;
    case 3:
        b.bottone->hide();
        break;
    }
    // The cancellation alone ends the drag, before any release.
    QVERIFY(!b.SagomaVisibile());
    QVERIFY(!b.bottone->StaTrascinando());

    // The rest of the press does nothing, even back over the button.
    b.Muovi(Centro(b.tre));
    b.Muovi(da);
    QVERIFY(!b.SagomaVisibile());
    // For a disabled or hidden button the release falls on tre, showing nothing drops. Otherwise
    // it falls back on the button, showing no click fires.
    b.Lascia(modo >= 2 ? Centro(b.tre) : da);
    QVERIFY(b.rilasci.empty());
    QCOMPARE(clic.count(), 0);

    // The next press starts afresh.
    if (modo == 1)
        b.finestra.activateWindow();
    // Enabling and showing again does nothing in modes 0 and 1. The wait restores activation, so
    // the next press starts a fresh drag.
    b.bottone->setEnabled(true);
    b.bottone->show();
    QTRY_VERIFY(b.finestra.isActiveWindow());
    b.Trascina(da, Centro(b.tre));
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 3);
}

// The source is looked through: a button lying on a target, dropped back on its own place,
// drops on that target.
void TestDrag::sorgenteSopraUnBersaglio()
{
    Banco b;
    // altro now sits inside sette, (210,60)-(249,89), and is raised above it; its centre is
    // (229,74).
    b.altro->setGeometry(210, 60, 40, 30);
    b.altro->raise();
    const QPoint da = Centro(b.altro);
    b.Premi(da);
    b.Muovi(da + QPoint(30, 40));
    b.Muovi(da + QPoint(2, 2));
    b.Lascia(da);
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 7);
    QCOMPARE(b.rilasci[0].sorgente, b.altro);
    // The button's own attribute is left unchanged by the drag, so looking through the source does
    // not rely on it.
    QVERIFY(!b.altro->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The same drag with events sent straight to the button, as QTest's widget overloads do.
void TestDrag::eventiInviatiAlBottone()
{
    Banco b;
    // Both points are in the button's coordinates; meta is tre's centre mapped from the window.
    const QPoint da = b.bottone->rect().center();
    const QPoint meta = b.bottone->mapFrom(&b.finestra, Centro(b.tre));
    QTest::mousePress(b.bottone, Qt::LeftButton, {}, da);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(b.bottone, da + (meta - da) * i / 4);
    QVERIFY(b.SagomaVisibile());
    QTest::mouseRelease(b.bottone, Qt::LeftButton, {}, meta);
    QCOMPARE(b.rilasci.size(), size_t(1));
    QCOMPARE(b.rilasci[0].indice, 3);
    QVERIFY(!b.SagomaVisibile());
}

QTEST_MAIN(TestDrag)
#include "test_drag.moc"
