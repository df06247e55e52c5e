/*
 * Tests Distribuisci, which deals the symbols of an ordering design onto its tiles, one draw per
 * tile, emptying the table of symbols left. Scripted draws check exact deals, including what
 * happens when a draw lands on a symbol already dealt. The first tile is checked at the lowest,
 * middle and highest draw of each value. A real generator checks that every deal is a permutation.
 * The helpers copy a design's symbol list into the index range of mazzo and read tiles back in the
 * same range.
 */
#include "exercises/abacus_ordering/disegno_ordinamento.h"
#include "exercises/abacus_ordering/distribuzione.h"
#include "platform/random.h"
#include "support/disegni_ordinamento.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// The symbols left before a deal, as the window copies them from the unit table.
SimboliPerIndice Mazzo(const DisegnoOrdinamento& d)
{
    // Indexed by tile number, not by symbol position; slots outside primo..ultimo stay empty.
    SimboliPerIndice rimasti;
    for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
        rimasti[static_cast<std::size_t>(i)] = d.simboli[static_cast<std::size_t>(i - d.mazzo.primo)].toString();
    return rimasti;
}

QStringList Tessere(const SimboliPerIndice& tessere, const DisegnoOrdinamento& d)
{
    QStringList t;
    for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i)
        t << tessere[static_cast<std::size_t>(i)];
    return t;
}

QStringList Simboli(const DisegnoOrdinamento& d)
{
    QStringList s;
    for (QStringView v : d.simboli)
        s << v.toString();
    return s;
}

bool TuttiVuoti(const SimboliPerIndice& rimasti)
{
    // Checks the whole array, so a symbol copied anywhere, even outside the deck's range, would
    // fail it.
    return std::all_of(rimasti.begin(), rimasti.end(), [](const QString& s) { return s.isEmpty(); });
}

} // namespace

class TestDistribuzione : public QObject {
    Q_OBJECT
private slots:
    void estrazioniScriptate_data();
    void estrazioniScriptate();
    void primaTessera_data();
    void primaTessera();
    void ogniSimboloUnaVolta();
};

void TestDistribuzione::estrazioniScriptate_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<int>>("estratti"); // Int(r x 7) of each tile's draw, in tile order
    QTest::addColumn<QStringList>("tessere");

    QTest::newRow("length, every draw free") << "FormOrdl" << QList<int>{6, 5, 4, 3, 2, 1, 0}
                                             << QStringList{"mm", "cm", "dm", "m", "dam", "hm", "Km"};
    // 0 taken: wrap to 6, then down over the dealt ones.
    QTest::newRow("length, all zero") << "FormOrdl" << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                      << QStringList{"Km", "mm", "cm", "dm", "m", "dam", "hm"};
    // Read from the row: the second 2 finds dam dealt and steps down to hm, the third down to Km.
    // Then 6 gives mm, two more 6s step down to cm and dm, and 3 gives m.
    QTest::newRow("length, down then wrap") << "FormOrdl" << QList<int>{2, 2, 2, 6, 6, 6, 3}
                                            << QStringList{"dam", "hm", "Km", "mm", "cm", "dm", "m"};
    // A draw of 6 on surface gives mmq; each later 6 finds the one below taken and steps down once
    // more.
    QTest::newRow("surface, all six") << "FormOrds" << QList<int>{6, 6, 6, 6, 6, 6, 6}
                                      << QStringList{"mmq", "cmq", "dmq", "mq", "damq", "hmq", "Kmq"};
    QTest::newRow("surface, all zero") << "FormOrds" << QList<int>{0, 0, 0, 0, 0, 0, 0}
                                       << QStringList{"Kmq", "mmq", "cmq", "dmq", "mq", "damq", "hmq"};
    // A draw of 0 finds no symbol at 0 and wraps to 6; 1 taken does not step down to 0.
    QTest::newRow("capacity, all zero") << "FormOrdc" << QList<int>{0, 0, 0, 0, 0, 0}
                                        << QStringList{"ml", "cl", "dl", "l", "dal", "hl"};
    // Traced: 1 gives hl, the next 1 wraps to 6 for ml, and the third 1 steps down from 6 to cl,
    // then dl, l, dal.
    QTest::newRow("capacity, 1 taken wraps") << "FormOrdc" << QList<int>{1, 1, 1, 1, 1, 1}
                                             << QStringList{"hl", "ml", "cl", "dl", "l", "dal"};
    // 0 gives ml as 6 would, so the next 6 finds ml dealt and takes cl.
    QTest::newRow("capacity, 0 as 6") << "FormOrdc" << QList<int>{0, 6, 3, 2, 1, 4}
                                      << QStringList{"ml", "cl", "l", "dal", "hl", "dl"};
    // Seven draws reach 0 to 6; 7 to 9 only by wrapping from 0 to 9.
    QTest::newRow("weight, all zero") << "FormOrdp" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                      << QStringList{"t", "mg", "cg", "dg", "g", "dag", "hg", "Kg", "Mg", "q"};
    // Ten tiles but only seven draw values, so some six, hit again and again, step down through
    // taken symbols and wrap past 0 to reach the top three.
    QTest::newRow("weight, all six") << "FormOrdp" << QList<int>{6, 6, 6, 6, 6, 6, 6, 6, 6, 6}
                                     << QStringList{"g", "dag", "hg", "Kg", "Mg", "q", "t", "mg", "cg", "dg"};
    QTest::newRow("weight, mixed") << "FormOrdp" << QList<int>{3, 2, 3, 0, 1, 0, 6, 5, 4, 2}
                                   << QStringList{"Kg", "Mg", "q", "t", "mg", "cg", "g", "dag", "hg", "dg"};
}

