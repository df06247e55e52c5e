/*
 * Tests the unit tables, the number-rule series, the unit draw, measure generation and number
 * formatting that the units exercise relies on. Small helpers flatten spans from the tables into
 * strings, so each data row can state a whole table in one line. GeneraMisura is expected to use
 * exactly three scripted draws, in order: the starting unit, the index of a rule within that
 * unit's series, and the number under that rule. The generated value is checked as text with '.'
 * grouping thousands and ',' marking decimals, the same style FormattaNumero must produce.
 */
#include "exercises/units/unita.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <QTest>

#include <cmath>

namespace {

// Each view is copied into a QString and the copies are joined; an empty entry still adds a
// separator, which is how the capacity row shows its nameless first unit as a leading '|'.
QString Unisci(std::span<const QStringView> testi, QChar separatore)
{
    QStringList parti;
    for (const QStringView t : testi)
        parti << t.toString();
    return parti.join(separatore);
}

// One letter per unit: '-' for Nessuna, otherwise 'A' plus the enum value, so the expected strings
// assume A to D have the values 0 to 3.
QString LettereSerie(std::span<const SerieNumeri> serie)
{
    QString lettere;
    for (const SerieNumeri s : serie)
        lettere += s == SerieNumeri::Nessuna ? QLatin1Char('-') : QChar(u'A' + static_cast<int>(s));
    return lettere;
}

// Each rule is written as Massimo/Divisore, separated by spaces; an empty span gives an empty
// string, as the Nessuna row expects.
QString Regole(std::span<const RegolaNumero> regole)
{
    QStringList parti;
    for (const RegolaNumero& r : regole)
        parti << QStringLiteral("%1/%2").arg(r.Massimo).arg(r.Divisore);
    return parti.join(QLatin1Char(' '));
}

// This is the largest double below 1.0, the highest value a draw in [0, 1) can take, so rows using
// it reach the last drawable index.
const double QuasiUno = std::nextafter(1.0, 0.0);

} // namespace

class TestUnits : public QObject {
    Q_OBJECT

private slots:
    void tabellaUnita_data();
    void tabellaUnita();
    void tabellaNumeri_data();
    void tabellaNumeri();
    void estraiUnita_data();
    void estraiUnita();
    void generaMisura_data();
    void generaMisura();
    void formattaNumero_data();
    void formattaNumero();
};

void TestUnits::tabellaUnita_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QString>("simboli");
    QTest::addColumn<QString>("nomi");
    QTest::addColumn<QString>("serie");
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("fattore");

    // Capacity keeps kl at index 0 with an empty name and no series, and PrimaUnita 1 keeps it out
    // of draws; weight lists two base units, kg and g, and surface is the only row with Fattore
    // 100.
    QTest::newRow("capacita") << TipoMisura::Capacita << "kl hl dal l dl cl ml"
                              << "|ettolitro|decalitro|litro|decilitro|centilitro|millilitro"
                              << "-ABBBCD" << 1 << 6 << "l" << 10;
    QTest::newRow("lunghezza") << TipoMisura::Lunghezza << "km hm dam m dm cm mm"
                               << "chilometro|ettometro|decametro|metro|decimetro|centimetro|millimetro"
                               << "AABBBCD" << 0 << 7 << "m" << 10;
    QTest::newRow("peso") << TipoMisura::Peso << "t q Mg kg hg dag g dg cg mg"
                          << "tonnellata|quintale|miriagrammo|chilogrammo|ettogrammo|decagrammo|"
                             "grammo|decigrammo|centigrammo|milligrammo"
                          << "AABBBCDBCD" << 0 << 10 << "kg g" << 10;
    QTest::newRow("superficie") << TipoMisura::Superficie << "kmq hmq damq mq dmq cmq mmq"
                                << "chilometro quadrato|ettometro quadrato|decametro quadrato|"
                                   "metro quadrato|decimetro quadrato|centimetro quadrato|"
                                   "millimetro quadrato"
                                << "AABBBCD" << 0 << 7 << "mq" << 100;
}

