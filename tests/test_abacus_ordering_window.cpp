/*
 * Drives the four unit-ordering windows through a test bench. Banco registers every ordering form
 * over one shared model, fills the unit table with placeholder text, and queues the random draws a
 * row consumes; it also wraps lookups of headers and tiles and the drag helpers. Each test queues
 * draws with Accoda or Apri, opens the window, drags tiles onto headers, then checks headers,
 * tiles, counters, face, sounds and background. Dealing a row consumes one colour draw plus one
 * draw per tile, and completing it consumes one more. Tests therefore queue exactly these before
 * the step that needs them and check that the queue ends empty.
 */
#include "exercises/abacus_ordering/form_ordinamento.h"
#include "platform/design.h"
#include "platform/drag.h"
#include "shell/colori.h"
#include "shell/nomi_finestre.h"
#include "support/banco_esercizio.h"
#include "support/disegni_ordinamento.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

namespace {

// The four ordering windows, with what other windows left in the unit table.
struct Banco : BancoEsercizio {
    // Every ordering form is registered, not only the one under test, and all of them share model
    // m. Each unit slot gets a distinct placeholder "prima i", so a test can tell which slots the
    // window overwrites on load. attende decides whether a finished row waits for Avanti:
    // completamentoAutomatico passes false, and Avanti stays hidden.
    explicit Banco(const QString& nome, bool attende = true) : BancoEsercizio(nome), d(Disegno(nome))
    {
        for (const DisegnoOrdinamento& o : DisegniOrdinamento)
            forms.Aggiungi(std::make_unique<FormOrdinamento>(m, o));
        m.AttendiBottone = attende;
        for (std::size_t i = 0; i < m.Unita.size(); ++i)
            m.Unita[i] = QStringLiteral("prima %1").arg(i);
    }
    // Refers into the design table for the window named nome; its mazzo.primo..ultimo range gives
    // the header and tile indices that every helper below walks.
    const DisegnoOrdinamento& d;

    // The draws of one row: the colour, then Int(r x 7) for each tile; all 0 unless given.
    void Accoda(int colore = 0, QList<int> estratti = {})
    {
        rnd.AccodaIntero(colore, 18);
        // resize pads with zeros or truncates, so one list such as the ten sixes used below fits
        // windows with seven, six or ten tiles. FormOrdl (indices 0..6) queues 1 + 7 = 8 values.
        estratti.resize(d.mazzo.ultimo - d.mazzo.primo + 1, 0);
        for (int j : estratti)
            rnd.AccodaIntero(j, FattoreMazzo);
    }
    void Apri(QList<int> estratti = {})
    {
        // The colour draw is always 0 here, so a freshly opened window shows TabellaColori[0].
        Accoda(0, std::move(estratti));
        F().Show();
        // A failed QVERIFY returns from Apri only; the calling test is marked failed but keeps
        // running.
        QVERIFY(QTest::qWaitForWindowExposed(F().Finestra()));
    }

    // static_cast holds because every form the constructor registers is a FormOrdinamento.
    FormOrdinamento& F() { return static_cast<FormOrdinamento&>(Finestra(finestra)); }
    // Headers are named EtNumero(i) and tiles ComandoNumero(i), with i the design index.
    // caricamento expects C to give null for the indices just outside primo..ultimo.
    EtichettaBersaglio* Intestazione(int i) { return C<EtichettaBersaglio>(QStringLiteral("EtNumero(%1)").arg(i)); }
    BottoneTrascinabile* Tessera(int i) { return C<BottoneTrascinabile>(QStringLiteral("ComandoNumero(%1)").arg(i)); }
    // The tile that shows this symbol.
    BottoneTrascinabile* TesseraDi(const QString& simbolo)
    {
        // Returns the lowest-index match. An empty string matches the first emptied tile. No match
        // aborts the whole run through qFatal, not just the current test.
        for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
            if (Tessera(i)->text() == simbolo)
                return Tessera(i);
        qFatal("no tile shows %s", qPrintable(simbolo));
    }

