/*
 * Tests three number routines. Formato writes a double by a picture such as "###,##0.###"; the
 * output groups thousands with "." and writes "," before decimals, which are rounded half away
 * from zero, with trailing zeros dropped. StrIntero writes an int with a blank where a minus would
 * go. LeggiNumero reads text with "." as the decimal point, skips whitespace anywhere, stops at
 * the first character it cannot use, and gives 0 when no number is read. Every comparison is
 * exact.
 */
#include "platform/numbers.h"

#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace {
// The three pictures used below: whole numbers, up to three decimals, and up to six decimals.
const QString Intero = QStringLiteral("###,##0");
const QString Tre = QStringLiteral("###,##0.###");
const QString Sei = QStringLiteral("###,##0.######");
} // namespace

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void formato_data();
    void formato();
    void formatoDiValoriEstremi();
    void strIntero_data();
    void strIntero();
    void leggiNumero_data();
    void leggiNumero();
    void leggiNumeroDiMigliaiaDiCifre_data();
    void leggiNumeroDiMigliaiaDiCifre();
};

void TestNumbers::formato_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("immagine");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("zero") << 0.0 << Intero << "0";
    // Negative zero and negatives that round to zero print without a sign.
    QTest::newRow("meno zero") << -0.0 << Tre << "0";
    QTest::newRow("999") << 999.0 << Intero << "999";
    QTest::newRow("mille") << 1000.0 << Intero << "1.000";
    QTest::newRow("3500") << 3500.0 << Intero << "3.500";
    QTest::newRow("999000") << 999000.0 << Intero << "999.000";
    QTest::newRow("milioni") << 1234567.0 << Tre << "1.234.567";
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow("intero arrotonda su") << 2.5 << Intero << "3";
    QTest::newRow("intero arrotonda giu") << 2.4999 << Intero << "2";
    QTest::newRow("intero negativo lontano da zero") << -2.5 << Intero << "-3";
    QTest::newRow("intero sotto mezzo") << 0.4 << Intero << "0";
    QTest::newRow("un quarto") << 0.25 << Tre << "0,25";
    QTest::newRow("9,9") << 99.0 / 10 << Tre << "9,9";
    QTest::newRow("0,07") << 7.0 / 100 << Tre << "0,07";
    // This product carries a tiny binary residue, which the picture's decimals must round away.
    QTest::newRow("residuo di 0,07 x 100") << 0.07 * 100 << Tre << "7";
    QTest::newRow("residuo di 0,07 x 100, sei decimali") << 0.07 * 100 << Sei << "7";
    QTest::newRow("residuo di 0,1 + 0,2") << 0.1 + 0.2 << Tre << "0,3";
    QTest::newRow("7,0000000001") << 7.0000000001 << Tre << "7";
    QTest::newRow("0,0004") << 0.0004 << Tre << "0";
    QTest::newRow("0,0005") << 0.0005 << Tre << "0,001";
    QTest::newRow("0,0012") << 0.0012 << Tre << "0,001";
    // Below half as a binary value, exactly half as the decimal it stands for.
    QTest::newRow("0,0015") << 1.5 / 1000 << Tre << "0,002";
    QTest::newRow("1,0005") << 1.0005 << Tre << "1,001";
    // Carries run through every digit: 0.9995 rounds to 1,000, which prints as "1", and 999.9995
    // becomes "1.000".
    QTest::newRow("riporto nel intero") << 0.9995 << Tre << "1";
    QTest::newRow("riporto nei gruppi") << 999.9995 << Tre << "1.000";
    QTest::newRow("riporto fino a nuova cifra") << 999999.9996 << Tre << "1.000.000";
    QTest::newRow("1.234,5") << 1234.5 << Tre << "1.234,5";
    QTest::newRow("99.900") << 99900.0 << Tre << "99.900";
    QTest::newRow("negativo con decimali") << -3.5 << Tre << "-3,5";
    QTest::newRow("negativo che arrotonda a zero") << -0.0004 << Tre << "0";
    QTest::newRow("quattro decimali") << 0.0999 << Sei << "0,0999";
    QTest::newRow("un decimillesimo") << 0.0001 << Sei << "0,0001";
    QTest::newRow("sei decimali") << 0.123456 << Sei << "0,123456";
    QTest::newRow("sette decimali, su") << 0.0000005 << Sei << "0,000001";
    QTest::newRow("sette decimali, giu") << 0.0000004 << Sei << "0";
    // Large values are written in full with groups, never with an exponent.
    QTest::newRow("1e20") << 1e20 << Intero << "100.000.000.000.000.000.000";
    // Infinities and NaN print as fixed words, whatever the picture.
    QTest::newRow("infinito") << HUGE_VAL << Tre << "Inf";
    QTest::newRow("meno infinito") << -HUGE_VAL << Intero << "-Inf";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << Tre << "NaN";
    QTest::newRow("subnormale") << std::numeric_limits<double>::denorm_min() << Sei << "0";
}

void TestNumbers::formato()
{
    QFETCH(double, valore);
    QFETCH(QString, immagine);
    QFETCH(QString, atteso);
    QCOMPARE(Formato(valore, immagine), atteso);
}

