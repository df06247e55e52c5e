/*
 * Drives the four symbol matching windows through Qt Test, with a menu window alongside them, to
 * check how they are laid out, which question each draw picks and how presses, "avanti", "Azzera
 * conteggio" and "Esci" change counts, colours and enabled states. Banco builds the forms and
 * holds the queue of scripted draws; each test queues exactly the draws the window should take and
 * ends by checking that none is left over. Clicks go through the window as real mouse events.
 * Wrong presses and presses while waiting take no draw, which is why many tests queue nothing
 * before them.
 */
#include "exercises/symbol_matching/domanda_simboli.h"
#include "exercises/symbol_matching/form_simboli.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "shell/colori.h"
#include "shell/form_menu.h"
#include "shell/nomi_finestre.h"
#include "support/banco_esercizio.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>

namespace {

// The face a right answer turns its button while the window waits for "avanti".
const QColor Rosso(255, 0, 0);
// The face of a design's grey button, and of every button after "avanti".
const QColor Grigio(192, 192, 192);
// The face every button has by design apart from the design's grey one.
QColor ColoreBottone() { return Colore(0x8000000F); }

// The menu and the four symbol matching windows.
struct Banco : BancoEsercizio {
    // attende chooses whether a right answer waits for "avanti" (true) or moves straight to the
    // next question (false), as the attesa and automatico tests show.
    explicit Banco(const QString& nome, bool attende = true) : BancoEsercizio(nome, attende)
    {
        // The menu is added first so Esci can bring it back and the tests can check that it is
        // loaded.
        forms.Aggiungi(std::make_unique<FormMenu>(m));
        for (const DisegnoSimboli& d : DisegniSimboli)
            forms.Aggiungi(std::make_unique<FormSimboli>(m, d));
    }

    // Valid only when finestra names one of the four symbol windows; the cast assumes that.
    FormSimboli& F() { return static_cast<FormSimboli&>(Finestra(finestra)); }
    int N() { return static_cast<int>(F().ComandoNumero.size()); }
    // Can differ from N(): N() counts buttons, this counts the names the draws choose from, and
    // Apri and Avanti use this as the range of the draw.
    int NumeroUnita() { return static_cast<int>(NomiDomande(Disegno().tipo).size()); }
    const DisegnoSimboli& Disegno()
    {
        for (const DisegnoSimboli& d : DisegniSimboli)
            if (finestra == QLatin1String(d.finestra))
                return d;
        // Stops the whole test run, not just the current test, if the name matches no design.
        qFatal("no design for %s", qPrintable(finestra));
    }

    // Opens the window; its first question comes from the draw Int(r x N) = k.
    void Apri(int k, int colore = 0)
    {
        // Draws are taken in queue order: the background colour first (out of 18), then the
        // question.
        rnd.AccodaIntero(colore, 18);
        rnd.AccodaIntero(k, NumeroUnita());
        F().Show();
        QVERIFY(QTest::qWaitForWindowExposed(F().Finestra()));
    }

    // Found by object name; gives null past the last button, which caricamento relies on to prove
    // no extra button exists.
    BottoneGrafico* B(int i) { return C<BottoneGrafico>(QStringLiteral("ComandoNumero(%1)").arg(i)); }
    QString Nome() { return Testo(QStringLiteral("EtNumero")); }

