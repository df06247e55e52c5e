#include "exercises/abacus_insertion/form_inserimento.h"
#include "exercises/abacus_insertion/misura_abaco.h"
#include "platform/design.h"
#include "platform/drag.h"
#include "shell/colori.h"
#include "shell/nomi_finestre.h"
#include "support/banco_esercizio.h"
#include "support/form_finta.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace {

// One measure as the draws make it: the window, its source unit, the layout and the digits.
struct Voce {
    const char* finestra;
    TipoMisura tipo;
    int sorgente;
    // Given as a letter; Banco::Accoda turns it into its index within the source's layout table.
    char lettera;
    std::array<int, 3> cifre;
};

// m 34,5: 3 dam, 4 m, 5 dm.
constexpr Voce M345 = {"FormInsL", TipoMisura::Lunghezza, 3, 'D', {3, 4, 5}};
// dam 345: 3 km, 4 hm, 5 dam.
constexpr Voce Dam345 = {"FormInsL", TipoMisura::Lunghezza, 2, 'F', {3, 4, 5}};
// dam 555: three equal digits, each with its own column.
constexpr Voce Dam555 = {"FormInsL", TipoMisura::Lunghezza, 2, 'F', {5, 5, 5}};
// cm 7.
constexpr Voce Cm7 = {"FormInsL", TipoMisura::Lunghezza, 5, 'A', {7, 8, 9}};
// hl 56: 5 on the blank column left of hl, 6 hl.
constexpr Voce Hl56 = {"FormInsC", TipoMisura::Capacita, 1, 'E', {5, 6, 1}};
// Mg 4,2: 4 Mg, 2 kg.
constexpr Voce Mg42 = {"FormInsP", TipoMisura::Peso, 2, 'B', {4, 2, 9}};
// mg 8: on the last column, lower-case.
constexpr Voce Milligrammi8 = {"FormInsP", TipoMisura::Peso, 9, 'A', {8, 1, 1}};
// kmq 12,3456.
constexpr Voce Kmq = {"FormInsS", TipoMisura::Superficie, 0, 'C', {12, 34, 56}};

const QString Schede[] = {QStringLiteral("formStampa1"), QStringLiteral("formStampa2"),
                          QStringLiteral("formStampa3"), QStringLiteral("formStampa4")};

// The four insertion windows and stand-ins for the four abacus sheet windows.
struct Banco : BancoEsercizio {
    // The base registers no window, so every insertion design and every sheet is added here,
    // letting menu actions find them.
    explicit Banco(const QString& nome, bool attende = true) : BancoEsercizio(nome, attende)
    {
        for (const DisegnoInserimento& d : DisegniInserimento)
            forms.Aggiungi(std::make_unique<FormInserimento>(m, d));
        for (const QString& s : Schede)
            forms.Aggiungi(std::make_unique<FormFinta>(m, s));
    }

    // The six draws of one item: colour, source, the three digits, the layout.
    void Accoda(const Voce& v, int colore = 0)
    {
        // The colour draw comes first, among 18; it decides the window's background for the
        // measure.
        rnd.AccodaIntero(colore, 18);
        const TabellaUnita& t = TabellaDi(v.tipo);
        // Source and digits are queued the same way GeneraMisuraAbaco draws them: an index from
        // PrimaUnita, then each digit offset from CifraMinima.
        rnd.AccodaIntero(v.sorgente - t.PrimaUnita, t.NumeroUnita);
        const DescrittoreAbaco& a = AbacoDi(v.tipo);
        for (int c : v.cifre)
            rnd.AccodaIntero(c - a.CifraMinima, a.CifraMassima - a.CifraMinima + 1);
        const auto elenco = TabellaDisposizioni(v.tipo, v.sorgente);
        // The letter becomes its position in the source's table. For example, Dam345 asks source 2
        // for F, index 5 among 6.
        const auto k = std::find_if(elenco.begin(), elenco.end(),
                                    [&](const Disposizione& d) { return d.Lettera == v.lettera; });
        if (k == elenco.end())
            qFatal("layout %c not offered by unit %d", v.lettera, v.sorgente);
        // Queued last, as the layout is the sixth draw of a measure.
        rnd.AccodaIntero(static_cast<int>(k - elenco.begin()), static_cast<int>(elenco.size()));
    }
    void Apri(const Voce& v)
    {
        Accoda(v);
        // Show loads the window and takes the six queued draws. Waiting for exposure makes sure
        // widgets are mapped before any drag hits them.
        F().Show();
        QVERIFY(QTest::qWaitForWindowExposed(F().Finestra()));
    }

