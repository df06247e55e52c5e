/*
 * Drives the equivalence exercise windows through a test environment. Banco queues the random
 * draws a question takes, opens a window by name, and reads its controls, the model's counters and
 * the sounds requested. Draws are taken in queue order, so each test queues them in the order the
 * window asks for them: five per question (colour of 18, source unit, kind of number, whole
 * number, target), one of 4 for each right-answer sound, and draws of 18 for the start-up and menu
 * windows. Most tests end by checking that Rimasti is zero, which shows the window drew exactly
 * what was queued.
 */
#include "exercises/equivalences/form_equivalenze.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/form_finta.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>

namespace {
// One question's draws after its colour: source, kind of number, whole number, target.
struct Domanda {
    // Each pair is a drawn value and the range it is drawn from. Accoda queues tipo, intero and
    // arrivo minus one, as they are 1-based, and queues partenza as it is.
    int partenza, numeroUnita;
    int tipo, lunghezzaSerie;
    int intero, massimo;
    int arrivo, lunghezzaArrivi;
};

// m 3,5 = m: "m" is unit 3 of 7, rule 4 of series B is 99 / 10, target 2 of 5 is "m" itself.
constexpr Domanda M35 = {3, 7, 4, 10, 35, 99, 2, 5};
// km 3,5 = m, answer 3500.
constexpr Domanda Km35 = {0, 7, 3, 9, 35, 99, 4, 4};
// kg 0,4 = t, answer 0,0004: "kg" is unit 3 of 10, rule 4 of B, target 7 of 7.
constexpr Domanda Kg04 = {3, 10, 4, 10, 4, 99, 7, 7};
} // namespace
// Q_DECLARE_METATYPE must stand at global scope, so the anonymous namespace is closed around it;
// it is what lets Domanda be a QTest column type.
Q_DECLARE_METATYPE(Domanda)
namespace {

struct Banco : Ambiente {
    explicit Banco(const QString& nome = QStringLiteral("FormeqL"), bool attende = true)
    {
        // The worksheet window that the print menu opens is registered as a FormFinta.
        forms.Aggiungi(std::make_unique<FormFinta>(m, NomiFinestre::SchedaEquivalenze));
        finestra = nome;
        // With AttendiBottone true, a right answer waits for BottoneAvanti; with false, the button
        // is hidden and the next question follows at once.
        m.AttendiBottone = attende;
    }
    QString finestra;

    void Accoda(const Domanda& d, int colore = 0)
    {
        // Colour first, then the four question draws, in the order the window takes them; M35
        // queues 0/18, 3/7, 3/10, 34/99 and 1/5.
        rnd.AccodaIntero(colore, 18);
        rnd.AccodaIntero(d.partenza, d.numeroUnita);
        rnd.AccodaIntero(d.tipo - 1, d.lunghezzaSerie);
        rnd.AccodaIntero(d.intero - 1, d.massimo);
        rnd.AccodaIntero(d.arrivo - 1, d.lunghezzaArrivi);
    }
    void Apri(const Domanda& d)
    {
        Accoda(d);
        Finestra(finestra).Show();
    }
    // Opens the window on whatever question the lowest draws give.
    void ApriQualunque()
    {
        // A colour of 0 and four 0.0 values: five draws, the same count as a question queued with
        // Accoda.
        rnd.AccodaIntero(0, 18);
        for (int i = 0; i < 4; ++i)
            rnd.Accoda(0.0);
        Finestra(finestra).Show();
    }
    FormEquivalenze& F() { return static_cast<FormEquivalenze&>(Finestra(finestra)); }
    QLineEdit* Text1() { return Controllo<QLineEdit>(finestra, QStringLiteral("Text1")); }
    QString Label3() { return Controllo<QLabel>(finestra, QStringLiteral("Label3"))->text(); }
    QString Etichetta(const char* nome) { return Controllo<QLabel>(finestra, QLatin1String(nome))->text(); }
    QToolButton* Avanti() { return Controllo<QToolButton>(finestra, QStringLiteral("BottoneAvanti")); }
    // The happy icon counts as shown whenever it is not explicitly hidden.
    bool Felice() { return !Controllo<QWidget>(finestra, QStringLiteral("ComandoIconaSi"))->isHidden(); }
    QAction* Voce(const char* nome) { return F().Finestra()->menuBar()->findChild<QAction*>(QLatin1String(nome)); }