    // A real click of the mouse on the window, in the middle of the control.
    void ClicSu(QWidget* w)
    {
        // A mouse event on the window handle, at the control's centre mapped into window
        // coordinates, rather than a direct call on the button, so a disabled button ignores it as
        // it would for a user.
        QTest::mouseClick(F().Finestra()->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(w->window(), w->rect().center()));
    }
    void Premi(int i) { ClicSu(B(i)); }
    // The right press: its sound is one draw.
    void PremiGiusto(int suono = 0)
    {
        // The sound draw s picks si(s+1).wav: PremiGiusto(1) must ask for si2.wav and
        // PremiGiusto(2) for si3.wav.
        rnd.AccodaIntero(suono, 4);
        Premi(F().Domanda);
    }
    // "avanti", with the draws of the next question.
    using BancoEsercizio::Avanti;
    // With attende false the button is hidden, so this overload only makes sense for waiting
    // windows.
    void Avanti(int k, int colore = 0)
    {
        rnd.AccodaIntero(colore, 18);
        rnd.AccodaIntero(k, NumeroUnita());
        ClicSu(Avanti());
    }
    // "Esci" answered Yes: the menu shows (one draw for its colour) and the window closes.
    void Esci()
    {
        // Both are queued before the menu action fires, because the exit runs the dialog and the
        // menu's colour draw at once.
        dialoghi.Accoda(Risposta::Si);
        rnd.AccodaIntero(0, 18);
        VoceMenu("mnuesci")->trigger();
        Ambiente::Attendi();
        QVERIFY(!F().Caricata());
    }

    // The colours of the faces, as each button has them for its present state.
    QList<QColor> Colori()
    {
        // Read from each button's own state, unlike Faccia, which reads the pixels drawn on
        // screen.
        QList<QColor> c;
        for (int i = 0; i < N(); ++i)
            c << B(i)->ColoreFaccia();
        return c;
    }
    // What the faces should be outside the waiting state: the design's grey index in grey, the
    // rest in the button colour; a design with grigio -1 has no grey button.
    QList<QColor> ColoriDesign()
    {
        QList<QColor> c;
        for (int i = 0; i < N(); ++i)
            c << (i == Disegno().grigio ? Grigio : ColoreBottone());
        return c;
    }
    QList<bool> Abilitati()
    {
        QList<bool> a;
        for (int i = 0; i < N(); ++i)
            a << B(i)->isEnabled();
        return a;
    }
    // -1 when no button has that caption, which lets abbinamenti skip a look-alike symbol the
    // window lacks.
    int IndiceDi(const QString& simbolo)
    {
        for (int i = 0; i < N(); ++i)
            if (B(i)->text() == simbolo)
                return i;
        return -1;
    }
};

// The colour on screen of a button's face, inside its edges and above its caption.
QColor Faccia(QWidget* b)
{
    // Four pixels in from the corner clears the button's edge and sits above any caption centred
    // in the face.
    return b->grab().toImage().pixelColor(4, 4);
}

// Whether the caption shows on the button in dark ink, whatever its face colour.
bool CaptionLeggibile(QWidget* b)
{
    const QImage im = b->grab().toImage();
    // The 4-pixel margin skips the edges, which may be dark whatever the caption is.
    for (int y = 4; y < im.height() - 4; ++y)
        for (int x = 4; x < im.width() - 4; ++x) {
            const QColor c = im.pixelColor(x, y);
            // Any single pixel darker than 0x90 in all three channels counts as dark ink.
            if (c.red() < 0x90 && c.green() < 0x90 && c.blue() < 0x90)
                return true;
        }
    return false;
}

// The four symbol windows; the tests that take one row per window iterate these.
const char* const Finestre[] = {"FormSimL", "FormSimC", "FormSimP", "FormSimS"};

// Shared by the _data slots of the tests that take only a window name.
void RighePerFinestra()
{
    QTest::addColumn<QString>("finestra");
    for (const char* f : Finestre)
        QTest::newRow(f) << QString::fromLatin1(f);
}

} // namespace

// Each test builds its own Banco (or Ambiente), so no state carries over from one test or data row
// to the next.
class TestSimboliFinestra : public QObject {
    Q_OBJECT
private slots:
    void apertaDalMenu_data();
    void apertaDalMenu();
    void caricamento_data();
    void caricamento();
    void primaDomanda_data() { RighePerFinestra(); }
    void primaDomanda();
    void riapertura_data();
    void riapertura();
    void riaperturaDopoRisposte();
    void abbinamenti_data();
    void abbinamenti();
    void sbagliataPoiGiusta_data() { RighePerFinestra(); }
    void sbagliataPoiGiusta();
    void attesa_data() { RighePerFinestra(); }
    void attesa();
    void automatico_data() { RighePerFinestra(); }
    void automatico();
    void azzeraInAttesa();
    void esciInAttesa_data() { RighePerFinestra(); }
    void esciInAttesa();
};