    // Texts are listed in index order from primo. Joining the list into one string is how tests
    // check that every header is blank.
    QStringList Intestazioni()
    {
        QStringList t;
        for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
            t << Intestazione(i)->text();
        return t;
    }
    QStringList Tessere()
    {
        QStringList t;
        for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
            t << Tessera(i)->text();
        return t;
    }
    // The design's symbols in design order; a completed row's headers must equal this list.
    QStringList Simboli()
    {
        QStringList s;
        for (QStringView v : d.simboli)
            s << v.toString();
        return s;
    }
    // A tile counts as out of play if it is hidden or disabled. Emptied tiles must still pass this
    // check.
    bool TessereInGioco()
    {
        for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
            if (Tessera(i)->isHidden() || !Tessera(i)->isEnabled())
                return false;
        return true;
    }

    using BancoEsercizio::Trascina;
    // Drops at the header's centre, so the target is never ambiguous.
    void Rilascia(BottoneTrascinabile* tessera, int intestazione) { Trascina(tessera, Centro(Intestazione(intestazione))); }
    void Rilascia(const QString& simbolo, int intestazione) { Rilascia(TesseraDi(simbolo), intestazione); }
    // The tile of header i dropped on it.
    void Colloca(int i) { Rilascia(m.Unita[static_cast<std::size_t>(i)], i); }
};

} // namespace

// Each slot with a _data twin runs once per row that twin adds, reading its columns by name with
// QFETCH.
class TestOrdinamentoFinestra : public QObject {
    Q_OBJECT
private slots:
    void apertaDalMenu_data();
    void apertaDalMenu();
    void caricamento_data();
    void caricamento();
    void distribuzioneSulloSchermo_data();
    void distribuzioneSulloSchermo();
    void rilascioGiusto_data();
    void rilascioGiusto();
    void rilascioSbagliato_data();
    void rilascioSbagliato();
    void tesseraVuotaEIntestazionePiena();
    void rilascioSenzaEffetto_data();
    void rilascioSenzaEffetto();
    void clicSenzaEffetto();
    void completamentoInAttesa_data();
    void completamentoInAttesa();
    void completamentoAutomatico_data();
    void completamentoAutomatico();
    void azzeraTieneRiga();
    void riapertura();
};

// Each menu command opens one of the four ordering windows.
void TestOrdinamentoFinestra::apertaDalMenu_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("finestra");
    QTest::newRow("Command10") << "Command10" << "FormOrdc";
    QTest::newRow("Command11") << "Command11" << "FormOrdl";
    QTest::newRow("Command12") << "Command12" << "FormOrdp";
    QTest::newRow("Command13") << "Command13" << "FormOrds";
}

void TestOrdinamentoFinestra::apertaDalMenu()
{
    QFETCH(QString, comando);
    QFETCH(QString, finestra);
    const DisegnoOrdinamento& d = Disegno(finestra);
    Ambiente a;
    // The colour, then one draw per tile.
    ApriDalMenu(a, comando, 1 + d.mazzo.ultimo - d.mazzo.primo + 1);
    // Opening a window from the menu leaves the menu unloaded.
    QVERIFY(!a.Finestra(NomiFinestre::Menu).Caricata());
    QVERIFY(a.Finestra(finestra).Caricata());
    QCOMPARE(a.rnd.Rimasti(), std::size_t(0));
}

