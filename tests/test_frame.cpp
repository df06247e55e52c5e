/*
 * Tests the shared exercise frame through a minimal exercise family whose right and wrong answers
 * the test triggers directly. Each test builds a Banco holding the menu window and one
 * FamigliaProva under a chosen window name. It queues the random draws the frame will take, then
 * answers, clicks controls or triggers menu actions. It then checks faces, counter labels, sounds,
 * the avanti button, geometry and menus. FamigliaProva records each item it loads and each block
 * and unblock the frame asks for, so the tests can tell which ones the frame requested.
 */
#include "platform/design.h"
#include "shell/form_esercizio.h"
#include "shell/form_menu.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

namespace {
// The least family on the frame: its item is a number, its answers come from the test.
class FamigliaProva final : public FormEsercizio {
public:
    using FormEsercizio::FormEsercizio;
    // Counts the items loaded through NuovoElemento; Form_Load loads the first, so a freshly shown
    // window reports 1.
    int elementi = 0;
    // The move passed to each BloccaRisposte call, in order; giustaInAttesa and giustaAutomatica
    // show that waiting mode adds one per correct answer and automatic mode adds none.
    std::vector<int> blocchi;
    // How many times SbloccaRisposte ran; in this family only the avanti click calls it.
    int sblocchi = 0;

    // Runs the frame's steps for a right answer in this order: happy face, one more correct count,
    // then AttendiOProsegui with the move, which in waiting mode blocks answers and enables avanti
    // and otherwise loads a new item at once.
    void Giusta(int mossa)
    {
        MostraEsito(true);
        SegnaEsatto();
        AttendiOProsegui(mossa);
    }
    // A wrong answer shows the sad face and counts an error; the tests see no block, no new item
    // and no random draw follow from it.
    void Sbagliata()
    {
        MostraEsito(false);
        SegnaErrato();
    }

protected:
    void CreaControlliFamiglia(QWidget*) override {}
    // Runs when the window is shown: prepares the avanti button and the counter labels, then loads
    // the first item, which takes the draw Banco queued.
    void Form_Load() override
    {
        PreparaAvanti();
        AzzeraEtichette();
        NuovoElemento();
    }
    // The tests tie one queued random draw to each item's colours (giustaInAttesa checks the
    // colour that follows), and the item is counted only after its colours are loaded.
    void NuovoElemento() override
    {
        CaricaColori();
        ++elementi;
    }
    void BloccaRisposte(int mossa) override { blocchi.push_back(mossa); }
    void SbloccaRisposte() override { ++sblocchi; }
    // Disables avanti first, then reopens the answers and loads the next item; giustaInAttesa
    // checks all three after one click.
    void BottoneAvanti_Click() override
    {
        BottoneAvanti->setEnabled(false);
        SbloccaRisposte();
        NuovoElemento();
    }
};

// A test environment with no windows of its own that registers the menu window and then the family
// under nome. It sets the waiting mode before Show, because Form_Load already decides whether
// avanti shows (appenaAperta checks this on opening). It also queues the one draw the first item
// takes.
struct Banco : Ambiente {
    explicit Banco(bool attende, const QString& nome = QStringLiteral("FormSimL"))
        : Ambiente(Finestre::Nessuna)
    {
        forms.Aggiungi(std::make_unique<FormMenu>(m));
        // Aggiungi hands back the stored form as a reference; the downcast matches the type just
        // created, and f points at the form held in forms.
        f = static_cast<FamigliaProva*>(&forms.Aggiungi(std::make_unique<FamigliaProva>(m, nome)));
        m.AttendiBottone = attende;
        rnd.AccodaIntero(0, 18);
        f->Show();
    }
    FamigliaProva* f;
    QString Testo(const char* nome) { return Controllo<QLabel>(f->Nome(), QLatin1String(nome))->text(); }
    QToolButton* Bottone(const char* nome) { return Controllo<QToolButton>(f->Nome(), QLatin1String(nome)); }
    // Both faces share one rectangle (see posizioni), so Felice and Triste check that exactly one
    // is shown; two faces or no face fails both.
    bool Felice() { return !Bottone("ComandoIconaSi")->isHidden() && Bottone("ComandoIconaNo")->isHidden(); }
    bool Triste() { return Bottone("ComandoIconaSi")->isHidden() && !Bottone("ComandoIconaNo")->isHidden(); }
    QAction* Voce(const char* nome) { return f->Finestra()->menuBar()->findChild<QAction*>(QLatin1String(nome)); }
};
} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void appenaAperta_data();
    void appenaAperta();
    void mossaSbagliata();
    void giustaInAttesa();
    void giustaAutomatica();
    void azzeraConteggio();
    void contatoriAlLimite();
    void contatoriLeggibili_data();
    void contatoriLeggibili();
    void facceNonFannoNulla();
    void menuDellaFinestra_data();
    void menuDellaFinestra();
    void posizioni();
    void informazioniEdEsci();
};