void TestSimboliFinestra::apertaDalMenu_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("finestra");
    // The draw 0 gives index 1, so each name here is the second unit of its window.
    QTest::addColumn<QString>("nome"); // the first question, on the draw 0
    QTest::newRow("Command14") << "Command14" << "FormSimC" << "decalitro";
    QTest::newRow("Command15") << "Command15" << "FormSimL" << "ettometro";
    QTest::newRow("Command16") << "Command16" << "FormSimP" << "quintale";
    QTest::newRow("Command17") << "Command17" << "FormSimS" << "ettometro quadrato";
}

void TestSimboliFinestra::apertaDalMenu()
{
    QFETCH(QString, comando);
    QFETCH(QString, finestra);
    QFETCH(QString, nome);
    Ambiente a;
    // ApriDalMenu presses the named menu command; the checks then require that the menu unloaded
    // itself, that the matching window loaded, and that every queued draw was consumed.
    ApriDalMenu(a, comando, 2);
    QVERIFY(!a.Finestra(NomiFinestre::Menu).Caricata());
    QVERIFY(a.Finestra(finestra).Caricata());
    QCOMPARE(a.Controllo<QLabel>(finestra, QStringLiteral("EtNumero"))->text(), nome);
    QCOMPARE(a.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::caricamento_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("nomi");
    QTest::addColumn<QStringList>("simboli");
    QTest::addColumn<int>("grigio");
    QTest::addColumn<QPoint>("etNumero");
    // Buttons stand in one row: button i has left = first left + step × i, e.g. FormSimL button 2
    // at 16 + 88 × 2 = 192, top 240, width 65, height 41.
    QTest::addColumn<QList<int>>("bottoni"); // first left, step, top, width, font pixels
    QTest::addColumn<QSize>("area");
    // The count of trailing spaces on the "Informazioni" menu text, which differs between windows.
    QTest::addColumn<int>("bianchiInformazioni");
    QTest::newRow("FormSimL") << "FormSimL"
                              << QStringList{"chilometro", "ettometro", "decametro", "metro", "decimetro",
                                             "centimetro", "millimetro"}
                              << QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"} << -1
                              << QPoint(120, 112) << QList<int>{16, 88, 240, 65, 24} << QSize(686, 603) << 11;
    QTest::newRow("FormSimC") << "FormSimC"
                              << QStringList{"ettolitro", "decalitro", "litro", "decilitro", "centilitro",
                                             "millilitro"}
                              << QStringList{"hl", "dal", "l", "dl", "cl", "ml"} << 4
                              << QPoint(112, 96) << QList<int>{32, 88, 208, 65, 24} << QSize(608, 533) << 10;
    QTest::newRow("FormSimP") << "FormSimP"
                              << QStringList{"tonnellata", "quintale", "miriagrammo", "chilogrammo",
                                             "ettogrammo", "decagrammo", "grammo", "decigrammo",
                                             "centigrammo", "milligrammo"}
                              << QStringList{"t", "q", "Mg", "Kg", "hg", "dag", "g", "dg", "cg", "mg"} << 3
                              << QPoint(128, 112) << QList<int>{0, 64, 240, 49, 21} << QSize(680, 397) << 10;
    QTest::newRow("FormSimS") << "FormSimS"
                              << QStringList{"chilometro quadrato", "ettometro quadrato", "decametro quadrato",
                                             "metro quadrato", "decimetro quadrato", "centimetro quadrato",
                                             "millimetro quadrato"}
                              << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"} << -1
                              << QPoint(136, 112) << QList<int>{16, 88, 240, 65, 21} << QSize(741, 490) << 10;
}

void TestSimboliFinestra::caricamento()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, nomi);
    QFETCH(QStringList, simboli);
    QFETCH(int, grigio);
    QFETCH(QPoint, etNumero);
    QFETCH(QList<int>, bottoni);
    QFETCH(QSize, area);
    QFETCH(int, bianchiInformazioni);
    Banco b(finestra);
    // Counts left nonzero beforehand show that loading keeps them, as VerificaCaricata(4, 2, …)
    // then expects.
    b.m.ContaEsatti = 4;
    b.m.ContaErrati = 2;
    // Every unit name is overwritten with a marker, so after loading only the first nomi.size()
    // entries may change and the rest must keep the marker.
    for (auto& u : b.m.Unita)
        u = QStringLiteral("left by another window");
    b.Apri(0, 7);

    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    for (int i = 0; i < int(b.m.Unita.size()); ++i)
        QCOMPARE(b.m.Unita[std::size_t(i)], i < nomi.size() ? nomi[i] : QStringLiteral("left by another window"));
    b.VerificaCaricata(4, 2, area);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[7]));

    QStringList voci;
    for (QAction* a : b.F().Finestra()->menuBar()->actions())
        voci << a->text();
    QCOMPARE(voci, (QStringList{"Azzera conteggio" + QString(8, u' '),
                                "Informazioni" + QString(bianchiInformazioni, u' '), "Esci"}));

    auto* e = b.C<QLabel>(QStringLiteral("EtNumero"));
    // nomi[1], not nomi[0], because the draw 0 of a fresh window moves on to index 1.
    QCOMPARE(e->text(), nomi[1]);
    QCOMPARE(e->geometry(), QRect(etNumero, QSize(337, 41)));
    QCOMPARE(e->font().pixelSize(), 24);
    QVERIFY(e->font().bold());
    QCOMPARE(e->palette().color(e->backgroundRole()), QColor(Qt::white));
    QVERIFY(e->autoFillBackground());
    QCOMPARE(e->frameShape(), QFrame::Box);
    QVERIFY(e->alignment() & Qt::AlignHCenter);

    QCOMPARE(b.N(), simboli.size());
    for (int i = 0; i < simboli.size(); ++i) {
        BottoneGrafico* c = b.B(i);
        QCOMPARE(c->text(), simboli[i]);
        QCOMPARE(c->geometry(), QRect(bottoni[0] + bottoni[1] * i, bottoni[2], bottoni[3], 41));
        QCOMPARE(c->font().pixelSize(), bottoni[4]);
        QVERIFY(c->font().bold());
        QVERIFY(c->isEnabled());
        const QColor design = i == grigio ? Grigio : ColoreBottone();
        QCOMPARE(c->ColoreFaccia(), design);
        QCOMPARE(Faccia(c), design);
    }
    // Null here means there is no button past the last symbol.
    QVERIFY(!b.B(simboli.size()));
}