void TestNumbers::formatoDiValoriEstremi()
{
    // The largest double has 309 whole digits, written in full and grouped.
    const QString massimo = Formato(DBL_MAX, Intero);
    // 309 digits take 102 separators, since (309 - 1) / 3 = 102.
    QVERIFY(massimo.startsWith(QStringLiteral("179.769.313.486.231.570.8")));
    QCOMPARE(massimo.size(), 309 + 102);
    // With no decimals shown, the three-decimal picture gives the same digits as Intero.
    QCOMPARE(Formato(-DBL_MAX, Tre), QLatin1Char('-') + massimo);
}

void TestNumbers::strIntero_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("atteso");
    // Non-negative values start with a blank where the sign would be.
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("positivo") << 7 << " 7";
    QTest::newRow("negativo") << -3 << "-3";
    QTest::newRow("massimo a 16 bit") << 32767 << " 32767";
    QTest::newRow("minimo") << INT_MIN << "-2147483648";
}

void TestNumbers::strIntero()
{
    QFETCH(int, n);
    QFETCH(QString, atteso);
    QCOMPARE(StrIntero(n), atteso);
}

void TestNumbers::leggiNumero_data()
{
    // The texts as the reading sees them: "." is the decimal point, a carriage return stands
    // for a dot the learner typed.
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("atteso");
    // Text with no number reads as 0.
    QTest::newRow("vuoto") << "" << 0.0;
    QTest::newRow("blank") << " " << 0.0;
    QTest::newRow("lettere") << "abc" << 0.0;
    QTest::newRow("intero") << "42" << 42.0;
    QTest::newRow("decimale") << "3.5" << 3.5;
    QTest::newRow("zero finale") << "3.50" << 3.5;
    QTest::newRow("unita dopo") << "3.5 m" << 3.5;
    QTest::newRow("migliaia") << "1\r234.5" << 1234.5;
    // Whitespace is skipped anywhere, even between digits and around the point.
    QTest::newRow("spazi ovunque") << " \t\r\n4 2 .\n5" << 42.5;
    QTest::newRow("negativo") << "-2" << -2.0;
    QTest::newRow("segno staccato") << "- 2" << -2.0;
    QTest::newRow("piu") << "+2" << 2.0;
    // A second sign makes the text unreadable, giving 0. A sign after the digits only ends the
    // reading, giving 2.
    QTest::newRow("due segni") << "--2" << 0.0;
    QTest::newRow("segno dopo le cifre") << "2-3" << 2.0;
    QTest::newRow("solo punto") << "." << 0.0;
    QTest::newRow("punto iniziale") << ".5" << 0.5;
    QTest::newRow("punto finale") << "5." << 5.0;
    // A second point ends the reading, so "1.2.3" gives 1.2.
    QTest::newRow("secondo punto") << "1.2.3" << 1.2;
    QTest::newRow("zeri iniziali") << "00012" << 12.0;
    // Commas, exponents, hex prefixes, non-Latin digits and no-break spaces are not part of a
    // number. The reading stops there, so "1,5" gives 1.
    QTest::newRow("virgola non letta") << "1,5" << 1.0;
    QTest::newRow("nessun esponente") << "1e3" << 1.0;
    QTest::newRow("nessun esponente enorme") << "1e999" << 1.0;
    QTest::newRow("nessun esadecimale") << "&H10" << 0.0;
    QTest::newRow("nessun prefisso 0x") << "0x10" << 0.0;
    QTest::newRow("cifre non latine") << QString::fromUtf8("\u0661\u0662") << 0.0;
    QTest::newRow("spazio non separabile") << QString::fromUtf8("1\u00a0000") << 1.0;
    QTest::newRow("0,0004") << "0.0004" << 0.0004;
    QTest::newRow("7,0000000001") << "7.0000000001" << 7.0000000001;
}

void TestNumbers::leggiNumero()
{
    QFETCH(QString, testo);
    QFETCH(double, atteso);
    const double letto = LeggiNumero(testo);
    // Exact, not fuzzy: the reading rounds correctly, like the compiler's own literals.
    QVERIFY2(letto == atteso, qPrintable(QString::number(letto, 'g', 17)));
}

void TestNumbers::leggiNumeroDiMigliaiaDiCifre_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("atteso");
    // Overflow gives signed infinity. Even 309 nines exceed the largest double.
    QTest::newRow("mille nove") << QString(1000, QLatin1Char('9')) << HUGE_VAL;
    QTest::newRow("meno mille nove") << QLatin1Char('-') + QString(1000, QLatin1Char('9')) << -HUGE_VAL;
    QTest::newRow("oltre il massimo di poco") << QString(309, QLatin1Char('9')) << HUGE_VAL;
    QTest::newRow("1e308 per esteso") << QLatin1Char('1') + QString(308, QLatin1Char('0')) << 1e308;
    QTest::newRow("zeri iniziali a migliaia") << QString(5000, QLatin1Char('0')) + QLatin1Char('7') << 7.0;
    // Thousands of decimals still round to the nearest double, the same as the short literal.
    QTest::newRow("decimali a migliaia") << QStringLiteral("2.") + QString(5000, QLatin1Char('5')) << 2.5555555555555554;
    // A value below the smallest subnormal reads as 0.
    QTest::newRow("sotto il minimo") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1') << 0.0;
}

void TestNumbers::leggiNumeroDiMigliaiaDiCifre()
{
    QFETCH(QString, testo);
    QFETCH(double, atteso);
    const double letto = LeggiNumero(testo);
    QVERIFY2(letto == atteso, qPrintable(QString::number(letto, 'g', 17)));
}

// These tests need no QApplication.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