    FormInserimento& F() { return static_cast<FormInserimento&>(Finestra(finestra)); }
    EtichettaBersaglio* Colonna(int i) { return C<EtichettaBersaglio>(QStringLiteral("EtNumero(%1)").arg(i)); }
    BottoneTrascinabile* Cifra(int i) { return C<BottoneTrascinabile>(QStringLiteral("ComandoNumero(%1)").arg(i)); }

    QStringList Colonne()
    {
        QStringList c;
        // Stops at the first missing name, so the count follows the window's own columns, 7 or 10.
        for (int i = 0; Colonna(i); ++i)
            c << Colonna(i)->text();
        return c;
    }
    QList<int> CifreVisibili()
    {
        QList<int> v;
        // All three buttons exist for every measure; one is hidden when it is unused or already
        // placed.
        for (int i = 0; i < 3; ++i)
            if (!Cifra(i)->isHidden())
                v << i;
        return v;
    }

    using BancoEsercizio::Trascina;
    // The using-declaration above keeps the base's QWidget overload visible beside this int
    // overload, which the name would otherwise hide.
    void Trascina(int cifra, QPoint a) { Trascina(Cifra(cifra), a); }
    // Drops at the column's centre, mapped into window coordinates.
    void Rilascia(int cifra, int colonna) { Trascina(cifra, Centro(Colonna(colonna))); }
};

// The bands of rows of a label that hold dark ink, as the screen shows them.
int RigheScritte(QLabel* l)
{
    // The label is rendered as it would be on screen; a pixel counts as ink when each channel is
    // below 100.
    const QImage im = l->grab().toImage();
    int bande = 0;
    bool prima = false;
    // Two pixels are skipped on each side, so the box frame is not taken for text.
    for (int y = 2; y < im.height() - 2; ++y) {
        bool scritta = false;
        for (int x = 2; x < im.width() - 2 && !scritta; ++x) {
            const QColor c = im.pixelColor(x, y);
            scritta = c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
        // Only a switch from blank to inked rows starts a band, so two text lines separated by
        // blank rows count 2, whatever their height.
        if (scritta && !prima)
            ++bande;
        prima = scritta;
    }
    return bande;
}

} // namespace
// Declared after the namespace, so that QFETCH and the data columns can carry a Voce.
Q_DECLARE_METATYPE(Voce)

class TestInserimentoFinestra : public QObject {
    Q_OBJECT
private slots:
    void apertaDalMenu_data();
    void apertaDalMenu();
    void caricamento_data();
    void caricamento();
    void misuraSulloSchermo_data();
    void misuraSulloSchermo();
    void rilascioGiusto_data();
    void rilascioGiusto();
    void rilascioSbagliato_data();
    void rilascioSbagliato();
    void rilascioSenzaEffetto_data();
    void rilascioSenzaEffetto();
    void clicSenzaEffetto();
    void colonnaPienaACapo();
    void mosseFinoAlCompletamento();
    void completamentoInAttesa_data();
    void completamentoInAttesa();
    void completamentoAutomatico();
    void stampaScheda_data();
    void stampaScheda();
    void azzeraTieneMisura();
};

void TestInserimentoFinestra::apertaDalMenu_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("finestra");
    QTest::newRow("Command6") << "Command6" << "FormInsC";
    QTest::newRow("Command7") << "Command7" << "FormInsP";
    QTest::newRow("Command8") << "Command8" << "FormInsL";
    QTest::newRow("Command9") << "Command9" << "FormInsS";
}

void TestInserimentoFinestra::apertaDalMenu()
{
    QFETCH(QString, comando);
    QFETCH(QString, finestra);
    Ambiente a;
    // Six draws of 0: colour, source, three digits and layout of the first measure.
    ApriDalMenu(a, comando, 6);
    // The menu is unloaded once the exercise opens.
    QVERIFY(!a.Finestra(NomiFinestre::Menu).Caricata());
    QVERIFY(a.Finestra(finestra).Caricata());
    QCOMPARE(a.rnd.Rimasti(), std::size_t(0));
}