void TestSimboliFinestra::primaDomanda()
{
    // Every draw of the first question of a run: never index 0, index 1 on two draws.
    QFETCH(QString, finestra);
    QList<int> volte;
    // A new Banco per draw, so each opening is a window's first; the loop ends once k reaches the
    // unit count, which needs a Banco to read.
    for (int k = 0;; ++k) {
        Banco b(finestra);
        if (k == b.NumeroUnita())
            break;
        volte.resize(b.NumeroUnita());
        b.Apri(k);
        const int d = b.F().Domanda;
        ++volte[d];
        QCOMPARE(b.F().DomandaPrecedente, b.F().Domanda);
        QCOMPARE(b.Nome(), b.m.Unita[std::size_t(d)]);
    }
    // For FormSimL's seven units the draws 0 to 6 give the questions 1, 1, 2, 3, 4, 5, 6.
    QCOMPARE(volte[0], 0);
    QCOMPARE(volte[1], 2);
    for (int i = 2; i < volte.size(); ++i)
        QCOMPARE(volte[i], 1);
}

void TestSimboliFinestra::riapertura_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("primo");   // the draw of the first visit's question
    QTest::addColumn<int>("secondo"); // the draw of the next visit's first question
    QTest::addColumn<QString>("nome");
    // The draw 3 repeats the question asked on the previous visit, so index 4, decimetro, is asked
    // instead.
    QTest::newRow("the last unit asked moves on") << "FormSimL" << 3 << 3 << "decimetro";
    // A fresh window would move the draw 0 on to index 1.
    QTest::newRow("index 0 after another unit") << "FormSimL" << 3 << 0 << "chilometro";
    // Moving on from the last unit of FormSimP, index 9, wraps around to index 0.
    QTest::newRow("after the last, index 0") << "FormSimP" << 9 << 9 << "tonnellata";
    QTest::newRow("capacity") << "FormSimC" << 2 << 2 << "decilitro";
}