void TestUnits::tabellaUnita()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QString, simboli);
    QFETCH(QString, nomi);
    QFETCH(QString, serie);
    QFETCH(int, prima);
    QFETCH(int, numero);
    QFETCH(QString, base);
    QFETCH(int, fattore);

    const TabellaUnita& t = TabellaDi(tipo);
    QCOMPARE(Unisci(t.Simboli, QLatin1Char(' ')), simboli);
    QCOMPARE(Unisci(t.Nomi, QLatin1Char('|')), nomi);
    QCOMPARE(LettereSerie(t.SerieTipi), serie);
    QCOMPARE(t.PrimaUnita, prima);
    QCOMPARE(t.NumeroUnita, numero);
    QCOMPARE(t.Fattore, fattore);
    QStringList basi;
    // UnitaBase holds indices into Simboli, which are mapped back to symbols so the row can list
    // them.
    for (const int i : t.UnitaBase)
        basi << t.Simboli[static_cast<std::size_t>(i)].toString();
    QCOMPARE(basi.join(QLatin1Char(' ')), base);
    // Every drawable index has a symbol, a name and a series.
    QCOMPARE(static_cast<int>(t.Simboli.size()), prima + numero);
    // Only indices from PrimaUnita onwards need a name and a series, so capacity's index 0 is
    // exempt.
    for (int i = prima; i < prima + numero; ++i) {
        QVERIFY(!t.Nomi[static_cast<std::size_t>(i)].isEmpty());
        QVERIFY(t.SerieTipi[static_cast<std::size_t>(i)] != SerieNumeri::Nessuna);
    }
    QVERIFY(static_cast<int>(t.Simboli.size()) <= NumeroVociUnita);
}

void TestUnits::tabellaNumeri_data()
{
    QTest::addColumn<SerieNumeri>("serie");
    QTest::addColumn<QString>("regole");
    // Each series is an ordered list of Massimo/Divisore rules, and generaMisura picks one by its
    // position: A has 9 rules, B 10, C 4 and D 3.
    QTest::newRow("A") << SerieNumeri::A << "9/1 99/1 99/10 99/100 99/100 999/10 999/100 9/10 9/100";
    QTest::newRow("B") << SerieNumeri::B << "9/1 99/1 999/1 99/10 99/100 99/100 999/10 999/100 9/10 9/100";
    QTest::newRow("C") << SerieNumeri::C << "9/1 99/1 999/1 99/10";
    QTest::newRow("D") << SerieNumeri::D << "9/1 99/1 999/1";
    QTest::newRow("nessuna") << SerieNumeri::Nessuna << "";
}

void TestUnits::tabellaNumeri()
{
    QFETCH(SerieNumeri, serie);
    QFETCH(QString, regole);
    QCOMPARE(Regole(RegoleDi(serie)), regole);
}

void TestUnits::estraiUnita_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("atteso");
    // The expected index is PrimaUnita + Int(r x NumeroUnita): for capacity, r quasi 1 gives 1 + 5
    // = 6, and r = 0 gives 1, never kl.
    QTest::newRow("capacita, r = 0, mai kl") << TipoMisura::Capacita << 0.0 << 1;
    QTest::newRow("capacita, r quasi 1") << TipoMisura::Capacita << QuasiUno << 6;
    // With Per(1, 6) the unit draw gives 1, and adding PrimaUnita 1 makes index 2, dal.
    QTest::newRow("capacita, dal") << TipoMisura::Capacita << CasualeScriptato::Per(1, 6) << 2;
    QTest::newRow("lunghezza, r = 0") << TipoMisura::Lunghezza << 0.0 << 0;
    QTest::newRow("lunghezza, r quasi 1") << TipoMisura::Lunghezza << QuasiUno << 6;
    QTest::newRow("peso, r = 0") << TipoMisura::Peso << 0.0 << 0;
    QTest::newRow("peso, r quasi 1") << TipoMisura::Peso << QuasiUno << 9;
    QTest::newRow("peso, g") << TipoMisura::Peso << CasualeScriptato::Per(6, 10) << 6;
    QTest::newRow("superficie, r = 0") << TipoMisura::Superficie << 0.0 << 0;
    QTest::newRow("superficie, r quasi 1") << TipoMisura::Superficie << QuasiUno << 6;
}

void TestUnits::estraiUnita()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(double, r);
    QFETCH(int, atteso);
    CasualeScriptato rnd{r};
    QCOMPARE(EstraiUnita(tipo, rnd), atteso);
    QCOMPARE(rnd.Estratti(), std::size_t{1});
}