void TestOrdinamentoFinestra::caricamento_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("unita"); // from the first index
    QTest::addColumn<int>("primo");
    QTest::addColumn<QList<int>>("rosse");
    QTest::addColumn<QList<int>>("sinistre"); // pixels, by index from the first
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("pixelTessere");
    QTest::addColumn<QColor>("sfondo");
    QTest::addColumn<QPoint>("label4");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("bianchiInformazioni");
    // Headers that are not red take the window background, except in FormOrdp, where they are
    // white.
    const QColor finestra = Colore(ColoreSfondoFinestra);
    const QList<int> sette{8, 80, 152, 224, 296, 376, 456};
    QTest::newRow("FormOrdl") << "FormOrdl" << QStringList{"Km", "hm", "dam", "m", "dm", "cm", "mm"} << 0
                              << QList<int>{3} << sette << 65 << 24 << finestra << QPoint(35, 350)
                              << QSize(637, 488) << 10;
    QTest::newRow("FormOrdc") << "FormOrdc" << QStringList{"hl", "dal", "l", "dl", "cl", "ml"} << 1
                              << QList<int>{3} << QList<int>{40, 112, 184, 256, 336, 416} << 65 << 24
                              << finestra << QPoint(28, 343) << QSize(653, 480) << 5;
    QTest::newRow("FormOrdp") << "FormOrdp"
                              << QStringList{"t", "q", "Mg", "Kg", "hg", "dag", "g", "dg", "cg", "mg"} << 0
                              << QList<int>{3, 6} << QList<int>{0, 64, 128, 192, 256, 320, 384, 448, 512, 576}
                              << 49 << 21 << QColor(Qt::white) << QPoint(21, 350) << QSize(749, 480) << 9;
    QTest::newRow("FormOrds") << "FormOrds" << QStringList{"Kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"} << 0
                              << QList<int>{3} << sette << 65 << 21 << finestra << QPoint(28, 343)
                              << QSize(590, 468) << 10;
}

void TestOrdinamentoFinestra::caricamento()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, unita);
    QFETCH(int, primo);
    QFETCH(QList<int>, rosse);
    QFETCH(QList<int>, sinistre);
    QFETCH(int, larghezza);
    QFETCH(int, pixelTessere);
    QFETCH(QColor, sfondo);
    QFETCH(QPoint, label4);
    QFETCH(QSize, area);
    QFETCH(int, bianchiInformazioni);
    Banco b(finestra);
    // Preset totals show that loading resets the labels to "0" but keeps the model's running
    // totals.
    b.m.ContaEsatti = 4;
    b.m.ContaErrati = 2;
    const auto prima = b.m.Unita;
    b.Apri();

    // FormOrdc has primo 1 and six units, so ultimo is 6; Unita[0] keeps "prima 0", and indices
    // past ultimo keep their placeholders too.
    const int ultimo = primo + static_cast<int>(unita.size()) - 1;
    for (int i = 0; i < static_cast<int>(b.m.Unita.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        QCOMPARE(b.m.Unita[k], i >= primo && i <= ultimo ? unita[i - primo] : prima[k]);
    }
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(b.m.ContaEsatti, 4);
    QCOMPARE(b.m.ContaErrati, 2);
    QVERIFY(b.Triste());
    // Avanti is shown but disabled because Banco defaults attende to true.
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.F().Area()->size(), area);
    QVERIFY(!b.VoceMenu("mnustampa"));
    QCOMPARE(b.VoceMenu("MenuInformazioni")->text(),
             QStringLiteral("Informazioni") + QString(bianchiInformazioni, u' '));
    // TabellaColori[0] comes from the colour draw of 0 that Apri queues.
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[0]));

    // No header or tile exists just outside the design's range.
    QVERIFY(!b.Intestazione(primo - 1));
    QVERIFY(!b.Tessera(primo - 1));
    QVERIFY(!b.Intestazione(ultimo + 1));
    QVERIFY(!b.Tessera(ultimo + 1));
    for (int i = primo; i <= ultimo; ++i) {
        const int x = sinistre[i - primo];
        EtichettaBersaglio* e = b.Intestazione(i);
        QCOMPARE(e->Indice(), i);
        QVERIFY(e->text().isEmpty());
        // Headers sit at y 136 and tiles at y 240, with the same x and size, so each tile starts
        // directly under its header.
        QCOMPARE(e->geometry(), QRect(x, 136, larghezza, 41));
        QCOMPARE(e->font().pixelSize(), 24);
        QVERIFY(e->font().bold());
        QCOMPARE(e->font().family(), QStringLiteral("Arial"));
        QCOMPARE(e->frameShape(), QFrame::NoFrame);
        QVERIFY(e->autoFillBackground());
        // rosse lists the red headers; FormOrdp paints 3 and 6, the others only 3.
        QCOMPARE(e->palette().color(e->backgroundRole()), rosse.contains(i) ? QColor(Qt::red) : sfondo);
        QCOMPARE(e->palette().color(e->foregroundRole()), Colore(ColoreTestoFinestra));
        QVERIFY(e->alignment() & Qt::AlignHCenter);

        BottoneTrascinabile* t = b.Tessera(i);
        QCOMPARE(t->geometry(), QRect(x, 240, larghezza, 41));
        QCOMPARE(t->font().pixelSize(), pixelTessere);
        QVERIFY(t->font().bold());
        QVERIFY(!t->isHidden());
        QVERIFY(t->isEnabled());
        QVERIFY(!t->text().isEmpty());
    }

    auto* l4 = b.C<QLabel>(QStringLiteral("Label4"));
    QCOMPARE(l4->text(), QStringLiteral("Trascina ogni simbolo al posto esatto nell'abaco"));
    QCOMPARE(l4->pos(), label4);
    QCOMPARE(l4->width(), 367);
    QVERIFY(l4->height() >= 19);
    // The instruction must be tall enough for its wrapped text at width 367.
    QVERIFY(l4->height() >= l4->heightForWidth(l4->width()));
    QCOMPARE(l4->font().pixelSize(), 16);
    QVERIFY(l4->font().bold());
    QVERIFY(l4->wordWrap());
    QVERIFY(!l4->autoFillBackground());
}