void TestSimboliFinestra::riapertura()
{
    QFETCH(QString, finestra);
    QFETCH(int, primo);
    QFETCH(int, secondo);
    QFETCH(QString, nome);
    Banco b(finestra);
    b.Apri(primo);
    QCOMPARE(int(b.F().Domanda), primo);
    // Closing keeps both the question and the previous question, which the next Apri depends on.
    b.Esci();
    QCOMPARE(int(b.F().Domanda), primo);
    QCOMPARE(int(b.F().DomandaPrecedente), primo);
    b.Apri(secondo);
    QCOMPARE(b.Nome(), nome);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::riaperturaDopoRisposte()
{
    // The question that counts is the last one asked, answered or not.
    Banco b(QStringLiteral("FormSimS"), false);
    // The draw 2 differs from a fresh window's previous question, so index 2 is asked.
    b.Apri(2);
    for (int k : {5, 1, 4}) {
        b.rnd.AccodaIntero(0, 4);
        b.rnd.AccodaIntero(0, 18);
        // With attende false, the right press takes its sound, the colour and the next question at
        // once; 5, 1 and 4 each differ from the question before, so none moves on.
        b.rnd.AccodaIntero(k, 7);
        b.Premi(b.F().Domanda);
        QCOMPARE(int(b.F().Domanda), k);
    }
    b.Esci();
    // The last question asked was 4, so the draw 4 moves on to index 5, centimetro quadrato.
    b.Apri(4);
    QCOMPARE(b.Nome(), QStringLiteral("centimetro quadrato"));
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::abbinamenti_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("precedente"); // what the last visit asked
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("simbolo");
    // When this equals the symbol, or the window has no such button (like "m" in FormSimS), the
    // wrong press is skipped.
    QTest::addColumn<QString>("scambiato"); // a button easily taken for it; judged wrong
    QTest::newRow("ettolitro, the leftmost") << "FormSimC" << 5 << 0 << "ettolitro" << "hl" << "l";
    QTest::newRow("millilitro, the last") << "FormSimC" << 0 << 5 << "millilitro" << "ml" << "ml";
    QTest::newRow("chilogrammo") << "FormSimP" << 0 << 3 << "chilogrammo" << "Kg" << "g";
    QTest::newRow("miriagrammo") << "FormSimP" << 0 << 2 << "miriagrammo" << "Mg" << "mg";
    QTest::newRow("milligrammo") << "FormSimP" << 0 << 9 << "milligrammo" << "mg" << "Mg";
    QTest::newRow("tonnellata") << "FormSimP" << 4 << 0 << "tonnellata" << "t" << "q";
    QTest::newRow("metro") << "FormSimL" << 0 << 3 << "metro" << "m" << "mm";
    QTest::newRow("metro quadrato") << "FormSimS" << 0 << 3 << "metro quadrato" << "mq" << "m";
    QTest::newRow("decametro quadrato") << "FormSimS" << 0 << 2 << "decametro quadrato" << "damq" << "dmq";
}

void TestSimboliFinestra::abbinamenti()
{
    QFETCH(QString, finestra);
    QFETCH(int, precedente);
    QFETCH(int, k);
    QFETCH(QString, nome);
    QFETCH(QString, simbolo);
    QFETCH(QString, scambiato);
    Banco b(finestra);
    // Set before opening so the draw k is not the previous question and is asked as it stands;
    // ettolitro needs this, since the draw 0 would move on from a previous question 0.
    b.F().DomandaPrecedente = static_cast<std::int16_t>(precedente);
    b.Apri(k);
    QCOMPARE(b.Nome(), nome);
    const int giusto = b.IndiceDi(simbolo);
    QVERIFY(giusto >= 0);
    const int altro = b.IndiceDi(scambiato);
    if (altro >= 0 && altro != giusto) {
        b.Premi(altro);
        QCOMPARE(b.m.ContaErrati, 1);
    }
    // Only the right press takes a draw, its sound; the wrong one takes none.
    b.rnd.AccodaIntero(0, 4);
    b.Premi(giusto);
    QCOMPARE(b.m.ContaEsatti, 1);
    QVERIFY(b.Felice());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::sbagliataPoiGiusta()
{
    QFETCH(QString, finestra);
    Banco b(finestra);
    b.Apri(2);
    const QString nome = b.Nome();
    const QColor sfondo = b.Sfondo();
    // With at least six buttons, adding 3 modulo N never lands back on the right one.
    const int sbagliato = (b.F().Domanda + 3) % b.N();
    b.Premi(sbagliato);
    b.VerificaPrimoErrore();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.Nome(), nome);
    QCOMPARE(b.Sfondo(), sfondo);
    QCOMPARE(b.Colori(), b.ColoriDesign());
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), true));
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // The same wrong button counts again; then the right one, for the same name.
    b.Premi(sbagliato);
    // Nonzero counts show with a leading space, while zero shows as "0" (see azzeraInAttesa).
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    QCOMPARE(b.Nome(), nome);
    b.PremiGiusto(1);
    QVERIFY(b.Felice());
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.m.ContaErrati, 2);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QVERIFY(b.suono.Richiesti().back().endsWith(QStringLiteral("/si2.wav")));
    QCOMPARE(b.Nome(), nome);
}

