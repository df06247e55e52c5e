#include "printing/impagina.h"
#include "printing/scheda_equivalenze.h"
#include "support/domande.h"

#include <QTest>

namespace {
// l 3,5 = dl, answer 35: "l" is the third drawable capacity unit of six, rule 4 of series B.
constexpr Domanda L35 = {2, 6, 4, 10, 35, 99, 4, 6};
// km 3,5 = m, answer 3500.
constexpr Domanda Km35 = {0, 7, 3, 9, 35, 99, 4, 4};
// m 3,5 = m: the target is the source itself.
constexpr Domanda M35 = {3, 7, 4, 10, 35, 99, 2, 5};
// kg 1,2 = t, answer 0,0012.
constexpr Domanda Kg12 = {3, 10, 4, 10, 12, 99, 7, 7};
// kg 3,5 = g, answer 3500.
constexpr Domanda Kg35 = {3, 10, 4, 10, 35, 99, 6, 7};
// hmq 0,12 = kmq, answer 0,0012: rule 4 of series A is 99 / 100, target 4 of 6.
constexpr Domanda Hmq012 = {1, 7, 4, 9, 12, 99, 4, 6};
// kmq 3 = hmq, answer 300.
constexpr Domanda Kmq3 = {0, 7, 1, 9, 3, 9, 2, 4};

const QString CrLf = QStringLiteral("\r\n");
} // namespace
Q_DECLARE_METATYPE(Domanda)

class TestSchedaEquivalenze : public QObject {
    Q_OBJECT
private slots:
    void schede_data();
    void schede();
    void elementiNellOrdineEstratto();
    void impaginataResta();
};

void TestSchedaEquivalenze::schede_data()
{
    QTest::addColumn<int>("tipoScheda");
    QTest::addColumn<Domanda>("domanda");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("correzione");
    const QString cap = QString::fromUtf8("       Esegui le equivalenze: misure di capacità.");
    const QString lun = QStringLiteral("       Esegui le equivalenze: misure di lunghezza.");
    const QString pes = QStringLiteral("       Esegui le equivalenze: misure di peso.");
    const QString sup = QStringLiteral("       Esegui le equivalenze: misure di superficie.");
    QTest::newRow("capacity") << 1 << L35 << cap << "l 3,5 = dl" << "35";
    QTest::newRow("length, three blanks after") << 2 << Km35 << lun << "km 3,5 = m" << "3.500   ";
    QTest::newRow("length, the source as target") << 2 << M35 << lun << "m 3,5 = m" << "3,5   ";
    QTest::newRow("weight, four decimals rounded to three") << 3 << Kg12 << pes << "kg 1,2 = t" << "0,001";
    QTest::newRow("weight, whole") << 3 << Kg35 << pes << "kg 3,5 = g" << "3.500";
    QTest::newRow("surface, four decimals exact") << 4 << Hmq012 << sup << "hmq 0,12 = kmq" << "0,0012    ";
    QTest::newRow("surface, whole") << 4 << Kmq3 << sup << "kmq 3 = hmq" << "300    ";
}

// Both texts: an empty line, the title, an empty line, then twenty item lines each followed by
// an empty line, every line ended by CR LF.
void TestSchedaEquivalenze::schede()
{
    QFETCH(int, tipoScheda);
    QFETCH(Domanda, domanda);
    QFETCH(QString, titolo);
    QFETCH(QString, testo);
    QFETCH(QString, correzione);
    CasualeScriptato rnd;
    for (int i = 0; i < ElementiScheda; ++i)
        AccodaDomanda(rnd, domanda);
    const DisegnoScheda& disegno = DisegniSchede[static_cast<std::size_t>(tipoScheda - 1)];
    QCOMPARE(static_cast<int>(disegno.tipo), tipoScheda);
    const Scheda s = FaiScheda(disegno, rnd);
    QCOMPARE(rnd.Rimasti(), std::size_t(0));

    QString attesoTesto = CrLf + titolo + CrLf + CrLf;
    QString attesaCorrezione = attesoTesto;
    for (int i = 0; i < ElementiScheda; ++i) {
        attesoTesto += "    " + testo + "  ___________" + CrLf + CrLf;
        attesaCorrezione += "    " + testo + "   " + correzione + CrLf + CrLf;
    }
    QCOMPARE(s.testo, attesoTesto);
    QCOMPARE(s.correzione, attesaCorrezione);
}

// Each item is drawn whole, and written, before the next one.
void TestSchedaEquivalenze::elementiNellOrdineEstratto()
{
    CasualeScriptato rnd;
    AccodaDomanda(rnd, Km35);
    for (int i = 1; i < ElementiScheda; ++i)
        AccodaDomanda(rnd, M35);
    const Scheda s = FaiScheda(DisegniSchede[1], rnd);
    const QStringList righe = s.testo.split(CrLf);
    const QStringList chiave = s.correzione.split(CrLf);
    QCOMPARE(righe.size(), 3 + 2 * ElementiScheda + 1);
    QCOMPARE(righe[3], QStringLiteral("    km 3,5 = m  ___________"));
    QCOMPARE(chiave[3], QStringLiteral("    km 3,5 = m   3.500   "));
    QCOMPARE(righe[5], QStringLiteral("    m 3,5 = m  ___________"));
    QCOMPARE(chiave[5], QStringLiteral("    m 3,5 = m   3,5   "));
}

// The printed sheets are short lines each ending with CR LF: the wrap changes nothing but
// one more CR LF at the end.
void TestSchedaEquivalenze::impaginataResta()
{
    for (const DisegnoScheda& d : DisegniSchede) {
        CasualeOrologio rnd(7);
        const Scheda s = FaiScheda(d, rnd);
        QCOMPARE(ImpaginaTesto(s.testo, 100), s.testo + CrLf);
        QCOMPARE(ImpaginaTesto(s.correzione, 90), s.correzione + CrLf);
    }
}

QTEST_GUILESS_MAIN(TestSchedaEquivalenze)
#include "test_scheda_equivalenze.moc"