void TestOrdinamentoFinestra::distribuzioneSulloSchermo_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<int>>("estratti");
    QTest::addColumn<QStringList>("tessere");
    // An empty list means all-zero tile draws, which deal FormOrdl as Km, mm, cm, dm, m, dam, hm.
    QTest::newRow("FormOrdl") << "FormOrdl" << QList<int>{} << QStringList{"Km", "mm", "cm", "dm", "m", "dam", "hm"};
    // What another window left at index 0 ("kl" or two blanks) is never dealt.
    QTest::newRow("FormOrdc") << "FormOrdc" << QList<int>{} << QStringList{"ml", "cl", "dl", "l", "dal", "hl"};
    QTest::newRow("FormOrdp") << "FormOrdp" << QList<int>{3, 2, 3, 0, 1, 0, 6, 5, 4, 2}
                              << QStringList{"Kg", "Mg", "q", "t", "mg", "cg", "g", "dag", "hg", "dg"};
    QTest::newRow("FormOrds") << "FormOrds" << QList<int>{6, 5, 4, 3, 2, 1, 0}
                              << QStringList{"mmq", "cmq", "dmq", "mq", "damq", "hmq", "Kmq"};
}

void TestOrdinamentoFinestra::distribuzioneSulloSchermo()
{
    QFETCH(QString, finestra);
    QFETCH(QList<int>, estratti);
    QFETCH(QStringList, tessere);
    // Runs twice with a fresh Banco each time, so two different index-0 leftovers must give the
    // same deal.
    for (const QString& zero : {QStringLiteral("kl"), QStringLiteral("  ")}) {
        Banco b(finestra);
        b.m.Unita[0] = zero;
        b.Apri(estratti);
        QCOMPARE(b.Tessere(), tessere);
        QVERIFY(b.Intestazioni().join(QString()).isEmpty());
        QVERIFY(std::all_of(b.F().SimboliRimasti.begin(), b.F().SimboliRimasti.end(),
                            [](const QString& s) { return s.isEmpty(); }));
        QCOMPARE(int(b.F().Posizionati), 0);
        // Index 0 lies outside the row only when primo is 1, and then loading must leave it alone.
        if (b.d.mazzo.primo == 1)
            QCOMPARE(b.m.Unita[0], zero);
        QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    }
}