    // Types into the answer box, replacing its text, and presses Enter.
    void Rispondi(const QString& testo)
    {
        // Clearing first makes the answer replace earlier text, since a wrong answer leaves the
        // box filled.
        Text1()->clear();
        QTest::keyClicks(Text1(), testo);
        QTest::keyClick(Text1(), Qt::Key_Return);
    }
};
} // namespace

class TestEquivalenzeFinestra : public QObject {
    Q_OBJECT
private slots:
    void apertaDalMenu();
    void caricamento_data();
    void caricamento();
    void giudizio_data();
    void giudizio();
    void treSbagliatePoiGiusta();
    void invioSuCasellaVuota();
    void invioSenzaPressioneNellaCasella();
    void ripetizioneDelTasto();
    void giustaInAttesaPoiAvanti();
    void giustaAutomatica();
    void azzeraTieneDomanda();
    void nuovaDomandaAdOgniAttivazione();
    void esciNoEInformazioni();
    void esciSi();
    void stampaScheda_data();
    void stampaScheda();
    void unitaDelPesoRestano();
};

void TestEquivalenzeFinestra::apertaDalMenu()
{
    Banco b;
    // Two draws of 18 for the windows shown before the exercise, queued before Main so they are
    // waiting when it starts.
    b.rnd.AccodaIntero(0, 18);
    b.rnd.AccodaIntero(0, 18);
    b.m.Main();
    b.Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
    b.Accoda(Km35);
    b.Clic(NomiFinestre::Menu, QStringLiteral("Command2"));
    Ambiente::Attendi();
    // Opening the exercise unloads the menu window; Attendi lets pending events run before the
    // checks.
    QVERIFY(!b.Finestra(NomiFinestre::Menu).Caricata());
    QCOMPARE(b.Label3(), QStringLiteral("km 3,5 = m"));
    QCOMPARE(b.F().Risultato, 3500.0);
    QCOMPARE(b.F().Finestra()->focusWidget(), b.Text1());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestEquivalenzeFinestra::caricamento_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("unita");
    QTest::addColumn<QStringList>("intestazioni");
    QTest::addColumn<QList<int>>("rosse");
    QTest::addColumn<bool>("azzera");
    // Each row gives the unit names written to m.Unita, the header texts, the header indices
    // painted red, and whether opening resets the model's counters. FormeqC has an empty first
    // header although its first unit is kl.
    QTest::newRow("FormeqL") << "FormeqL" << QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}
                             << QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"} << QList<int>{3} << false;
    QTest::newRow("FormeqC") << "FormeqC" << QStringList{"kl", "hl", "dal", "l", "dl", "cl", "ml"}
                             << QStringList{"", "hl", "dal", "l", "dl", "cl", "ml"} << QList<int>{3} << false;
    QTest::newRow("Formeqp") << "Formeqp"
                             << QStringList{"t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"}
                             << QStringList{"t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"}
                             << QList<int>{3, 6} << false;
    QTest::newRow("FormeqS") << "FormeqS" << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"}
                             << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"} << QList<int>{3}
                             << true;
}