void TestInserimentoFinestra::caricamento_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("unita");
    QTest::addColumn<QList<int>>("rosse");
    QTest::addColumn<QList<int>>("colonne"); // first left, step, width, font pixels
    QTest::addColumn<QRect>("label3");
    QTest::addColumn<QPoint>("label4");
    QTest::addColumn<QSize>("area");
    QTest::newRow("FormInsL") << "FormInsL" << QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}
                              << QList<int>{3} << QList<int>{16, 80, 49, 24} << QRect(88, 248, 65, 49)
                              << QPoint(28, 350) << QSize(613, 408);
    QTest::newRow("FormInsC") << "FormInsC" << QStringList{"  ", "hl", "dal", "l", "dl", "cl", "ml"}
                              << QList<int>{3} << QList<int>{8, 80, 65, 24} << QRect(88, 248, 65, 49)
                              << QPoint(16, 408) << QSize(634, 459);
    QTest::newRow("FormInsP") << "FormInsP"
                              << QStringList{"t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"}
                              << QList<int>{3, 6} << QList<int>{8, 64, 49, 24} << QRect(88, 248, 65, 49)
                              << QPoint(21, 392) << QSize(706, 474);
    QTest::newRow("FormInsS") << "FormInsS" << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"}
                              << QList<int>{3} << QList<int>{16, 80, 57, 21} << QRect(64, 248, 89, 49)
                              << QPoint(21, 364) << QSize(644, 520);
}

void TestInserimentoFinestra::caricamento()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, unita);
    QFETCH(QList<int>, rosse);
    QFETCH(QList<int>, colonne);
    QFETCH(QRect, label3);
    QFETCH(QPoint, label4);
    QFETCH(QSize, area);
    Banco b(finestra);
    // Set before Show to prove that loading keeps the shared counters while the captions read "0".
    b.m.ContaEsatti = 4;
    b.m.ContaErrati = 2;
    // Slot 10 is past every kind's units, weight having the most at ten, so loading must leave it
    // alone.
    b.m.Unita[10] = QStringLiteral("left by another window");
    for (int i = 0; i < 6; ++i)
        b.rnd.Accoda(0.0);
    b.F().Show();

    QCOMPARE(b.rnd.Estratti(), std::size_t(6));
    for (int i = 0; i < unita.size(); ++i)
        QCOMPARE(b.m.Unita[static_cast<std::size_t>(i)], unita[i]);
    QCOMPARE(b.m.Unita[10], QStringLiteral("left by another window"));
    b.VerificaCaricata(4, 2, area);
    // The check above fails only inside the helper, so this return keeps the code below from using
    // controls that may be missing.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(b.Colonne(), unita);
    for (int i = 0; i < unita.size(); ++i) {
        EtichettaBersaglio* c = b.Colonna(i);
        QCOMPARE(c->Indice(), i);
        // For example, FormInsL column 2 sits at x = 16 + 80 x 2 = 176, y 72, width 49, height 97.
        QCOMPARE(c->geometry(), QRect(colonne[0] + colonne[1] * i, 72, colonne[2], 97));
        QCOMPARE(c->font().pixelSize(), colonne[3]);
        QVERIFY(c->font().bold());
        // Red marks the listed columns, such as 3 for every kind and also 6 for weight; every
        // other column is white.
        QCOMPARE(c->palette().color(c->backgroundRole()), rosse.contains(i) ? QColor(Qt::red) : QColor(Qt::white));
        QVERIFY(c->autoFillBackground());
        QCOMPARE(c->frameShape(), QFrame::Box);
        QVERIFY(c->alignment() & Qt::AlignHCenter);
    }
    // One past the last unit there is no column, which is how Colonne knows where to stop.
    QVERIFY(!b.Colonna(unita.size()));

    auto* l3 = b.C<QLabel>(QStringLiteral("Label3"));
    QCOMPARE(l3->geometry(), label3);
    QCOMPARE(l3->font().pixelSize(), 32);
    QCOMPARE(l3->palette().color(l3->backgroundRole()), Colore(ColoreSfondoFinestra));
    QCOMPARE(l3->frameShape(), QFrame::NoFrame);
    QVERIFY(l3->alignment() & Qt::AlignLeft);

    auto* l4 = b.C<QLabel>(QStringLiteral("Label4"));
    QCOMPARE(l4->text(), QStringLiteral("Trascina ogni cifra al posto esatto nell'abaco"));
    QCOMPARE(l4->pos(), label4);
    QCOMPARE(l4->width(), 339);
    QVERIFY(l4->height() >= 19);
    // All of the sentence shows, on as many lines as it takes.
    QVERIFY(l4->height() >= l4->heightForWidth(l4->width()));
    QCOMPARE(l4->font().pixelSize(), 16);
    QVERIFY(l4->wordWrap());
    QVERIFY(!l4->autoFillBackground());

    for (int i = 0; i < 3; ++i) {
        // Digits start at x 176, 256 and 336, 80 apart like the columns.
        QCOMPARE(b.Cifra(i)->geometry(), QRect(176 + 80 * i, 256, 49, 41));
        QCOMPARE(b.Cifra(i)->font().pixelSize(), 24);
    }
    for (int i = 0; i < 2; ++i) {
        auto* v = b.C<QLabel>(QStringLiteral("virgola(%1)").arg(i));
        QCOMPARE(v->text(), QStringLiteral(","));
        // Commas at x 232 and 312 sit across the gap after the first and second buttons.
        QCOMPARE(v->geometry(), QRect(232 + 80 * i, 232, 25, 89));
        QCOMPARE(v->font().pixelSize(), 66);
        QVERIFY(v->font().bold());
        QVERIFY(!v->autoFillBackground());
    }
    // The first measure has its colour before the window shows.
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[0]));
}