void TestOrdinamentoFinestra::rilascioGiusto_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("intestazione");
    QTest::addColumn<bool>("angolo"); // dropped near the header's corner instead of its middle
    QTest::newRow("Km") << "FormOrdl" << 0 << false;
    QTest::newRow("mm, at the corner") << "FormOrdl" << 6 << true;
    QTest::newRow("hl, the first capacity header") << "FormOrdc" << 1 << false;
    QTest::newRow("Kg on the red header") << "FormOrdp" << 3 << false;
    QTest::newRow("Mg") << "FormOrdp" << 2 << true;
    QTest::newRow("mg") << "FormOrdp" << 9 << false;
    QTest::newRow("Kmq") << "FormOrds" << 0 << true;
}

void TestOrdinamentoFinestra::rilascioGiusto()
{
    QFETCH(QString, finestra);
    QFETCH(int, intestazione);
    QFETCH(bool, angolo);
    Banco b(finestra);
    b.Apri();
    const QString simbolo = b.m.Unita[static_cast<std::size_t>(intestazione)];
    BottoneTrascinabile* t = b.TesseraDi(simbolo);
    const QPoint posto = t->pos();
    EtichettaBersaglio* e = b.Intestazione(intestazione);
    // The corner point lies inside the header, two pixels from its left edge and three from its
    // bottom.
    b.Trascina(t, angolo ? b.InFinestra(e, QPoint(2, e->height() - 3)) : b.Centro(e));

    QVERIFY(b.Felice());
    QCOMPARE(int(b.F().Posizionati), 1);
    QCOMPARE(e->text(), simbolo);
    QCOMPARE(b.Intestazioni().join(QString()), simbolo);
    // The emptied tile stays where it was, in play.
    QVERIFY(t->text().isEmpty());
    QCOMPARE(t->pos(), posto);
    QVERIFY(b.TessereInGioco());
    // A single right drop requests no sound and changes no counter; only wrong drops and a
    // completed row change them.
    QVERIFY(b.suono.Richiesti().empty());
    QCOMPARE(b.m.ContaEsatti, 0);
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QVERIFY(!b.Avanti()->isEnabled());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestOrdinamentoFinestra::rilascioSbagliato_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<int>("intestazione");
    QTest::newRow("m on dm") << "FormOrdl" << "m" << 4;
    QTest::newRow("Km on hm") << "FormOrdl" << "Km" << 1;
    QTest::newRow("Mg on mg") << "FormOrdp" << "Mg" << 9;
    QTest::newRow("mg on Mg") << "FormOrdp" << "mg" << 2;
    QTest::newRow("Kg on g") << "FormOrdp" << "Kg" << 6;
    QTest::newRow("ml on hl") << "FormOrdc" << "ml" << 1;
    QTest::newRow("mq on mmq") << "FormOrds" << "mq" << 6;
}

void TestOrdinamentoFinestra::rilascioSbagliato()
{
    QFETCH(QString, finestra);
    QFETCH(QString, simbolo);
    QFETCH(int, intestazione);
    Banco b(finestra);
    b.Apri();
    const QStringList tessere = b.Tessere();
    BottoneTrascinabile* t = b.TesseraDi(simbolo);
    const QPoint posto = t->pos();
    b.Rilascia(t, intestazione);

    // VerificaPrimoErrore's checks return only from that helper, so this stops the test at its
    // first failure instead of piling up follow-on failures.
    b.VerificaPrimoErrore();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QCOMPARE(b.Tessere(), tessere);
    QCOMPARE(t->pos(), posto);
    QCOMPARE(int(b.F().Posizionati), 0);

    // Each wrong drop counts, and the sad face turns happy at the next right one.
    b.Rilascia(t, intestazione);
    QCOMPARE(b.m.ContaErrati, 2);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    // Header 3 exists in every window, and its tile is still in play because a wrong drop moves
    // nothing.
    b.Colloca(3);
    QVERIFY(b.Felice());
    QCOMPARE(b.m.ContaEsatti, 0);
}