void TestEquivalenzeFinestra::caricamento()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, unita);
    QFETCH(QStringList, intestazioni);
    QFETCH(QList<int>, rosse);
    QFETCH(bool, azzera);
    Banco b(finestra);
    // The counters are set before opening, so each row shows whether the window keeps them in m;
    // the on-screen labels always start at 0.
    b.m.ContaEsatti = 4;
    b.m.ContaErrati = 2;
    b.ApriQualunque();
    QCOMPARE(b.rnd.Estratti(), std::size_t(5));
    for (int i = 0; i < unita.size(); ++i)
        QCOMPARE(b.m.Unita[static_cast<std::size_t>(i)], unita[i]);
    // Slot 10 of Unita stays empty for every one of these windows.
    QVERIFY(b.m.Unita[10].isEmpty());
    QCOMPARE(b.Etichetta("EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(b.Etichetta("EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(b.m.ContaEsatti, azzera ? 0 : 4);
    QCOMPARE(b.m.ContaErrati, azzera ? 0 : 2);
    for (int k = 0; k < intestazioni.size(); ++k) {
        auto* l = b.Controllo<QLabel>(finestra, QStringLiteral("EtNumero(%1)").arg(k));
        QCOMPARE(l->text(), intestazioni[k]);
        const QColor atteso = rosse.contains(k) ? QColor(Qt::red) : QColor(Qt::white);
        QCOMPARE(l->palette().color(l->backgroundRole()), atteso);
    }
    // There is no header past the last one, so FormeqL, FormeqC and FormeqS show seven headers and
    // Formeqp shows ten.
    QVERIFY(!b.Controllo<QLabel>(finestra, QStringLiteral("EtNumero(%1)").arg(intestazioni.size())));
}

void TestEquivalenzeFinestra::giudizio_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<Domanda>("domanda");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("giusta");
    const QString L = QStringLiteral("FormeqL"), P = QStringLiteral("Formeqp");
    QTest::newRow("3,5") << L << M35 << "m 3,5 = m" << "3,5" << true;
    QTest::newRow("3,50") << L << M35 << "m 3,5 = m" << "3,50" << true;
    QTest::newRow("3,5 m") << L << M35 << "m 3,5 = m" << "3,5 m" << true;
    QTest::newRow("3.5 is 35") << L << M35 << "m 3,5 = m" << "3.5" << false;
    QTest::newRow("3,4") << L << M35 << "m 3,5 = m" << "3,4" << false;
    QTest::newRow("a lone blank") << L << M35 << "m 3,5 = m" << " " << false;
    QTest::newRow("3.500") << L << Km35 << "km 3,5 = m" << "3.500" << true;
    QTest::newRow("3500") << L << Km35 << "km 3,5 = m" << "3500" << true;
    QTest::newRow("3,5 in m") << L << Km35 << "km 3,5 = m" << "3,5" << false;
    QTest::newRow("0 for 0,0004") << P << Kg04 << "kg 0,4 = t" << "0" << true;
    QTest::newRow("0,0004") << P << Kg04 << "kg 0,4 = t" << "0,0004" << true;
    QTest::newRow("0,001 for 0,0004") << P << Kg04 << "kg 0,4 = t" << "0,001" << false;
}

void TestEquivalenzeFinestra::giudizio()
{
    QFETCH(QString, finestra);
    QFETCH(Domanda, domanda);
    QFETCH(QString, testo);
    QFETCH(QString, risposta);
    QFETCH(bool, giusta);
    Banco b(finestra);
    b.Apri(domanda);
    QCOMPARE(b.Label3(), testo);
    // A right answer draws once more, out of 4, to pick its sound; a draw of 0 gives si1.wav.
    if (giusta)
        b.rnd.AccodaIntero(0, 4);
    b.Rispondi(risposta);
    QCOMPARE(b.Felice(), giusta);
    QCOMPARE(b.m.ContaEsatti, giusta ? 1 : 0);
    QCOMPARE(b.m.ContaErrati, giusta ? 0 : 1);
    // Once a counter is counting it shows a leading space, unlike the plain 0 shown at load.
    QCOMPARE(b.Etichetta(giusta ? "EtichettaEsatti" : "EtichettaErrati"), QStringLiteral(" 1"));
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(1));
    QCOMPARE(b.suono.Richiesti().front().endsWith(giusta ? "si1.wav" : "no.wav"), true);
    // The box keeps the text as typed; a wrong answer leaves it open and focused.
    QCOMPARE(b.Text1()->text(), risposta);
    // The box is disabled after a right answer here because AttendiBottone is true.
    QCOMPARE(b.Text1()->isEnabled(), !giusta);
    QCOMPARE(b.Label3(), testo);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestEquivalenzeFinestra::treSbagliatePoiGiusta()
{
    Banco b;
    b.Apri(M35);
    b.Rispondi(QStringLiteral("4"));
    // Keypad Enter answers just like Return, and the same wrong text counts again each time, so
    // one typed value gives three wrong answers.
    QTest::keyClick(b.Text1(), Qt::Key_Enter);
    QTest::keyClick(b.Text1(), Qt::Key_Return);
    QCOMPARE(b.m.ContaErrati, 3);
    QCOMPARE(b.Etichetta("EtichettaErrati"), QStringLiteral(" 3"));
    // A draw of 3 out of 4 picks si4.wav, so the sound's number is the draw plus one.
    b.rnd.AccodaIntero(3, 4);
    b.Rispondi(QStringLiteral("3,5"));
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.m.ContaErrati, 3);
    QVERIFY(b.suono.Richiesti().back().endsWith("si4.wav"));
    // Five draws for the question, one for the right sound.
    QCOMPARE(b.rnd.Estratti(), std::size_t(6));
}