void TestSimboliFinestra::attesa()
{
    QFETCH(QString, finestra);
    Banco b(finestra);
    b.Apri(2);
    const QString nome = b.Nome();
    const int d = b.F().Domanda;
    b.PremiGiusto(2);

    QVERIFY(b.Felice());
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(1));
    QVERIFY(b.suono.Richiesti().back().endsWith(QStringLiteral("/si3.wav")));
    QVERIFY(b.Avanti()->isEnabled());
    // Waiting: every button is disabled and only "avanti" is enabled.
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), false));
    QList<QColor> colori = b.ColoriDesign();
    colori[d] = Rosso;
    QCOMPARE(b.Colori(), colori);
    // Disabled, the pressed button is still red on screen and the grey one still grey.
    QCOMPARE(Faccia(b.B(d)), Rosso);
    const int grigio = b.Disegno().grigio;
    if (grigio >= 0 && grigio != d)
        QCOMPARE(Faccia(b.B(grigio)), Grigio);
    for (int i = 0; i < b.N(); ++i)
        QVERIFY2(CaptionLeggibile(b.B(i)), qPrintable(b.B(i)->text()));
    QCOMPARE(b.Nome(), nome);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // Waiting: presses on any button do nothing.
    const std::size_t estratti = b.rnd.Estratti();
    // A press on the right button and one on another, both while waiting; neither counts, plays a
    // sound or takes a draw.
    for (int i : {d, (d + 1) % b.N()})
        b.Premi(i);
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(1));
    QCOMPARE(b.rnd.Estratti(), estratti);
    QVERIFY(b.Felice());
    QCOMPARE(b.Colori(), colori);

    // The draw d equals the question just answered, so it moves on to (d + 1) mod N; the colour
    // draw 5 sets the background.
    b.Avanti(d, 5);
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), true));
    // After "avanti" every face is grey, not the design colours, unlike the automatic flow and a
    // reopened window.
    QCOMPARE(b.Colori(), QList<QColor>(b.N(), Grigio));
    for (int i = 0; i < b.N(); ++i)
        QCOMPARE(Faccia(b.B(i)), Grigio);
    QCOMPARE(int(b.F().Domanda), (d + 1) % b.N());
    QCOMPARE(b.Nome(), b.m.Unita[std::size_t(b.F().Domanda)]);
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[5]));
    QVERIFY(b.Felice());
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // The next right press turns only its own button red.
    b.PremiGiusto();
    colori = QList<QColor>(b.N(), Grigio);
    colori[b.F().Domanda] = Rosso;
    QCOMPARE(b.Colori(), colori);
    QCOMPARE(b.m.ContaEsatti, 2);
}