void TestOrdinamentoFinestra::tesseraVuotaEIntestazionePiena()
{
    Banco b(QStringLiteral("FormOrdp"));
    b.Apri();
    BottoneTrascinabile* vuota = b.TesseraDi(QStringLiteral("Kg"));
    b.Colloca(3);
    QVERIFY(vuota->text().isEmpty());

    // Another symbol on a filled header: wrong, and the header keeps its symbol.
    b.Rilascia(QStringLiteral("g"), 3);
    QVERIFY(b.Triste());
    QCOMPARE(b.Intestazione(3)->text(), QStringLiteral("Kg"));
    QCOMPARE(b.TesseraDi(QStringLiteral("g"))->isHidden(), false);

    // The emptied tile is wrong on every header, its own included; it may follow a right drop.
    b.Colloca(6);
    // Covers every FormOrdp header, including 3 and 6, which are now filled.
    for (int i = 0; i <= 9; ++i) {
        const QStringList intestazioni = b.Intestazioni();
        const std::int16_t errati = b.m.ContaErrati;
        const std::size_t suoni = b.suono.Richiesti().size();
        // Each drop of the emptied tile adds one wrong drop and one sound request.
        b.Rilascia(vuota, i);
        QVERIFY(b.Triste());
        QCOMPARE(b.m.ContaErrati, errati + 1);
        QCOMPARE(b.suono.Richiesti().size(), suoni + 1);
        QCOMPARE(b.Intestazioni(), intestazioni);
        QVERIFY(vuota->text().isEmpty());
    }
    // Only Kg and g were placed; none of the drops of the emptied tile counted.
    QCOMPARE(int(b.F().Posizionati), 2);
}

void TestOrdinamentoFinestra::rilascioSenzaEffetto_data()
{
    QTest::addColumn<QString>("bersaglio"); // a control, or "" for the window's background
    QTest::newRow("another tile") << "ComandoNumero(4)";
    QTest::newRow("instruction") << "Label4";
    QTest::newRow("counter") << "EtichettaErrati";
    QTest::newRow("counter title") << "Label1";
    QTest::newRow("face") << "ComandoIconaNo";
    QTest::newRow("avanti") << "BottoneAvanti";
    QTest::newRow("background") << "";
}

void TestOrdinamentoFinestra::rilascioSenzaEffetto()
{
    QFETCH(QString, bersaglio);
    Banco b(QStringLiteral("FormOrdl"));
    b.Apri();
    const QStringList tessere = b.Tessere();
    const QColor sfondo = b.Sfondo();
    // Between the headers and the tiles.
    const QPoint punto = bersaglio.isEmpty() ? b.InFinestra(b.F().Area(), QPoint(40, 200))
                                             : b.Centro(b.C(bersaglio));
    // For the background row, the point must hit Area itself and not a child control, so the drop
    // really lands on the background.
    QVERIFY(!bersaglio.isEmpty() || b.Principale()->childAt(punto) == b.F().Area());
    b.Trascina(b.Tessera(0), punto);

    QVERIFY(b.Triste());
    QVERIFY(b.suono.Richiesti().empty());
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QCOMPARE(b.Tessere(), tessere);
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(b.Sfondo(), sfondo);
    QVERIFY(!b.Avanti()->isEnabled());
    // A drop with no effect must leave no drag shape behind.
    QVERIFY(!b.Principale()->findChild<QWidget*>(QStringLiteral("SagomaTrascinamento")));

    // The tile is still in play.
    b.Colloca(0);
    QVERIFY(b.Felice());
}