void TestFrame::appenaAperta_data()
{
    QTest::addColumn<bool>("attende");
    QTest::newRow("attesa") << true;
    QTest::newRow("automatico") << false;
}

// In both modes the window opens with the sad face and both counters at a bare "0"; avanti is
// visible only when waiting and then starts disabled, and exactly one item is loaded.
void TestFrame::appenaAperta()
{
    QFETCH(bool, attende);
    Banco c(attende);
    QVERIFY(c.Triste());
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(c.Testo("EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(c.Testo("Label1"), QStringLiteral("Esatti"));
    QCOMPARE(c.Testo("Label2"), QStringLiteral("Errati"));
    QCOMPARE(c.f->AvantiVisibile(), attende);
    if (attende)
        QVERIFY(!c.Bottone("BottoneAvanti")->isEnabled());
    QCOMPARE(c.Bottone("BottoneAvanti")->text(), QStringLiteral("avanti"));
    QCOMPARE(c.f->elementi, 1);
}

void TestFrame::mossaSbagliata()
{
    Banco c(true);
    c.f->Sbagliata();
    c.f->Sbagliata();
    QVERIFY(c.Triste());
    QCOMPARE(c.m.ContaErrati, 2);
    // Once a count changes, its text gets a leading blank: " 2", unlike the bare "0" shown on
    // opening.
    QCOMPARE(c.Testo("EtichettaErrati"), QStringLiteral(" 2"));
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(c.suono.Richiesti(), std::vector<QString>(2, Ambiente::CartellaEseguibile + "/suoni/no.wav"));
    QVERIFY(!c.Bottone("BottoneAvanti")->isEnabled());
    QCOMPARE(c.f->elementi, 1);
    // Only the draw Banco queued for the first item was taken, so wrong answers draw nothing.
    QCOMPARE(c.rnd.Estratti(), std::size_t(1));
}

void TestFrame::giustaInAttesa()
{
    Banco c(true);
    // A correct answer takes one draw; the draw queued here comes before the si3.wav request
    // checked below.
    c.rnd.AccodaIntero(2, 4);
    c.f->Giusta(5);
    QVERIFY(c.Felice());
    QCOMPARE(c.m.ContaEsatti, 1);
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral(" 1"));
    QCOMPARE(c.suono.Richiesti().back(), Ambiente::CartellaEseguibile + "/suoni/si3.wav");
    QVERIFY(c.Bottone("BottoneAvanti")->isEnabled());
    // Waiting mode blocks answers with the move given to Giusta and loads no new item until avanti
    // is pressed.
    QCOMPARE(c.f->blocchi, std::vector<int>{5});
    QCOMPARE(c.f->elementi, 1);

    // "avanti": disabled again, answers open, a new item in a new colour; the face stays.
    c.rnd.AccodaIntero(7, 18);
    c.Clic(c.f->Nome(), QStringLiteral("BottoneAvanti"));
    QVERIFY(!c.Bottone("BottoneAvanti")->isEnabled());
    QVERIFY(c.f->AvantiVisibile());
    QCOMPARE(c.f->sblocchi, 1);
    QCOMPARE(c.f->elementi, 2);
    QVERIFY(c.Felice());
    QCOMPARE(c.f->Area()->palette().color(QPalette::Window), Colore(0x000040C0));
}

void TestFrame::giustaAutomatica()
{
    Banco c(false);
    // Automatic mode takes two draws: one for the correct answer, as in waiting mode, and one for
    // the next item's colours. Rimasti checks that both were used.
    c.rnd.AccodaIntero(0, 4);
    c.rnd.AccodaIntero(16, 18);
    c.f->Giusta(1);
    QVERIFY(c.Felice());
    // No avanti and no block: the new item comes at once, so elementi is 2.
    QVERIFY(!c.f->AvantiVisibile());
    QVERIFY(c.f->blocchi.empty());
    QCOMPARE(c.f->elementi, 2);
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral(" 1"));
    QCOMPARE(c.rnd.Rimasti(), std::size_t(0));
}