void TestInserimentoFinestra::misuraSulloSchermo_data()
{
    QTest::addColumn<Voce>("voce");
    QTest::addColumn<QString>("unita");
    QTest::addColumn<QStringList>("cifre");
    QTest::addColumn<QStringList>("tag");
    QTest::addColumn<int>("virgola"); // the comma shown: -1 none
    QTest::newRow("m 34,5") << M345 << "m" << QStringList{" 3", " 4", " 5"} << QStringList{"dam", "m", "dm"} << 1;
    QTest::newRow("dam 345") << Dam345 << "dam" << QStringList{" 3", " 4", " 5"} << QStringList{"km", "hm", "dam"} << -1;
    QTest::newRow("cm 7") << Cm7 << "cm" << QStringList{" 7"} << QStringList{"cm"} << -1;
    QTest::newRow("hl 56") << Hl56 << "hl" << QStringList{" 5", " 6"} << QStringList{"  ", "hl"} << -1;
    QTest::newRow("Mg 4,2") << Mg42 << "Mg" << QStringList{" 4", " 2"} << QStringList{"Mg", "kg"} << 0;
    QTest::newRow("mg 8") << Milligrammi8 << "mg" << QStringList{" 8"} << QStringList{"mg"} << -1;
    QTest::newRow("kmq 12,3456") << Kmq << "kmq" << QStringList{" 12", " 34", " 56"} << QStringList{"kmq", "hmq", "damq"} << 0;
}