void TestUnits::generaMisura_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("tipoNumero");
    QTest::addColumn<QString>("numero");

    using C = CasualeScriptato;
    // Trace of this row: Per(0, 7) picks km, series A; Per(2, 9) picks the third of A's nine
    // rules, so TipoNumero is 3 and the rule is 99/10; Per(14, 99) gives 14, and (14 + 1) / 10 =
    // 1,5.
    QTest::newRow("km, A 3") << TipoMisura::Lunghezza << QList<double>{C::Per(0, 7), C::Per(2, 9), C::Per(14, 99)}
                             << 0 << 3 << "1,5";
    QTest::newRow("hl, tutto a zero") << TipoMisura::Capacita << QList<double>{0.0, 0.0, 0.0} << 1 << 1 << "1";
    // The highest draws give the last unit ml, series D, its last rule 999/1 and 998 + 1 = 999.
    QTest::newRow("ml, tutto quasi 1") << TipoMisura::Capacita << QList<double>{QuasiUno, QuasiUno, QuasiUno}
                                       << 6 << 3 << "999";
    QTest::newRow("dam, B 5") << TipoMisura::Lunghezza << QList<double>{C::Per(2, 7), C::Per(4, 10), C::Per(98, 99)}
                              << 2 << 5 << "0,99";
    QTest::newRow("t, A 8") << TipoMisura::Peso << QList<double>{C::Per(0, 10), C::Per(7, 9), C::Per(8, 9)}
                            << 0 << 8 << "0,9";
    QTest::newRow("g, D 2") << TipoMisura::Peso << QList<double>{C::Per(6, 10), C::Per(1, 3), C::Per(41, 99)}
                            << 6 << 2 << "42";
    // dg is a B unit at index 7; Per(9, 10) takes B's tenth rule 9/100, and Per(6, 9) gives (6 +
    // 1) / 100 = 0,07.
    QTest::newRow("dg, B 10") << TipoMisura::Peso << QList<double>{C::Per(7, 10), C::Per(9, 10), C::Per(6, 9)}
                              << 7 << 10 << "0,07";
    QTest::newRow("cmq, C 4") << TipoMisura::Superficie << QList<double>{C::Per(5, 7), C::Per(3, 4), C::Per(98, 99)}
                              << 5 << 4 << "9,9";
    QTest::newRow("hmq, A 7") << TipoMisura::Superficie << QList<double>{C::Per(1, 7), C::Per(6, 9), C::Per(998, 999)}
                              << 1 << 7 << "9,99";
}

void TestUnits::generaMisura()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QList<double>, estratti);
    QFETCH(int, partenza);
    QFETCH(int, tipoNumero);
    QFETCH(QString, numero);

    CasualeScriptato rnd;
    for (const double r : estratti)
        rnd.Accoda(r);
    rnd.Accoda(0.5); // must stay unused
    const Misura m = GeneraMisura(tipo, rnd);
    // The unit, the rule index and the number take one draw each, in that order.
    QCOMPARE(rnd.Estratti(), std::size_t{3});
    QCOMPARE(rnd.Rimasti(), std::size_t{1});
    QCOMPARE(m.Partenza, partenza);
    // TipoNumero is the 1-based position of the chosen rule within the unit's series.
    QCOMPARE(m.TipoNumero, tipoNumero);
    // The pattern keeps up to six decimals, so this checks the generated value itself rather than
    // FormattaNumero's rounding.
    QCOMPARE(Formato(m.NumeroDato, QStringLiteral("###,##0.######")), numero);
}

void TestUnits::formattaNumero_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("atteso");
    // Values are rounded to three decimals, so 0,0012 shows as 0,001 and 0,0004 as 0.
    QTest::newRow("10 / 10") << 10.0 / 10 << "1";
    QTest::newRow("99 / 10") << 99.0 / 10 << "9,9";
    QTest::newRow("7 / 100") << 7.0 / 100 << "0,07";
    QTest::newRow("999") << 999.0 << "999";
    QTest::newRow("mille") << 1000.0 << "1.000";
    QTest::newRow("3500") << 3500.0 << "3.500";
    QTest::newRow("999000") << 999000.0 << "999.000";
    QTest::newRow("quattro decimali") << 0.0012 << "0,001";
    // 0.07 * 100 is not exactly 7 in binary floating point, and the rounding must hide that
    // residue.
    QTest::newRow("residuo di 0,07 x 100") << 0.07 * 100 << "7";
    QTest::newRow("0,0004") << 0.0004 << "0";
}

void TestUnits::formattaNumero()
{
    QFETCH(double, x);
    QFETCH(QString, atteso);
    QCOMPARE(FormattaNumero(x), atteso);
}

QTEST_APPLESS_MAIN(TestUnits)
#include "test_units.moc"