void TestFrame::azzeraConteggio()
{
    Banco c(true);
    c.f->Sbagliata();
    c.rnd.AccodaIntero(0, 4);
    c.f->Giusta(0);
    // MenuAzzera zeros both counts and puts both labels back to a bare "0"; the next wrong answer
    // counts from zero again and shows " 1".
    c.Voce("MenuAzzera")->trigger();
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(c.Testo("EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(c.m.ContaEsatti, 0);
    QCOMPARE(c.m.ContaErrati, 0);
    // The face, the item and "avanti" stay as they were.
    QVERIFY(c.Felice());
    QCOMPARE(c.f->elementi, 1);
    QVERIFY(c.Bottone("BottoneAvanti")->isEnabled());
    c.f->Sbagliata();
    QCOMPARE(c.Testo("EtichettaErrati"), QStringLiteral(" 1"));
}

void TestFrame::contatoriAlLimite()
{
    Banco c(true);
    // The counts stop at 32767, the largest 16-bit value: one more answer of each kind leaves both
    // unchanged, though both sounds are still requested.
    c.m.ContaEsatti = 32767;
    c.m.ContaErrati = 32767;
    c.f->Sbagliata();
    c.rnd.AccodaIntero(0, 4);
    c.f->Giusta(0);
    QCOMPARE(c.m.ContaEsatti, 32767);
    QCOMPARE(c.m.ContaErrati, 32767);
    QCOMPARE(c.Testo("EtichettaEsatti"), QStringLiteral(" 32767"));
    QCOMPARE(c.Testo("EtichettaErrati"), QStringLiteral(" 32767"));
    QCOMPARE(c.suono.Richiesti().size(), std::size_t(2));
}

void TestFrame::contatoriLeggibili_data()
{
    QTest::addColumn<int>("valore");
    QTest::newRow("9") << 9;
    QTest::newRow("999") << 999;
    QTest::newRow("1000") << 1000;
    QTest::newRow("32767") << 32767;
}

void TestFrame::contatoriLeggibili()
{
    // The whole text shows, in its design place, before "Errati" and before the faces.
    QFETCH(int, valore);
    Banco c(true, QStringLiteral("FormeqL"));
    // Each count is set one below valore, and one answer of each kind raises it, so both labels
    // show valore with its leading blank.
    c.m.ContaEsatti = static_cast<std::int16_t>(valore - 1);
    c.m.ContaErrati = static_cast<std::int16_t>(valore - 1);
    c.f->Sbagliata();
    c.rnd.AccodaIntero(0, 4);
    c.f->Giusta(0);
    auto* label2 = c.Controllo<QLabel>(c.f->Nome(), QStringLiteral("Label2"));
    auto* faccia = c.Bottone("ComandoIconaSi");
    struct Attesa {
        const char* nome;
        QRect design;
        int limite;
    };
    // Each label keeps its design position and height but must end left of the next control:
    // Label2 for the correct count, the faces for the errors.
    const Attesa attese[] = {{"EtichettaEsatti", Twips(1440, 255, 975, 615), label2->x()},
                             {"EtichettaErrati", Twips(3840, 255, 855, 615), faccia->x()}};
    for (const Attesa& a : attese) {
        auto* l = c.Controllo<QLabel>(c.f->Nome(), QLatin1String(a.nome));
        const QString testo = QLatin1Char(' ') + QString::number(valore);
        QCOMPARE(l->text(), testo);
        QCOMPARE(l->pos(), a.design.topLeft());
        QCOMPARE(l->height(), a.design.height());
        const int voluta = l->fontMetrics().horizontalAdvance(testo);
        QVERIFY2(l->width() >= voluta, a.nome);
        // The width grows to the size hint only when the design width is too narrow for the text.
        QCOMPARE(l->width(), std::max(a.design.width(), l->sizeHint().width()));
        QVERIFY2(l->geometry().right() < a.limite, a.nome);
    }
    // Back to the design size once the text fits again.
    c.Voce("MenuAzzera")->trigger();
    QCOMPARE(c.Controllo<QLabel>(c.f->Nome(), QStringLiteral("EtichettaEsatti"))->geometry(), attese[0].design);
    QCOMPARE(c.Controllo<QLabel>(c.f->Nome(), QStringLiteral("EtichettaErrati"))->geometry(), attese[1].design);
}

void TestFrame::facceNonFannoNulla()
{
    Banco c(true);
    c.Clic(c.f->Nome(), QStringLiteral("ComandoIconaNo"));
    c.rnd.AccodaIntero(0, 4);
    c.f->Giusta(0);
    c.Clic(c.f->Nome(), QStringLiteral("ComandoIconaSi"));
    QVERIFY(c.Felice());
    QCOMPARE(c.f->elementi, 1);
    QCOMPARE(c.m.ContaEsatti, 1);
}

void TestFrame::menuDellaFinestra_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("voci");
    // Each row lists the menu actions in order as objectName=text. Texts are compared exactly, so
    // each window's own number of trailing blanks counts, and so does the exit action's name,
    // which in FormeqS is mnusci.
    const QString azzera8 = QStringLiteral("Azzera conteggio        ");
    const QString stampa = QStringLiteral("Stampa scheda        ");
    QTest::newRow("FormeqL") << QStringLiteral("FormeqL")
                             << QStringList{"MenuAzzera=Azzera conteggio         ", "mnustampa=" + stampa,
                                            "MenuInformazioni=Informazioni          ", "mnuesci=Esci"};
    QTest::newRow("FormeqS") << QStringLiteral("FormeqS")
                             << QStringList{"MenuAzzera=" + azzera8, "mnustampa=" + stampa,
                                            "MenuInformazioni=Informazioni          ", "mnusci=Esci"};
    QTest::newRow("FormInsP") << QStringLiteral("FormInsP")
                              << QStringList{"MenuAzzera=" + azzera8, "mnustampa=" + stampa,
                                             "MenuInformazioni=Informazioni           ", "mnuesci=Esci"};
    QTest::newRow("FormOrdc") << QStringLiteral("FormOrdc")
                              << QStringList{"MenuAzzera=" + azzera8, "MenuInformazioni=Informazioni     ",
                                             "mnuesci=Esci"};
    QTest::newRow("FormOrdp") << QStringLiteral("FormOrdp")
                              << QStringList{"MenuAzzera=" + azzera8, "MenuInformazioni=Informazioni         ",
                                             "mnuesci=Esci"};
}

void TestFrame::menuDellaFinestra()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, voci);
    Banco c(true, finestra);
    QStringList trovate;
    QMenuBar* barra = c.f->Finestra()->menuBar();
    // Reads the actions off the window's own menu bar, in their order.
    for (QAction* a : barra->actions())
        trovate << a->objectName() + "=" + a->text();
    QCOMPARE(trovate, voci);
    // Inside the window even where the desktop offers a global menu.
    QVERIFY(!barra->isNativeMenuBar());
    QVERIFY(barra->isVisible());
    QCOMPARE(barra->window(), c.f->Finestra());
}