void TestEquivalenzeFinestra::invioSuCasellaVuota()
{
    Banco b;
    b.Apri(M35);
    // Return on an empty box is ignored: it counts no wrong answer and plays no sound.
    QTest::keyClick(b.Text1(), Qt::Key_Return);
    QCOMPARE(b.m.ContaErrati, 0);
    QVERIFY(b.suono.Richiesti().empty());
    QVERIFY(!b.Felice());
}

void TestEquivalenzeFinestra::invioSenzaPressioneNellaCasella()
{
    // An Enter pressed elsewhere (say on a message box) and released in the box is no answer.
    Banco b;
    b.Apri(M35);
    QTest::keyClicks(b.Text1(), QStringLiteral("7"));
    QTest::keyRelease(b.Text1(), Qt::Key_Return);
    QCOMPARE(b.m.ContaErrati, 0);
}

void TestEquivalenzeFinestra::ripetizioneDelTasto()
{
    Banco b;
    b.Apri(M35);
    QTest::keyClicks(b.Text1(), QStringLiteral("7"));
    // One real press, three auto-repeated release and press pairs, then one real release: the
    // whole held key must count as a single answer.
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(b.Text1(), &premuto);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(b.Text1(), &rilascio);
        QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(b.Text1(), &ripetuto);
    }
    QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(b.Text1(), &rilascio);
    QCOMPARE(b.m.ContaErrati, 1);
}