void TestOrdinamentoFinestra::clicSenzaEffetto()
{
    Banco b(QStringLiteral("FormOrds"));
    b.Apri();
    const QStringList tessere = b.Tessere();
    // A plain click, with no drag, must neither place nor count anything.
    b.Clic(b.finestra, QStringLiteral("ComandoNumero(0)"));
    QVERIFY(b.Triste());
    QVERIFY(b.suono.Richiesti().empty());
    QCOMPARE(b.Tessere(), tessere);
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(b.m.ContaErrati, 0);
}

void TestOrdinamentoFinestra::completamentoInAttesa_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("FormOrdl") << "FormOrdl";
    QTest::newRow("FormOrdc") << "FormOrdc";
    QTest::newRow("FormOrdp") << "FormOrdp";
    QTest::newRow("FormOrds") << "FormOrds";
}

void TestOrdinamentoFinestra::completamentoInAttesa()
{
    QFETCH(QString, finestra);
    Banco b(finestra);
    b.Apri();
    const int primo = b.d.mazzo.primo;
    const int ultimo = b.d.mazzo.ultimo;
    // Right to left, with a wrong drop before each right one.
    for (int i = ultimo; i > primo; --i) {
        // Unita[i] belongs on header i, so dropping it on i - 1 is wrong. FormOrdl gives six wrong
        // drops, each followed by a right one, leaving only index 0.
        b.Rilascia(b.m.Unita[static_cast<std::size_t>(i)], i - 1);
        b.Colloca(i);
        QCOMPARE(b.m.ContaEsatti, 0);
    }
    // Each wrong drop requested one sound and the right drops none, so the count equals ultimo -
    // primo.
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(ultimo - primo));
    // Completing the row consumes one draw, so it is queued just before the last right drop.
    b.rnd.AccodaIntero(1, 4);
    b.Colloca(primo);

    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(b.m.ContaErrati, ultimo - primo);
    QVERIFY(b.suono.Richiesti().back().endsWith(QStringLiteral("/si2.wav")));
    QVERIFY(b.Felice());
    QVERIFY(b.Avanti()->isEnabled());
    QCOMPARE(b.Intestazioni(), b.Simboli());
    QVERIFY(b.Tessere().join(QString()).isEmpty());
    QVERIFY(b.TessereInGioco());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));

    // The empty tiles can still be dragged: each drop is wrong, the row stays counted once.
    const std::int16_t errati = b.m.ContaErrati;
    // Emptied tiles are still in play, but every drop of one is wrong.
    b.Rilascia(b.Tessera(primo), primo);
    b.Rilascia(b.Tessera(ultimo), primo + 1);
    QCOMPARE(b.m.ContaErrati, errati + 2);
    QCOMPARE(b.m.ContaEsatti, 1);
    QVERIFY(b.Triste());
    QVERIFY(b.Avanti()->isEnabled());
    QCOMPARE(b.Intestazioni(), b.Simboli());

    // Ten sixes fit every window because Accoda truncates or pads the list to the tile count.
    b.Accoda(5, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    // With attende true, the next row is dealt only when Avanti is clicked, and it consumes the
    // draws queued above.
    b.Clic(b.finestra, QStringLiteral("BottoneAvanti"));
    QVERIFY(!b.Avanti()->isHidden());
    QVERIFY(!b.Avanti()->isEnabled());
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QStringList tessere = b.Tessere();
    tessere.sort();
    QStringList simboli = b.Simboli();
    simboli.sort();
    // Sorted before comparing, because the deal order depends on the draws.
    QCOMPARE(tessere, simboli);
    QCOMPARE(b.Tessera(primo)->text(), b.m.Unita[6]);
    QCOMPARE(int(b.F().Posizionati), 0);
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[5]));
    QCOMPARE(b.m.ContaEsatti, 1);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestOrdinamentoFinestra::completamentoAutomatico_data()
{
    completamentoInAttesa_data();
}

