/*
 * Tests the text a sheet design gives for each measure and where each measure sits on the page.
 * Each test scripts the random draws of a CasualeScriptato and then calls MisuraFoglio,
 * MisureFoglio or PostoDi. Accoda turns a wanted unit, kind of number and whole number into the
 * three draws that one measure takes, so the expected text can be written out directly. The
 * counters Estratti and Rimasti then show that no draw was skipped or left over.
 */
#include "platform/random.h"
#include "printing/disegno_fogli.h"
#include "printing/misure_foglio.h"

#include <QTest>

namespace {

// Looks up the design by its window name. qFatal stops the whole run if no design matches, so a
// mistyped sheet name fails loudly instead of reading a bad reference.
const DisegnoFoglio& Foglio(const QString& nome)
{
    for (const DisegnoFoglio& d : DisegniFogli)
        if (QLatin1String(d.finestra) == nome)
            return d;
    qFatal("no sheet %s", qPrintable(nome));
}

// The three draws of one measure: the unit, the kind of number, the whole number of its rule
// (k from 1 to massimo).
void Accoda(CasualeScriptato& rnd, const DisegnoFoglio& d, int unita, int tipoNumero, int k, int massimo)
{
    const TabellaUnita& t = TabellaDi(d.tipo);
    // The unit draw is taken relative to PrimaUnita, out of NumeroUnita choices, so units below
    // PrimaUnita can never be drawn.
    rnd.AccodaIntero(unita - t.PrimaUnita, t.NumeroUnita);
    // The kinds of number belong to the chosen unit's series, so the range of the second draw
    // depends on the unit.
    const auto serie = RegoleDi(t.SerieTipi[static_cast<std::size_t>(unita)]);
    rnd.AccodaIntero(tipoNumero - 1, static_cast<int>(serie.size()));
    // k is 1-based in the test data but the draw is 0-based, hence k - 1 out of massimo.
    rnd.AccodaIntero(k - 1, massimo);
}

} // namespace

class TestFoglioAbaco : public QObject {
    Q_OBJECT
private slots:
    void misura_data();
    void misura();
    void capacitaSenzaIndiceZero();
    void misureInOrdine_data();
    void misureInOrdine();
    void posto_data();
    void posto();
};

void TestFoglioAbaco::misura_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<int>("unita");
    QTest::addColumn<int>("tipoNumero");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("testo");
    // The index-0 rule: 1 to 99 divided by 100 in place of a whole number.
    QTest::newRow("km, second kind") << "formStampa3" << 0 << 2 << 57 << 99 << "km 0,57";
    QTest::newRow("t, second kind") << "formStampa2" << 0 << 2 << 99 << 99 << "t 0,99";
    // Area texts end in two spaces, the dopoNumero suffix that misureInOrdine also appends.
    QTest::newRow("kmq, second kind") << "formStampa4" << 0 << 2 << 1 << 99 << "kmq 0,01  ";
    // Only index 0, only the second kind.
    QTest::newRow("hm, second kind") << "formStampa3" << 1 << 2 << 57 << 99 << "hm 57";
    QTest::newRow("q, second kind") << "formStampa2" << 1 << 2 << 99 << 99 << "q 99";
    QTest::newRow("hl, second kind") << "formStampa1" << 1 << 2 << 7 << 99 << "hl 7";
    QTest::newRow("km, first kind") << "formStampa3" << 0 << 1 << 3 << 9 << "km 3";
    // The third kind divides by 10: 99 becomes 9,9.
    QTest::newRow("km, third kind") << "formStampa3" << 0 << 3 << 99 << 99 << "km 9,9";
    QTest::newRow("kmq, sixth kind") << "formStampa4" << 0 << 6 << 999 << 999 << "kmq 99,9  ";
    // The rules of the series, whole and decimal.
    QTest::newRow("dal 3,5") << "formStampa1" << 2 << 4 << 35 << 99 << "dal 3,5";
    QTest::newRow("dl 0,5") << "formStampa1" << 4 << 4 << 5 << 99 << "dl 0,5";
    QTest::newRow("ml 999") << "formStampa1" << 6 << 3 << 999 << 999 << "ml 999";
    QTest::newRow("kg 345") << "formStampa2" << 3 << 3 << 345 << 999 << "kg 345";
    QTest::newRow("Mg") << "formStampa2" << 2 << 10 << 9 << 9 << "Mg 0,09";
    QTest::newRow("mg") << "formStampa2" << 9 << 1 << 4 << 9 << "mg 4";
    // 10 under a decimal rule gives 1, with no ",0" left behind.
    QTest::newRow("dm 1, whole from a decimal rule") << "formStampa3" << 4 << 4 << 10 << 99 << "dm 1";
    QTest::newRow("cm 9,9") << "formStampa3" << 5 << 4 << 99 << 99 << "cm 9,9";
    QTest::newRow("dmq 9,99") << "formStampa4" << 4 << 8 << 999 << 999 << "dmq 9,99  ";
    QTest::newRow("mmq 12") << "formStampa4" << 6 << 2 << 12 << 99 << "mmq 12  ";
}