void TestEquivalenzeFinestra::giustaInAttesaPoiAvanti()
{
    Banco b;
    b.Apri(M35);
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    b.rnd.AccodaIntero(0, 4);
    b.Rispondi(QStringLiteral("3,5"));
    QVERIFY(b.Avanti()->isEnabled());
    QVERIFY(!b.Text1()->isEnabled());
    QCOMPARE(b.Text1()->text(), QStringLiteral("3,5"));

    // The next question is queued with colour 4, which the last check expects to paint the area
    // 0xFF8000.
    b.Accoda(Km35, 4);
    b.Clic(b.finestra, QStringLiteral("BottoneAvanti"));
    QVERIFY(!b.Avanti()->isEnabled());
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(b.Text1()->isEnabled());
    QVERIFY(b.Text1()->text().isEmpty());
    QCOMPARE(b.F().Finestra()->focusWidget(), b.Text1());
    QCOMPARE(b.Label3(), QStringLiteral("km 3,5 = m"));
    // The happy icon from the previous right answer stays shown on the new question.
    QVERIFY(b.Felice());
    QCOMPARE(b.F().Area()->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
}

void TestEquivalenzeFinestra::giustaAutomatica()
{
    Banco b(QStringLiteral("FormeqL"), false);
    b.Apri(M35);
    QVERIFY(b.Avanti()->isHidden());
    // The sound draw is queued before the next question's five, since the window picks the sound
    // before drawing the new question.
    b.rnd.AccodaIntero(0, 4);
    b.Accoda(Km35);
    b.Rispondi(QStringLiteral("3,5"));
    QCOMPARE(b.Label3(), QStringLiteral("km 3,5 = m"));
    QVERIFY(b.Text1()->isEnabled());
    QVERIFY(b.Text1()->text().isEmpty());
    QVERIFY(b.Felice());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestEquivalenzeFinestra::azzeraTieneDomanda()
{
    Banco b;
    b.Apri(M35);
    b.Rispondi(QStringLiteral("1"));
    // Resetting clears the counters and their labels but keeps the question, the typed text and
    // the icon state.
    b.Voce("MenuAzzera")->trigger();
    QCOMPARE(b.Etichetta("EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Label3(), QStringLiteral("m 3,5 = m"));
    QCOMPARE(b.Text1()->text(), QStringLiteral("1"));
    QVERIFY(!b.Felice());
}

void TestEquivalenzeFinestra::nuovaDomandaAdOgniAttivazione()
{
    Banco b;
    b.Apri(M35);
    b.rnd.AccodaIntero(0, 4);
    b.Rispondi(QStringLiteral("3,5"));
    // The worksheet window comes and goes: the window is active again with a new question.
    b.Voce("mnustampa")->trigger();
    b.Accoda(Km35);
    b.Finestra(NomiFinestre::SchedaEquivalenze).Unload();
    b.F().Show();
    QCOMPARE(b.Label3(), QStringLiteral("km 3,5 = m"));
    QVERIFY(b.Text1()->isEnabled());
    QVERIFY(b.Text1()->text().isEmpty());
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestEquivalenzeFinestra::esciNoEInformazioni()
{
    Banco b;
    b.Apri(M35);
    b.Rispondi(QStringLiteral("2"));
    b.Voce("MenuInformazioni")->trigger();
    // The quit box is answered No, so the window keeps its question, typed text and count, and
    // draws nothing.
    b.dialoghi.Accoda(Risposta::No);
    b.Voce("mnuesci")->trigger();
    Ambiente::Attendi();
    QCOMPARE(b.Label3(), QStringLiteral("m 3,5 = m"));
    QCOMPARE(b.Text1()->text(), QStringLiteral("2"));
    QCOMPARE(b.m.ContaErrati, 1);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QCOMPARE(b.F().Risultato, 3.5);
}

void TestEquivalenzeFinestra::esciSi()
{
    Banco b(QStringLiteral("FormeqS"));
    b.ApriQualunque();
    // Set after opening, so that leaving with Sì can be seen to reset it.
    b.m.ContaEsatti = 3;
    b.dialoghi.Accoda(Risposta::Si);
    // The menu window that reopens takes one draw of 18.
    b.rnd.AccodaIntero(0, 18);
    b.Voce("mnusci")->trigger();
    Ambiente::Attendi();
    QVERIFY(!b.F().Caricata());
    QVERIFY(b.Finestra(NomiFinestre::Menu).Caricata());
    QCOMPARE(b.m.ContaEsatti, 0);
}

void TestEquivalenzeFinestra::stampaScheda_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("tipo");
    // Rows give the TipoScheda value per window: FormeqC 1, FormeqL 2, Formeqp 3, FormeqS 4.
    // Printing leaves the exercise window loaded as well.
    QTest::newRow("FormeqC") << "FormeqC" << 1;
    QTest::newRow("FormeqL") << "FormeqL" << 2;
    QTest::newRow("Formeqp") << "Formeqp" << 3;
    QTest::newRow("FormeqS") << "FormeqS" << 4;
}

void TestEquivalenzeFinestra::stampaScheda()
{
    QFETCH(QString, finestra);
    QFETCH(int, tipo);
    Banco b(finestra);
    b.ApriQualunque();
    b.Voce("mnustampa")->trigger();
    QCOMPARE(int(b.m.TipoScheda), tipo);
    QVERIFY(b.Finestra(NomiFinestre::SchedaEquivalenze).Caricata());
    QVERIFY(b.F().Caricata());
}

void TestEquivalenzeFinestra::unitaDelPesoRestano()
{
    Banco b(QStringLiteral("Formeqp"));
    b.ApriQualunque();
    // Formeqp fills ten unit slots and FormeqL only seven, so slots 7 to 9 keep the weight names
    // after the switch.
    b.Finestra(QStringLiteral("Formeqp")).Unload();
    b.finestra = QStringLiteral("FormeqL");
    b.Apri(M35);
    QCOMPARE(b.m.Unita[3], QStringLiteral("m"));
    QCOMPARE(b.m.Unita[7], QStringLiteral("dg"));
    QCOMPARE(b.m.Unita[8], QStringLiteral("cg"));
    QCOMPARE(b.m.Unita[9], QStringLiteral("mg"));
}

// QTEST_MAIN builds a QApplication, which these widget tests need.
QTEST_MAIN(TestEquivalenzeFinestra)
#include "test_equivalences_window.moc"