void TestInserimentoFinestra::misuraSulloSchermo()
{
    QFETCH(Voce, voce);
    QFETCH(QString, unita);
    QFETCH(QStringList, cifre);
    QFETCH(QStringList, tag);
    QFETCH(int, virgola);
    Banco b(voce.finestra);
    b.Apri(voce);
    QCOMPARE(b.Testo(QStringLiteral("Label3")), unita);
    QCOMPARE(b.CifreVisibili().size(), cifre.size());
    for (int i = 0; i < cifre.size(); ++i) {
        QVERIFY(!b.Cifra(i)->isHidden());
        QCOMPARE(b.Cifra(i)->text(), cifre[i]);
        // Each button carries the tag of the column it belongs on, which is what a drop is judged
        // against.
        QCOMPARE(FormInserimento::Tag(b.Cifra(i)), tag[i]);
    }
    for (int i = 0; i < 2; ++i)
        QCOMPARE(!b.C(QStringLiteral("virgola(%1)").arg(i))->isHidden(), i == virgola);
    QCOMPARE(int(b.F().NumeroCifre), cifre.size());
    QCOMPARE(int(b.F().Posizionati), 0);
    // Opening takes all six draws and no more.
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestInserimentoFinestra::rilascioGiusto_data()
{
    QTest::addColumn<Voce>("voce");
    QTest::addColumn<int>("cifra");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<bool>("angolo"); // dropped near the column's corner instead of its middle
    QTest::addColumn<QString>("testo");
    // Each expected caption is the column name, one space, then the button's own text: "km" + " "
    // + " 3".
    QTest::newRow("km") << Dam345 << 0 << 0 << false << "km  3";
    QTest::newRow("m, the unit shown") << M345 << 1 << 3 << false << "m  4";
    QTest::newRow("dm, at the corner") << M345 << 2 << 4 << true << "dm  5";
    // The blank column's two spaces, one more space, then " 5" gives four spaces before the digit.
    QTest::newRow("blank column") << Hl56 << 0 << 0 << false << "    5";
    QTest::newRow("Mg") << Mg42 << 0 << 2 << false << "Mg  4";
    QTest::newRow("damq") << Kmq << 2 << 2 << true << "damq  56";
}

void TestInserimentoFinestra::rilascioGiusto()
{
    QFETCH(Voce, voce);
    QFETCH(int, cifra);
    QFETCH(int, colonna);
    QFETCH(bool, angolo);
    QFETCH(QString, testo);
    Banco b(voce.finestra);
    b.Apri(voce);
    const QStringList prima = b.Colonne();
    const QList<int> visibili = b.CifreVisibili();
    EtichettaBersaglio* c = b.Colonna(colonna);
    // The corner point lies two pixels in from the left and three up from the bottom, still inside
    // the label.
    b.Trascina(cifra, angolo ? b.InFinestra(c, QPoint(2, c->height() - 3)) : b.Centro(c));

    QVERIFY(b.Felice());
    QCOMPARE(int(b.F().Posizionati), 1);
    QStringList dopo = prima;
    // Only the target column's caption changes.
    dopo[colonna] = testo;
    QCOMPARE(b.Colonne(), dopo);
    QVERIFY(b.Cifra(cifra)->isHidden());
    QList<int> restano = visibili;
    restano.removeOne(cifra);
    QCOMPARE(b.CifreVisibili(), restano);
    QVERIFY(b.suono.Richiesti().empty());
    // A single right drop makes no sound and changes no counter; both wait for the measure to be
    // complete.
    QCOMPARE(b.m.ContaEsatti, 0);
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestInserimentoFinestra::rilascioSbagliato_data()
{
    QTest::addColumn<Voce>("voce");
    QTest::addColumn<int>("cifra");
    QTest::addColumn<int>("colonna");
    QTest::newRow("next column") << M345 << 1 << 4;
    // The first digit of m 34,5 belongs to dam, not to the unit shown.
    QTest::newRow("the unit shown, for the first digit") << M345 << 0 << 3;
    // All three buttons show 5, but each belongs to its own column: button 0 is for km, not hm.
    QTest::newRow("same digit, other button's column") << Dam555 << 0 << 1;
    QTest::newRow("Mg on mg") << Mg42 << 0 << 9;
    QTest::newRow("mg on Mg") << Milligrammi8 << 0 << 2;
    QTest::newRow("blank column's digit on hl") << Hl56 << 0 << 1;
    QTest::newRow("hl's digit on the blank column") << Hl56 << 1 << 0;
}

void TestInserimentoFinestra::rilascioSbagliato()
{
    QFETCH(Voce, voce);
    QFETCH(int, cifra);
    QFETCH(int, colonna);
    Banco b(voce.finestra);
    b.Apri(voce);
    const QStringList prima = b.Colonne();
    const QList<int> visibili = b.CifreVisibili();
    // Remembered to check that a wrong drop puts the button back where it was.
    const QPoint posto = b.Cifra(cifra)->pos();
    b.Rilascia(cifra, colonna);

    b.VerificaPrimoErrore();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.Colonne(), prima);
    QCOMPARE(b.CifreVisibili(), visibili);
    QCOMPARE(b.Cifra(cifra)->pos(), posto);
    QCOMPARE(int(b.F().Posizionati), 0);

    // The same button may be dropped again, and each wrong drop counts.
    b.Rilascia(cifra, colonna);
    // The button stays in play after a wrong drop, so the second drop is judged and counted too.
    QCOMPARE(b.m.ContaErrati, 2);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    QCOMPARE(b.m.ContaEsatti, 0);
}

void TestInserimentoFinestra::rilascioSenzaEffetto_data()
{
    QTest::addColumn<QString>("bersaglio"); // a control, or "" for the window's background
    QTest::newRow("Label3") << "Label3";
    QTest::newRow("comma") << "virgola(1)";
    QTest::newRow("another digit") << "ComandoNumero(2)";
    QTest::newRow("instruction") << "Label4";
    QTest::newRow("counter") << "EtichettaErrati";
    QTest::newRow("face") << "ComandoIconaNo";
    QTest::newRow("avanti") << "BottoneAvanti";
    QTest::newRow("background") << "";
}

void TestInserimentoFinestra::rilascioSenzaEffetto()
{
    QFETCH(QString, bersaglio);
    Banco b(M345.finestra);
    b.Apri(M345);
    const QStringList prima = b.Colonne();
    const QColor sfondo = b.Sfondo();
    // Between columns 0 and 1, below the counters.
    const QPoint punto = bersaglio.isEmpty() ? b.InFinestra(b.F().Area(), QPoint(72, 120))
                                             : b.Centro(b.C(bersaglio));
    // For the background row the point must hit the area itself, not a child, or the drop would
    // land on something else.
    QVERIFY(!bersaglio.isEmpty() || b.F().Finestra()->childAt(punto) == b.F().Area());
    b.Trascina(1, punto);

    QVERIFY(b.Triste());
    QVERIFY(b.suono.Richiesti().empty());
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(b.Colonne(), prima);
    QCOMPARE(b.CifreVisibili(), (QList<int>{0, 1, 2}));
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(b.Sfondo(), sfondo);
    QVERIFY(!b.Avanti()->isEnabled());
    // No drag shape is left behind after a drop that does nothing.
    QVERIFY(!b.F().Finestra()->findChild<QWidget*>(QStringLiteral("SagomaTrascinamento")));

    // The digit is still in play.
    b.Rilascia(1, 3);
    // Button 1 of m 34,5 belongs on column 3, m.
    QVERIFY(b.Felice());
}

void TestInserimentoFinestra::clicSenzaEffetto()
{
    Banco b(Cm7.finestra);
    b.Apri(Cm7);
    // A plain click with no movement.
    b.Clic(b.finestra, QStringLiteral("ComandoNumero(0)"));
    QVERIFY(b.Triste());
    QVERIFY(b.suono.Richiesti().empty());
    QCOMPARE(b.Colonne(), (QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}));
    QVERIFY(!b.Cifra(0)->isHidden());
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(b.m.ContaEsatti, 0);
}