void TestFoglioAbaco::misura()
{
    QFETCH(QString, foglio);
    QFETCH(int, unita);
    QFETCH(int, tipoNumero);
    QFETCH(int, k);
    QFETCH(int, massimo);
    QFETCH(QString, testo);
    const DisegnoFoglio& d = Foglio(foglio);
    CasualeScriptato rnd;
    Accoda(rnd, d, unita, tipoNumero, k, massimo);
    QCOMPARE(MisuraFoglio(d, rnd), testo);
    // Exactly three draws are taken and none remain, so the next measure starts on its own unit
    // draw.
    QCOMPARE(rnd.Estratti(), std::size_t(3));
    QCOMPARE(rnd.Rimasti(), std::size_t(0));
}

// The lowest and the highest unit draw give "hl" and "ml": "kl" never comes up.
void TestFoglioAbaco::capacitaSenzaIndiceZero()
{
    const DisegnoFoglio& d = Foglio(QStringLiteral("formStampa1"));
    // For the first measure, the draws 0.0, 0.0, 0.0 give the lowest unit, the first kind and 1.
    // For the second, 0.9999 picks the highest unit, and the two 0.0 draws again give the first
    // kind and 1.
    CasualeScriptato rnd{0.0, 0.0, 0.0, 0.9999, 0.0, 0.0};
    QCOMPARE(MisuraFoglio(d, rnd), QStringLiteral("hl 1"));
    QCOMPARE(MisuraFoglio(d, rnd), QStringLiteral("ml 1"));
}

void TestFoglioAbaco::misureInOrdine_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<int>("misure");
    // These are the measure counts of each sheet. The test fills every one of them and leaves no
    // draw over.
    QTest::newRow("formStampa1") << "formStampa1" << 28;
    QTest::newRow("formStampa2") << "formStampa2" << 14;
    QTest::newRow("formStampa3") << "formStampa3" << 28;
    QTest::newRow("formStampa4") << "formStampa4" << 14;
}

// Measure i takes the draws i x 3 to i x 3 + 2: every measure a unit, a kind and a number.
void TestFoglioAbaco::misureInOrdine()
{
    QFETCH(QString, foglio);
    QFETCH(int, misure);
    const DisegnoFoglio& d = Foglio(foglio);
    const TabellaUnita& t = TabellaDi(d.tipo);
    CasualeScriptato rnd;
    QStringList attese;
    for (int i = 0; i < misure; ++i) {
        // Units cycle through the table and k cycles from 1 to 9. For example, i = 10 gives k 2
        // and the unit at offset 10 % NumeroUnita.
        const int unita = t.PrimaUnita + i % t.NumeroUnita;
        const int k = i % 9 + 1;
        Accoda(rnd, d, unita, 1, k, 9);
        attese << t.Simboli[static_cast<std::size_t>(unita)].toString() + u' ' + QString::number(k) +
                      QLatin1String(d.dopoNumero);
    }
    const std::vector<QString> testi = MisureFoglio(d, rnd);
    QCOMPARE(QStringList(testi.begin(), testi.end()), attese);
    QCOMPARE(rnd.Rimasti(), std::size_t(0));
}

void TestFoglioAbaco::posto_data()
{
    QTest::addColumn<int>("griglie");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("griglia");
    QTest::addColumn<int>("riga");
    // With two grids, indices 0–11 fill left rows 0–11 and 12–23 fill right rows 0–11. After that,
    // pairs alternate: 24 and 25 go to left rows 12–13, and 26 and 27 go to right rows 12–13.
    QTest::newRow("left, first") << 2 << 0 << 0 << 0;
    QTest::newRow("left, row 11") << 2 << 11 << 0 << 11;
    QTest::newRow("right, first") << 2 << 12 << 1 << 0;
    QTest::newRow("right, row 11") << 2 << 23 << 1 << 11;
    QTest::newRow("left, row 12") << 2 << 24 << 0 << 12;
    QTest::newRow("left, row 13") << 2 << 25 << 0 << 13;
    QTest::newRow("right, row 12") << 2 << 26 << 1 << 12;
    QTest::newRow("right, row 13") << 2 << 27 << 1 << 13;
    // With one grid, the index is the row.
    QTest::newRow("one grid, first") << 1 << 0 << 0 << 0;
    QTest::newRow("one grid, last") << 1 << 13 << 0 << 13;
}

void TestFoglioAbaco::posto()
{
    QFETCH(int, griglie);
    QFETCH(int, indice);
    QFETCH(int, griglia);
    QFETCH(int, riga);
    const PostoMisura p = PostoDi(indice, griglie);
    QCOMPARE(p.griglia, griglia);
    QCOMPARE(p.riga, riga);
}

// The GUI-less main is enough here, because these tests only build strings and positions and open
// no window.
QTEST_GUILESS_MAIN(TestFoglioAbaco)
#include "test_abacus_sheet.moc"
