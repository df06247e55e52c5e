/*
 * Checks the answer judge without any window: how typed text is normalised, which typed answers
 * count as right for a computed result, and whether a number written through a picture reads back
 * to the same text. Each check is a data-driven Qt test: the _data method fills rows, and the
 * method of the same name fetches one row and compares.
 */
#include "exercises/equivalences/giudizio.h"
#include "platform/numbers.h"

#include <QTest>

#include <cfloat>
#include <limits>

class TestEquivalenceJudge : public QObject {
    Q_OBJECT

private slots:
    void normalizzaRisposta_data();
    void normalizzaRisposta();
    void rispostaGiusta_data();
    void rispostaGiusta();
    void testoScrittoRiletto_data();
    void testoScrittoRiletto();
};

void TestEquivalenceJudge::normalizzaRisposta_data()
{
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("vuoto") << "" << "";
    // The rows show a swap. Each '.' becomes '\r' and each ',' becomes '.', so a thousands dot can
    // no longer be taken for a decimal point; every other character stays as it is.
    QTest::newRow("migliaia e decimali") << "1.234,5" << "1\r234.5";
    QTest::newRow("solo virgola") << "3,5" << "3.5";
    QTest::newRow("altro intatto") << "a.b,c m" << "a\rb.c m";
    // Adjacent marks are swapped one by one and never merged, so four characters in give four
    // characters out.
    QTest::newRow("punti e virgole di fila") << ".,.," << "\r.\r.";
}

void TestEquivalenceJudge::normalizzaRisposta()
{
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    QCOMPARE(NormalizzaRisposta(digitato), atteso);
}

void TestEquivalenceJudge::rispostaGiusta_data()
{
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<double>("risultato");
    QTest::addColumn<bool>("giusta");

    // These rows pin the judge's reading: the comma is the decimal mark, the dot is a thousands
    // mark, and text after the number is ignored.
    QTest::newRow("3,5") << "3,5" << 3.5 << true;
    QTest::newRow("3,50") << "3,50" << 3.5 << true;
    QTest::newRow("3,5 con l'unita") << "3,5 m" << 3.5 << true;
    // Read as 35, because the dot is dropped as a thousands mark, so it misses 3.5.
    QTest::newRow("3.5 sono 35") << "3.5" << 3.5 << false;
    QTest::newRow("35") << "35" << 35.0 << true;
    QTest::newRow("3,6") << "3,6" << 3.5 << false;
    // Blank, empty and letter-only answers read as zero, so they pass only for a result close
    // enough to zero.
    QTest::newRow("blank vale zero") << " " << 3.5 << false;
    QTest::newRow("blank giusto per quasi zero") << " " << 0.0004 << true;
    QTest::newRow("vuoto vale zero") << "" << 0.0004 << true;
    QTest::newRow("lettere valgono zero") << "abc" << 0.0001 << true;
    QTest::newRow("lettere sbagliate") << "abc" << 1.0 << false;
    QTest::newRow("1.234,5") << "1.234,5" << 1234.5 << true;
    QTest::newRow("1234,5") << "1234,5" << 1234.5 << true;
    QTest::newRow("3.500") << "3.500" << 3500.0 << true;
    QTest::newRow("99.900") << "99.900" << 99900.0 << true;
    QTest::newRow("999.000") << "999.000" << 999000.0 << true;
    QTest::newRow("3 500 con lo spazio") << "3 500" << 3500.0 << true;
    // Near the third decimal the rows accept both the exact value and the value rounded to three
    // decimals. 0,0012 takes 0,001 or 0,0012 but not 0,002. 0,0005 rounds up to 0,001, so 0 fails,
    // while 0,0004 rounds to 0, so 0 passes.
    QTest::newRow("0,001 per 0,0012") << "0,001" << 0.0012 << true;
    QTest::newRow("0,0012 per 0,0012") << "0,0012" << 0.0012 << true;
    QTest::newRow("0,002 per 0,0012") << "0,002" << 0.0012 << false;
    QTest::newRow("0 per 0,0004") << "0" << 0.0004 << true;
    QTest::newRow("0,0004 per 0,0004") << "0,0004" << 0.0004 << true;
    QTest::newRow("0 per 0,0005") << "0" << 0.0005 << false;
    QTest::newRow("0,001 per 0,0005") << "0,001" << 0.0005 << true;
    QTest::newRow("0,0035 per 0,0035") << "0,0035" << 0.0035 << true;
    QTest::newRow("0,004 per 0,0035") << "0,004" << 0.0035 << true;
    // 0.07 * 100 is not exactly 7 in double arithmetic; this row checks that the residue does not
    // make a plain 7 fail.
    QTest::newRow("7 per il residuo di 0,07 x 100") << "7" << 0.07 * 100 << true;
    QTest::newRow("7,0000000001 per 7") << "7,0000000001" << 7.0 << true;
    QTest::newRow("negativo") << "-2" << 2.0 << false;
    QTest::newRow("meno zero") << "-0" << 0.0001 << true;
    // No exponent is read: reading stops at 'e', so 1e3 is taken as 1.
    QTest::newRow("nessun esponente") << "1e3" << 1000.0 << false;
    QTest::newRow("nessun esponente, letto 1") << "1e3" << 1.0 << true;
    // Overlong digit strings must not match a finite result, whether they overflow a double (1000
    // nines) or stay inside its range (300 nines).
    QTest::newRow("mille cifre") << QString(1000, QLatin1Char('9')) << 999000.0 << false;
    QTest::newRow("trecento cifre") << QString(300, QLatin1Char('9')) << 999000.0 << false;
}

void TestEquivalenceJudge::rispostaGiusta()
{
    QFETCH(QString, digitato);
    QFETCH(double, risultato);
    QFETCH(bool, giusta);
    QCOMPARE(RispostaGiusta(digitato, risultato), giusta);
}

// What a picture writes reads back, through the judge's reading, as the same text.
void TestEquivalenceJudge::testoScrittoRiletto_data()
{
    QTest::addColumn<double>("valore");
    QTest::newRow("0,0005") << 0.0005;
    QTest::newRow("999,9995") << 999.9995;
    QTest::newRow("residuo") << 0.07 * 100;
    QTest::newRow("negativo") << -1234.5678;
    // Edge values of double: a large power of ten, the largest finite value and the smallest
    // subnormal.
    QTest::newRow("1e22") << 1e22;
    QTest::newRow("massimo") << DBL_MAX;
    QTest::newRow("subnormale") << std::numeric_limits<double>::denorm_min();
}

void TestEquivalenceJudge::testoScrittoRiletto()
{
    QFETCH(double, valore);
    // Each of the three pictures, with zero, three and six decimals, is written, normalised as a
    // typed answer would be, read and written again; the second text must equal the first.
    for (const char* immagine : {"###,##0", "###,##0.###", "###,##0.######"}) {
        const QString scritto = Formato(valore, QLatin1String(immagine));
        const double riletto = LeggiNumero(NormalizzaRisposta(scritto));
        QCOMPARE(Formato(riletto, QLatin1String(immagine)), scritto);
    }
}

// No QApplication is created, since the judge needs no widgets.
QTEST_APPLESS_MAIN(TestEquivalenceJudge)
#include "test_equivalence_judge.moc"