void TestInserimentoFinestra::colonnaPienaACapo()
{
    // A caption wider than its column goes on at the next blank; one that fits stays one line.
    Banco b(Dam345.finestra);
    b.Apri(Dam345);
    // Button 2 of dam 345 is dam's own digit; "dam  5" is wider than the 49-pixel column and
    // wraps.
    b.Rilascia(2, 2);
    QCOMPARE(RigheScritte(b.Colonna(2)), 2);
    QCOMPARE(RigheScritte(b.Colonna(3)), 1);

    Banco c(Hl56.finestra);
    c.Apri(Hl56);
    // The blank column's caption is only spaces, so no ink shows before the drop.
    QCOMPARE(RigheScritte(c.Colonna(0)), 0);
    c.Rilascia(0, 0);
    QCOMPARE(c.Colonna(0)->text(), QStringLiteral("    5"));
    QCOMPARE(RigheScritte(c.Colonna(0)), 1);
}

void TestInserimentoFinestra::mosseFinoAlCompletamento()
{
    Banco b(M345.finestra);
    b.Apri(M345);
    // Button 0, the 3, goes to dam, column 2.
    b.Rilascia(0, 2);
    QVERIFY(b.Felice());
    // A column that holds a digit takes no other.
    b.Rilascia(1, 2);
    // The column already holds a digit, so the drop is wrong even before the button's own column
    // is considered.
    QVERIFY(b.Triste());
    QCOMPARE(b.Colonna(2)->text(), QStringLiteral("dam  3"));
    // Column 4 is dm, not m: the second wrong drop.
    b.Rilascia(1, 4);
    QCOMPARE(b.m.ContaErrati, 2);
    b.Rilascia(1, 3);
    QVERIFY(b.Felice());
    // Two sounds, both from the wrong drops; the right drops made none.
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(2));
    QCOMPARE(b.m.ContaEsatti, 0);
    // The draw that picks the completion sound is queued before the last drop, which takes it: 2
    // among 4 plays si3.wav.
    b.rnd.AccodaIntero(2, 4);
    b.Rilascia(2, 4);
    // Completing the measure adds one to Esatti and leaves Errati as it was.
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.m.ContaErrati, 2);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(3));
    QVERIFY(b.suono.Richiesti().back().endsWith(QStringLiteral("/si3.wav")));
    QVERIFY(b.Felice());
}