void TestDistribuzione::estrazioniScriptate()
{
    QFETCH(QString, finestra);
    QFETCH(QList<int>, estratti);
    QFETCH(QStringList, tessere);
    const DisegnoOrdinamento& d = Disegno(finestra);
    CasualeScriptato rnd;
    // Each entry queues the draw that makes Int(r x FattoreMazzo) equal to it.
    for (int j : estratti)
        rnd.AccodaIntero(j, FattoreMazzo);
    SimboliPerIndice rimasti = Mazzo(d);

    const SimboliPerIndice date = Distribuisci(rimasti, d.mazzo, rnd);
    QCOMPARE(Tessere(date, d), tessere);
    QVERIFY(TuttiVuoti(rimasti));
    // One draw per tile, all used: a deal that skipped or repeated a draw would fail one of these
    // counts.
    QCOMPARE(rnd.Estratti(), std::size_t(estratti.size()));
    QCOMPARE(rnd.Rimasti(), std::size_t(0));
}

void TestDistribuzione::primaTessera_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("perEstratto"); // the first tile's symbol for a draw of 0 to 6
    QTest::newRow("FormOrdl") << "FormOrdl" << QStringList{"Km", "hm", "dam", "m", "dm", "cm", "mm"};
    QTest::newRow("FormOrds") << "FormOrds" << QStringList{"Kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"};
    // "ml" twice: 2 chances in 7.
    QTest::newRow("FormOrdc") << "FormOrdc" << QStringList{"ml", "hl", "dal", "l", "dl", "cl", "ml"};
    // Never "dg", "cg" or "mg".
    QTest::newRow("FormOrdp") << "FormOrdp" << QStringList{"t", "q", "Mg", "Kg", "hg", "dag", "g"};
}

void TestDistribuzione::primaTessera()
{
    QFETCH(QString, finestra);
    QFETCH(QStringList, perEstratto);
    const DisegnoOrdinamento& d = Disegno(finestra);
    for (int j = 0; j < FattoreMazzo; ++j) {
        // The lowest and highest draw that give j, as well as its middle.
        for (double r : {double(j) / FattoreMazzo, CasualeScriptato::Per(j, FattoreMazzo),
                         std::nextafter(double(j + 1) / FattoreMazzo, 0.0)}) {
            CasualeScriptato rnd{r};
            // Draws of 0 for the remaining tiles let the deal finish; only the first tile is
            // compared.
            for (int t = d.mazzo.primo + 1; t <= d.mazzo.ultimo; ++t)
                rnd.Accoda(0.0);
            SimboliPerIndice rimasti = Mazzo(d);
            const SimboliPerIndice date = Distribuisci(rimasti, d.mazzo, rnd);
            QCOMPARE(date[static_cast<std::size_t>(d.mazzo.primo)], perEstratto[j]);
        }
    }
}

void TestDistribuzione::ogniSimboloUnaVolta()
{
    // Whatever the draws, each symbol lands on exactly one tile and nothing is left.
    CasualeOrologio rnd(20240611);
    for (const DisegnoOrdinamento& d : DisegniOrdinamento) {
        QStringList attesi = Simboli(d);
        // Both lists are sorted, so only the multiset of symbols is compared, not the order of the
        // deal.
        attesi.sort();
        for (int volta = 0; volta < 2000; ++volta) {
            SimboliPerIndice rimasti = Mazzo(d);
            QStringList date = Tessere(Distribuisci(rimasti, d.mazzo, rnd), d);
            date.sort();
            QCOMPARE(date, attesi);
            QVERIFY(TuttiVuoti(rimasti));
        }
    }
}

// No QApplication is created, as nothing here uses widgets.
QTEST_APPLESS_MAIN(TestDistribuzione)
#include "test_abacus_deal.moc"