void TestFrame::posizioni()
{
    // FormeqL: Label1 at 600, 375 twips, "avanti" at 6240, 4560.
    Banco c(true, QStringLiteral("FormeqL"));
    // FormeqL's client area in pixels; Twips turns the design rectangles below into pixel
    // rectangles for the comparison.
    QCOMPARE(c.f->Area()->size(), QSize(712, 518));
    auto posto = [&](const char* nome) { return c.Controllo<QWidget>(c.f->Nome(), QLatin1String(nome))->geometry(); };
    QCOMPARE(posto("Label1"), Twips(600, 375, 735, 375));
    QCOMPARE(posto("EtichettaEsatti"), Twips(1440, 255, 975, 615));
    QCOMPARE(posto("Label2"), Twips(3000, 375, 735, 495));
    QCOMPARE(posto("EtichettaErrati"), Twips(3840, 255, 855, 615));
    QCOMPARE(posto("ComandoIconaSi"), Twips(6120, 120, 855, 750));
    // Both faces occupy one rectangle, which is why Felice and Triste look at visibility and not
    // at position.
    QCOMPARE(posto("ComandoIconaNo"), posto("ComandoIconaSi"));
    QCOMPARE(posto("BottoneAvanti"), Twips(6240, 4560, 1935, 975));
}

void TestFrame::informazioniEdEsci()
{
    Banco c(true);
    c.f->Sbagliata();
    // The information box is an Ok box with the information icon and the program's title.
    c.Voce("MenuInformazioni")->trigger();
    QCOMPARE(c.dialoghi.Richieste().back().icona, Icona::Informazione);
    QCOMPARE(c.dialoghi.Richieste().back().bottoni, Bottoni::Ok);
    QCOMPARE(c.dialoghi.Richieste().back().titolo, QStringLiteral("Orvanta"));
    // Esci asks for confirmation; answered No, the window stays loaded with its face, error count
    // and item untouched.
    c.dialoghi.Accoda(Risposta::No);
    c.Voce("mnuesci")->trigger();
    QVERIFY(c.f->Caricata());
    QVERIFY(c.Triste());
    QCOMPARE(c.m.ContaErrati, 1);
    QCOMPARE(c.f->elementi, 1);

    // Answered Yes, the window closes and the menu window is loaded; the error count is back to 0.
    c.dialoghi.Accoda(Risposta::Si);
    c.rnd.AccodaIntero(0, 18);
    c.Voce("mnuesci")->trigger();
    // Attendi lets the closing and the menu's opening finish before the checks.
    Ambiente::Attendi();
    QVERIFY(!c.f->Caricata());
    QVERIFY(c.Finestra(NomiFinestre::Menu).Caricata());
    QCOMPARE(c.m.ContaErrati, 0);
}

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