void TestInserimentoFinestra::completamentoInAttesa_data()
{
    QTest::addColumn<Voce>("voce");
    QTest::addColumn<QList<int>>("colonne"); // the column of each digit, dropped in this order
    QTest::addColumn<QStringList>("piene");
    QTest::newRow("one digit") << Cm7 << QList<int>{5}
                               << QStringList{"km", "hm", "dam", "m", "dm", "cm  7", "mm"};
    QTest::newRow("three digits") << M345 << QList<int>{2, 3, 4}
                                  << QStringList{"km", "hm", "dam  3", "m  4", "dm  5", "cm", "mm"};
    QTest::newRow("three digits, last first") << Dam345 << QList<int>{0, 1, 2}
                                              << QStringList{"km  3", "hm  4", "dam  5", "m", "dm", "cm", "mm"};
}

void TestInserimentoFinestra::completamentoInAttesa()
{
    QFETCH(Voce, voce);
    QFETCH(QList<int>, colonne);
    QFETCH(QStringList, piene);
    Banco b(voce.finestra);
    b.Apri(voce);
    // Every drop but the last is silent and changes no counter.
    for (int i = 0; i + 1 < colonne.size(); ++i) {
        b.Rilascia(i, colonne[i]);
        QVERIFY(b.suono.Richiesti().empty());
        QCOMPARE(b.m.ContaEsatti, 0);
    }
    // A draw of 0 among 4 plays si1.wav on completion.
    b.rnd.AccodaIntero(0, 4);
    b.Rilascia(colonne.size() - 1, colonne.back());

    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(1));
    QVERIFY(b.suono.Richiesti().front().endsWith(QStringLiteral("/si1.wav")));
    QVERIFY(b.Felice());
    QVERIFY(b.Avanti()->isEnabled());
    QVERIFY(b.CifreVisibili().isEmpty());
    QCOMPARE(b.Colonne(), piene);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // The next measure's six draws, with colour 4, are queued for the avanti click, which takes
    // them all.
    b.Accoda(Dam345, 4);
    b.Clic(b.finestra, QStringLiteral("BottoneAvanti"));
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.Colonne(), (QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}));
    QCOMPARE(b.CifreVisibili(), (QList<int>{0, 1, 2}));
    QCOMPARE(b.Testo(QStringLiteral("Label3")), QStringLiteral("dam"));
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(int(b.F().NumeroCifre), 3);
    QVERIFY(b.Felice());
    // The background follows the colour drawn for the new measure, index 4.
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[4]));
    // Esatti is kept across measures.
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestInserimentoFinestra::completamentoAutomatico()
{
    // With attende false avanti stays hidden, and a completed measure is followed at once by the
    // next one.
    Banco b(M345.finestra, false);
    b.Apri(M345);
    QVERIFY(b.Avanti()->isHidden());
    b.Rilascia(0, 2);
    b.Rilascia(1, 3);
    // Both the sound draw and the next measure, Cm7, must be queued before the last drop, since
    // completion takes both.
    b.rnd.AccodaIntero(0, 4);
    b.Accoda(Cm7, 4);
    b.Rilascia(2, 4);

    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QCOMPARE(b.Testo(QStringLiteral("Label3")), QStringLiteral("cm"));
    QCOMPARE(b.Colonne(), (QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}));
    // Cm7 has one digit, so only button 0 shows, with no comma.
    QCOMPARE(b.CifreVisibili(), (QList<int>{0}));
    QCOMPARE(b.Cifra(0)->text(), QStringLiteral(" 7"));
    for (int i = 0; i < 2; ++i)
        QVERIFY(b.C(QStringLiteral("virgola(%1)").arg(i))->isHidden());
    QVERIFY(b.Felice());
    QVERIFY(b.Avanti()->isHidden());
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[4]));

    // The new measure is in play at once.
    b.rnd.AccodaIntero(0, 4);
    // Another sound and measure are queued, then the 7 goes onto cm (column 5), which completes
    // Cm7 and brings up m 34,5.
    b.Accoda(M345);
    b.Rilascia(0, 5);
    QCOMPARE(b.m.ContaEsatti, 2);
    QCOMPARE(b.Testo(QStringLiteral("Label3")), QStringLiteral("m"));
}

