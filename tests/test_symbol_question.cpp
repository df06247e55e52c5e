/*
 * Checks how EstraiDomanda picks the index of the next question unit, and which names NomiDomande
 * lists for each kind of measure. Values queued in CasualeScriptato fix which integer each draw
 * yields, and the tests count how many draws were used. The expected rule is that a draw equal to
 * the previous index moves on to the next index, wrapping from n - 1 to 0. An exhaustive test
 * checks the resulting frequencies for the list sizes 6, 7 and 10 that NomiDomande returns.
 */
#include "exercises/symbol_matching/domanda_simboli.h"
#include "platform/random.h"

#include <QTest>

// Registering TipoMisura as a metatype is what lets it be a QTest data column and be read back
// with QFETCH in nomi.
Q_DECLARE_METATYPE(TipoMisura)

class TestDomandaSimboli : public QObject {
    Q_OBJECT
private slots:
    void estraiDomanda_data();
    void estraiDomanda();
    void maiLaPrecedente_data();
    void maiLaPrecedente();
    void nomi_data();
    void nomi();
};

void TestDomandaSimboli::estraiDomanda_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("precedente");
    QTest::addColumn<int>("estratto"); // Int(r x n)
    QTest::addColumn<int>("domanda");
    // A draw different from precedente comes back unchanged; a draw equal to it gives precedente +
    // 1, and for the last index n - 1 that wraps to 0, e.g. n = 7, precedente 6, draw 6 gives 0.
    QTest::newRow("first of a run, draw 0") << 7 << 0 << 0 << 1;
    QTest::newRow("first of a run, draw 1") << 7 << 0 << 1 << 1;
    QTest::newRow("other than the previous") << 7 << 4 << 2 << 2;
    QTest::newRow("the last index, not the previous") << 7 << 0 << 6 << 6;
    QTest::newRow("the previous moves on") << 6 << 3 << 3 << 4;
    QTest::newRow("the last moves on to 0, length") << 7 << 6 << 6 << 0;
    QTest::newRow("the last moves on to 0, capacity") << 6 << 5 << 5 << 0;
    QTest::newRow("the last moves on to 0, weight") << 10 << 9 << 9 << 0;
    QTest::newRow("weight, draw 9") << 10 << 2 << 9 << 9;
}

void TestDomandaSimboli::estraiDomanda()
{
    QFETCH(int, n);
    QFETCH(int, precedente);
    QFETCH(int, estratto);
    QFETCH(int, domanda);
    CasualeScriptato rnd;
    // Queues a value that makes the next integer draw over n yield estratto.
    rnd.AccodaIntero(estratto, n);
    // This value must stay unread: the count check below fails if EstraiDomanda draws a second
    // time, for instance to redraw after hitting the previous index.
    rnd.Accoda(0.99);
    QCOMPARE(int(EstraiDomanda(n, static_cast<std::int16_t>(precedente), rnd)), domanda);
    QCOMPARE(rnd.Estratti(), std::size_t(1));
}

void TestDomandaSimboli::maiLaPrecedente_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("capacity") << 6;
    QTest::newRow("length and surface") << 7;
    QTest::newRow("weight") << 10;
}

void TestDomandaSimboli::maiLaPrecedente()
{
    // Over every draw: never the previous unit, the one after it twice, every other once.
    QFETCH(int, n);
    // Every precedente is paired with every draw k in 0..n-1, so the counts in volte are exact
    // frequencies over the whole input space, not samples.
    for (int precedente = 0; precedente < n; ++precedente) {
        QList<int> volte(n, 0);
        for (int k = 0; k < n; ++k) {
            CasualeScriptato rnd;
            rnd.AccodaIntero(k, n);
            const int d = EstraiDomanda(n, static_cast<std::int16_t>(precedente), rnd);
            QVERIFY(d >= 0 && d < n);
            ++volte[d];
        }
        for (int i = 0; i < n; ++i) {
            // With n = 6 and precedente 5, draws 5 and 0 both give 0, so 0 is expected twice, 5
            // never, and 1 to 4 once each; the modulo covers that wrap.
            const int attese = i == precedente ? 0 : i == (precedente + 1) % n ? 2 : 1;
            QCOMPARE(volte[i], attese);
        }
    }
}

void TestDomandaSimboli::nomi_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QStringList>("nomi");
    QTest::newRow("length") << TipoMisura::Lunghezza
                            << QStringList{"chilometro", "ettometro", "decametro", "metro",
                                           "decimetro", "centimetro", "millimetro"};
    // Capacity lists only six names, starting at ettolitro, which matches the n = 6 used for
    // capacity in the draw tests above.
    QTest::newRow("capacity, from ettolitro") << TipoMisura::Capacita
                                              << QStringList{"ettolitro", "decalitro", "litro",
                                                             "decilitro", "centilitro", "millilitro"};
    QTest::newRow("weight") << TipoMisura::Peso
                            << QStringList{"tonnellata", "quintale", "miriagrammo", "chilogrammo",
                                           "ettogrammo", "decagrammo", "grammo", "decigrammo",
                                           "centigrammo", "milligrammo"};
    QTest::newRow("surface") << TipoMisura::Superficie
                             << QStringList{"chilometro quadrato", "ettometro quadrato",
                                            "decametro quadrato", "metro quadrato",
                                            "decimetro quadrato", "centimetro quadrato",
                                            "millimetro quadrato"};
}

void TestDomandaSimboli::nomi()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QStringList, nomi);
    QStringList trovati;
    // The views are copied into QStrings so the whole list can be checked in one QCOMPARE against
    // the expected QStringList.
    for (QStringView n : NomiDomande(tipo))
        trovati << n.toString();
    QCOMPARE(trovati, nomi);
}

QTEST_APPLESS_MAIN(TestDomandaSimboli)
#include "test_symbol_question.moc"