void TestSimboliFinestra::automatico()
{
    QFETCH(QString, finestra);
    // Without waiting, "avanti" stays hidden and each right answer brings the next question
    // straight away.
    Banco b(finestra, false);
    b.Apri(3);
    QVERIFY(b.Avanti()->isHidden());
    const int d = b.F().Domanda;
    // The sound, the colour, and a draw that falls on the unit just answered.
    b.rnd.AccodaIntero(0, 4);
    b.rnd.AccodaIntero(9, 18);
    // Drawing the unit just answered exercises the move to the next unit in the automatic flow
    // too.
    b.rnd.AccodaIntero(d, b.NumeroUnita());
    b.Premi(d);

    QVERIFY(b.Felice());
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(int(b.F().Domanda), (d + 1) % b.N());
    QCOMPARE(b.Nome(), b.m.Unita[std::size_t(b.F().Domanda)]);
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[9]));
    QVERIFY(b.Avanti()->isHidden());
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), true));
    QCOMPARE(b.Colori(), b.ColoriDesign());
    for (int i = 0; i < b.N(); ++i)
        QCOMPARE(Faccia(b.B(i)), b.ColoriDesign()[i]);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // The same button twice in a row is wrong the second time.
    b.Premi(d);
    QVERIFY(b.Triste());
    QCOMPARE(b.m.ContaErrati, 1);
    QCOMPARE(b.Colori(), b.ColoriDesign());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::azzeraInAttesa()
{
    Banco b(QStringLiteral("FormSimP"));
    b.Apri(6);
    // One wrong press before the right one, so the reset clears a nonzero count of each kind.
    b.Premi((b.F().Domanda + 1) % b.N());
    b.PremiGiusto();
    const int d = b.F().Domanda;
    // Resetting the counts leaves the waiting state as it was: buttons disabled, the answered one
    // red, "avanti" enabled.
    b.VoceMenu("MenuAzzera")->trigger();
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(b.m.ContaEsatti, 0);
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), false));
    QCOMPARE(b.B(d)->ColoreFaccia(), Rosso);
    QVERIFY(b.Avanti()->isEnabled());
    QVERIFY(b.Felice());
    // Still waiting after the reset, so this press is ignored and the count stays 0.
    b.Premi(d);
    QCOMPARE(b.m.ContaEsatti, 0);

    // The draw 0 is not the question just answered, 6, so it needs no move.
    b.Avanti(0);
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), true));
    b.PremiGiusto();
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestSimboliFinestra::esciInAttesa()
{
    QFETCH(QString, finestra);
    Banco b(finestra);
    b.Apri(1);
    b.PremiGiusto();
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), false));
    b.Esci();
    QVERIFY(b.Finestra(NomiFinestre::Menu).Caricata());
    // Leaving while waiting clears the right count that the press had made.
    QCOMPARE(b.m.ContaEsatti, 0);

    b.Apri(1);
    QCOMPARE(b.Abilitati(), QList<bool>(b.N(), true));
    QCOMPARE(b.Colori(), b.ColoriDesign());
    // A reopened window starts out of the waiting state even though it was closed while waiting.
    QVERIFY(b.Triste());
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    // The draw 1 equals the question asked before closing, so it moves on to index 2.
    QCOMPARE(int(b.F().Domanda), 2);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

QTEST_MAIN(TestSimboliFinestra)
#include "test_symbol_matching_window.moc"