void TestInserimentoFinestra::stampaScheda_data()
{
    QTest::addColumn<Voce>("voce");
    QTest::addColumn<QString>("scheda");
    QTest::addColumn<int>("cifra");
    QTest::addColumn<int>("colonna");
    // Each kind opens its own sheet: length formStampa3, capacity formStampa1, weight formStampa2,
    // surface formStampa4.
    QTest::newRow("FormInsL") << M345 << "formStampa3" << 0 << 2;
    QTest::newRow("FormInsC") << Hl56 << "formStampa1" << 1 << 1;
    QTest::newRow("FormInsP") << Mg42 << "formStampa2" << 1 << 3;
    QTest::newRow("FormInsS") << Kmq << "formStampa4" << 0 << 0;
}

void TestInserimentoFinestra::stampaScheda()
{
    QFETCH(Voce, voce);
    QFETCH(QString, scheda);
    QFETCH(int, cifra);
    QFETCH(int, colonna);
    Banco b(voce.finestra);
    b.Apri(voce);
    b.Rilascia(cifra, colonna);
    // The other button dropped on the column just filled, so it is wrong for sure: one right drop
    // and one wrong.
    b.Rilascia(cifra == 0 ? 1 : 0, colonna); // one wrong drop
    const QStringList colonne = b.Colonne();
    const QList<int> visibili = b.CifreVisibili();
    const QColor sfondo = b.Sfondo();
    // A copy, compared afterwards, to show that returning from the sheet rewrites no unit.
    const auto unita = b.m.Unita;

    // The print item loads only the sheet for this kind and makes it active, while the exercise
    // stays loaded.
    b.VoceMenu("mnustampa")->trigger();
    for (const QString& s : Schede)
        QCOMPARE(b.Finestra(s).Caricata(), s == scheda);
    QCOMPARE(b.forms.Attiva(), &b.Finestra(scheda));
    QVERIFY(b.F().Caricata());

    // Back from the sheet: nothing runs, nothing changes.
    b.Finestra(scheda).Unload();
    // After the sheet unloads, Show brings the exercise back. Attendi lets its activation run
    // before the checks.
    b.F().Show();
    Ambiente::Attendi();
    QCOMPARE(b.forms.Attiva(), &b.F());
    QCOMPARE(b.Colonne(), colonne);
    QCOMPARE(b.CifreVisibili(), visibili);
    QCOMPARE(int(b.F().Posizionati), 1);
    QCOMPARE(b.Sfondo(), sfondo);
    QVERIFY(b.m.Unita == unita);
    QCOMPARE(b.m.ContaErrati, 1);
    QVERIFY(b.Triste());
    // No draw is queued, so a reload taking draws would also have failed earlier checks of the
    // measure.
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestInserimentoFinestra::azzeraTieneMisura()
{
    Banco b(M345.finestra);
    b.Apri(M345);
    b.Rilascia(0, 2);
    b.Rilascia(1, 2);
    // The reset zeroes the wrong-move caption and counter but keeps the measure in play, with its
    // placed digit.
    b.VoceMenu("MenuAzzera")->trigger();
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(b.Colonna(2)->text(), QStringLiteral("dam  3"));
    QCOMPARE(int(b.F().Posizionati), 1);
    b.Rilascia(1, 3);
    b.rnd.AccodaIntero(0, 4);
    // Completing after the reset counts one right and keeps Errati at 0, though one wrong drop
    // came earlier.
    b.Rilascia(2, 4);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.m.ContaErrati, 0);
}

// QTEST_MAIN creates the application object the windows and widgets need.
QTEST_MAIN(TestInserimentoFinestra)
#include "test_abacus_insertion_window.moc"