void TestOrdinamentoFinestra::completamentoAutomatico()
{
    QFETCH(QString, finestra);
    // attende false: a finished row is replaced at once, and Avanti stays hidden.
    Banco b(finestra, false);
    b.Apri();
    QVERIFY(b.Avanti()->isHidden());
    for (int i = b.d.mazzo.primo; i < b.d.mazzo.ultimo; ++i)
        b.Colloca(i);
    // Queued in the order they are consumed: the completion draw, then the next row's colour and
    // tiles, all used by the single last drop.
    b.rnd.AccodaIntero(3, 4);
    b.Accoda(7, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    b.Colloca(b.d.mazzo.ultimo);

    QCOMPARE(b.m.ContaEsatti, 1);
    // No wrong drops happened, so the only sound is the one requested by completion.
    QCOMPARE(b.suono.Richiesti().size(), std::size_t(1));
    QVERIFY(b.suono.Richiesti().front().endsWith(QStringLiteral("/si4.wav")));
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QCOMPARE(b.Tessera(b.d.mazzo.primo)->text(), b.m.Unita[6]);
    QVERIFY(!b.Tessere().contains(QString()));
    QVERIFY(b.TessereInGioco());
    QCOMPARE(int(b.F().Posizionati), 0);
    QVERIFY(b.Felice());
    QVERIFY(b.Avanti()->isHidden());
    QCOMPARE(b.Sfondo(), Colore(TabellaColori[7]));

    // The new row is in play at once.
    b.Colloca(3);
    // The drop counts in the new row, so dealing reset the placed count before this.
    QCOMPARE(int(b.F().Posizionati), 1);
    QCOMPARE(b.m.ContaErrati, 0);
}

void TestOrdinamentoFinestra::azzeraTieneRiga()
{
    Banco b(QStringLiteral("FormOrdc"));
    b.Apri();
    b.Colloca(3);
    // hl belongs on header 1, so dropping it on 2 is wrong.
    b.Rilascia(QStringLiteral("hl"), 2);
    const QStringList intestazioni = b.Intestazioni();
    const QStringList tessere = b.Tessere();
    // Resetting clears only the wrong count; the headers, tiles, placed count and sad face stay as
    // they were.
    b.VoceMenu("MenuAzzera")->trigger();
    QCOMPARE(b.Testo(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(b.m.ContaErrati, 0);
    QCOMPARE(b.Intestazioni(), intestazioni);
    QCOMPARE(b.Tessere(), tessere);
    QCOMPARE(int(b.F().Posizionati), 1);
    QVERIFY(b.Triste());
    for (int i : {1, 2, 4, 5})
        b.Colloca(i);
    // The completion draw for the sixth and final right drop.
    b.rnd.AccodaIntero(0, 4);
    b.Colloca(6);
    QCOMPARE(b.Testo(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    // No wrong drops happened after the reset, so the total is still 0.
    QCOMPARE(b.m.ContaErrati, 0);
}

void TestOrdinamentoFinestra::riapertura()
{
    // Loaded again, the window starts from its design with a new first row.
    Banco b(QStringLiteral("FormOrdl"));
    b.Apri();
    b.Colloca(0);
    b.Colloca(1);
    b.F().Unload();
    Ambiente::Attendi();
    // Apri queues a new row of draws; all sixes deal mm..Km, unlike the all-zero deal of the first
    // opening.
    b.Apri({6, 6, 6, 6, 6, 6, 6});
    QVERIFY(b.Intestazioni().join(QString()).isEmpty());
    QCOMPARE(b.Tessere(), (QStringList{"mm", "cm", "dm", "m", "dam", "hm", "Km"}));
    QCOMPARE(int(b.F().Posizionati), 0);
    QVERIFY(b.Triste());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

// QTEST_MAIN supplies main, creates the application object and runs the private slots in
// declaration order.
QTEST_MAIN(TestOrdinamentoFinestra)
#include "test_abacus_ordering_window.moc"
