/*
 * Checks the unit-equivalence generator: the target list for each source unit, the rows that
 * rescale a given number, single scripted draws, and a sweep over every possible draw. Expected
 * answers are recomputed with Esatto, a decimal held as a whole number m and a count s of
 * decimals, so no floating-point rounding enters the expected side. Testo writes these values in
 * the Italian form the generator shows, with grouping dots and a decimal comma, and DaTesto reads
 * that form back. Random draws are scripted through CasualeScriptato, in the order the generator
 * consumes them.
 */
#include "exercises/equivalences/generatore_equivalenze.h"
#include "exercises/equivalences/giudizio.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Format patterns passed to Formato: Sei keeps up to six decimals and Tre up to three. Their
// output is compared with Testo of the exact value.
const QString Sei = QStringLiteral("###,##0.######");
const QString Tre = QStringLiteral("###,##0.###");

// One-letter tag used in row names and expected strings; a value not listed gives an empty string.
QString Lettera(TipoMisura tipo)
{
    switch (tipo) {
    case TipoMisura::Capacita: return QStringLiteral("C");
    case TipoMisura::Lunghezza: return QStringLiteral("L");
    case TipoMisura::Peso: return QStringLiteral("P");
    case TipoMisura::Superficie: return QStringLiteral("S");
    }
    return {};
}

// Anything other than Moltiplica is written as ":".
QString Operatore(Operazione op)
{
    return op == Operazione::Moltiplica ? QStringLiteral("x") : QStringLiteral(":");
}

// Joins each rule as symbol, operator and factor, for example "m x1000". An empty list gives an
// empty string, as the kl row expects.
QString Lista(std::span<const RegolaArrivo> regole)
{
    QStringList parti;
    for (const RegolaArrivo& r : regole)
        parti << r.Simbolo.toString() + QLatin1Char(' ') + Operatore(r.Op) + QString::number(r.Fattore);
    return parti.join(QStringLiteral("; "));
}

// Position of the symbol in the kind's table, or -1 if it is absent; with repeated symbols the
// first one wins.
int Indice(const TabellaUnita& t, QStringView simbolo)
{
    const auto it = std::find(t.Simboli.begin(), t.Simboli.end(), simbolo);
    return it == t.Simboli.end() ? -1 : static_cast<int>(it - t.Simboli.begin());
}

// Puts each symbol at its own index, the layout TestoEquivalenza reads source symbols from.
TabellaCondivisa UnitaDi(TipoMisura tipo)
{
    TabellaCondivisa unita;
    const TabellaUnita& t = TabellaDi(tipo);
    for (std::size_t i = 0; i < t.Simboli.size(); ++i)
        unita[i] = t.Simboli[i].toString();
    return unita;
}

// An exact decimal m / 10^s, worked out with whole numbers only.
struct Esatto {
    qint64 m = 0;
    int s = 0;
};

// 10 to the power e; any e of zero or below gives 1.
qint64 Potenza(int e)
{
    qint64 p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

// Drops trailing zeros from the decimals, for example {1200,3} (1,200) becomes {12,1}; zero
// reduces to {0,0}.
Esatto Ridotto(Esatto x)
{
    while (x.s > 0 && x.m % 10 == 0) {
        x.m /= 10;
        --x.s;
    }
    return x;
}

// Multiplies by 10^e by moving the decimal point. For 0,07 = {7,2}: e=1 gives {7,1} = 0,7, and e=3
// makes s=-1, which becomes m=70 with s=0.
Esatto PerDieci(Esatto x, int e)
{
    x.s -= e;
    if (x.s < 0) {
        x.m *= Potenza(-x.s);
        x.s = 0;
    }
    return Ridotto(x);
}

// Compares reduced forms, so {50,1} and {5,0} are equal.
bool operator==(Esatto a, Esatto b)
{
    a = Ridotto(a);
    b = Ridotto(b);
    return a.m == b.m && a.s == b.s;
}

// Brings both values to the larger scale: 0,12 {12,2} against 1 {1,0} compares 12 with 100.
bool operator<(Esatto a, Esatto b)
{
    const int s = std::max(a.s, b.s);
    return a.m * Potenza(s - a.s) < b.m * Potenza(s - b.s);
}

// Rounds half up to three decimals. For example, 1,2345 {12345,4}: passo=10 and q=1234. The
// remainder 5 doubled reaches 10, so q becomes 1235, giving 1,235.
Esatto ATreDecimali(Esatto x)
{
    if (x.s <= 3)
        return x;
    const qint64 passo = Potenza(x.s - 3);
    qint64 q = x.m / passo;
    if ((x.m % passo) * 2 >= passo)
        ++q;
    return Ridotto({q, 3});
}

// The Italian text, digits grouped by three when asked for.
QString Testo(Esatto x, bool gruppi = true)
{
    x = Ridotto(x);
    const QString intera = QString::number(x.m / Potenza(x.s));
    QString testo;
    for (qsizetype i = 0; i < intera.size(); ++i) {
        // A dot goes before each digit whose remaining count, itself included, is a multiple of
        // three.
        if (gruppi && i > 0 && (intera.size() - i) % 3 == 0)
            testo += QLatin1Char('.');
        testo += intera[i];
    }
    if (x.s > 0)
        testo += QLatin1Char(',') + QString::number(x.m % Potenza(x.s)).rightJustified(x.s, QLatin1Char('0'));
    return testo;
}

// Inverse of Testo: "3.500" becomes {3500,0} and "0,045" becomes "0"+"045" = {45,3}. Text without
// a comma has no decimals.
Esatto DaTesto(QString testo)
{
    testo.remove(QLatin1Char('.'));
    const QStringList parti = testo.split(QLatin1Char(','));
    const QString frazione = parti.size() > 1 ? parti[1] : QString();
    return Ridotto({(parti[0] + frazione).toLongLong(), static_cast<int>(frazione.size())});
}

// Counts divisions by ten until the value is 1 or less: 1000 gives 3, 1 gives 0.
int EsponenteDi(int fattore)
{
    int e = 0;
    while (fattore > 1) {
        fattore /= 10;
        ++e;
    }
    return e;
}

} // namespace

class TestEquivalenceGenerator : public QObject {
    Q_OBJECT

private slots:
    void tabellaArrivi_data();
    void tabellaArrivi();
    void lunghezzeDelleListe_data();
    void lunghezzeDelleListe();
    void correzioneNumero();
    void generaEquivalenza_data();
    void generaEquivalenza();
    void testoDallaTabellaCondivisa();
    void ogniEquivalenzaPossibile_data();
    void ogniEquivalenzaPossibile();
};

void TestEquivalenceGenerator::tabellaArrivi_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QString>("partenza");
    QTest::addColumn<QString>("arrivi");
    // The row name is the kind's letter and the source symbol; the expected string lists targets
    // in table order.
    const auto riga = [](TipoMisura tipo, const char* partenza, const char* arrivi) {
        QTest::addRow("%s %s", qPrintable(Lettera(tipo)), partenza)
            << tipo << QString::fromLatin1(partenza) << QString::fromLatin1(arrivi);
    };
    using enum TipoMisura;
    riga(Lunghezza, "km", "km x1; hm x10; dam x100; m x1000");
    riga(Lunghezza, "hm", "hm x1; dam x10; m x100; km :10");
    riga(Lunghezza, "dam", "hm :10; dam x1; m x10");
    riga(Lunghezza, "m", "dam :10; m x1; dm x10; cm x100; mm x1000");
    riga(Lunghezza, "dm", "m :10; dm x1; cm x10; mm x100");
    riga(Lunghezza, "cm", "m :100; cm x1; mm x10; dm :10");
    riga(Lunghezza, "mm", "m :1000; cm :10; mm x1; dm :100");
    // kl has no targets; capacity's drawable units start at hl.
    riga(Capacita, "kl", "");
    riga(Capacita, "hl", "hl x1; dal x10; l x100");
    riga(Capacita, "dal", "hl :10; dal x1; l x10");
    riga(Capacita, "l", "hl :100; dal :10; l x1; dl x10; cl x100; ml x1000");
    riga(Capacita, "dl", "l :10; dl x1; cl x10; ml x100");
    riga(Capacita, "cl", "l :100; cl x1; ml x10; dl :10");
    riga(Capacita, "ml", "l :1000; cl :10; ml x1; dl :100");
    riga(Peso, "t", "t x1; q x10; Mg x100; kg x1000");
    riga(Peso, "q", "q x1; Mg x10; kg x100; t :10");
    riga(Peso, "Mg", "q :10; Mg x1; kg x10");
    riga(Peso, "kg", "q :100; Mg :10; kg x1; hg x10; dag x100; g x1000; t :1000");
    riga(Peso, "hg", "kg :10; hg x1; dag x10; g x100");
    riga(Peso, "dag", "kg :100; dag x1; g x10; hg :10");
    riga(Peso, "g", "kg :1000; dag :10; g x1; hg :100; dg x10; cg x100; mg x1000");
    riga(Peso, "dg", "g :10; dg x1; cg x10; mg x100");
    riga(Peso, "cg", "g :100; cg x1; mg x10; dg :10");
    riga(Peso, "mg", "g :1000; cg :10; mg x1; dg :100");
    // Repeated entries in the area lists are kept, and each counts as its own position when a
    // target is drawn by index.
    riga(Superficie, "kmq", "kmq x1; hmq x100; hmq x100; hmq x100");
    riga(Superficie, "hmq", "hmq x1; damq x100; mq x10000; kmq :100; kmq :100; damq x100");
    riga(Superficie, "damq", "hmq :100; hmq :100; damq x1; mq x100; mq x100");
    riga(Superficie, "mq", "damq :100; damq :100; mq x1; dmq x100; dmq x100");
    riga(Superficie, "dmq", "mq :100; mq :100; dmq x1; cmq x100; cmq x100");
    riga(Superficie, "cmq", "dmq :100; dmq :100; cmq x1; mmq x100; mmq x100");
    riga(Superficie, "mmq", "cmq :100; cmq :100; cmq :100; mmq x1");
}

void TestEquivalenceGenerator::tabellaArrivi()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QString, partenza);
    QFETCH(QString, arrivi);
    const TabellaUnita& t = TabellaDi(tipo);
    const int p = Indice(t, partenza);
    QVERIFY(p >= 0);
    const auto lista = TabellaArrivi(tipo, p);
    QCOMPARE(Lista(lista), arrivi);

    // Every target is a drawable unit of the kind, its factor the true ratio of the units.
    for (const RegolaArrivo& r : lista) {
        // A target must be a drawable unit, not one before PrimaUnita.
        const int a = Indice(t, r.Simbolo);
        QVERIFY2(a >= t.PrimaUnita, qPrintable(r.Simbolo.toString()));
        // The rule's power of ten must equal the table step times the distance between the units.
        // For km to m that is three places, matching x1000; a ":" rule must give the negative.
        const int passi = EsponenteDi(t.Fattore) * (a - p);
        QCOMPARE(r.Op == Operazione::Moltiplica ? passi : -passi, EsponenteDi(r.Fattore));
        // The factor must be an exact power of ten: 500 would give exponent 2, and 100 does not
        // equal 500.
        QCOMPARE(Potenza(EsponenteDi(r.Fattore)), qint64{r.Fattore});
    }
}

void TestEquivalenceGenerator::lunghezzeDelleListe_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QList<int>>("lunghezze");
    QTest::newRow("lunghezza") << TipoMisura::Lunghezza << QList<int>{4, 4, 3, 5, 4, 4, 4};
    QTest::newRow("capacita") << TipoMisura::Capacita << QList<int>{3, 3, 6, 4, 4, 4};
    QTest::newRow("peso") << TipoMisura::Peso << QList<int>{4, 4, 3, 7, 4, 4, 7, 4, 4, 4};
    QTest::newRow("superficie") << TipoMisura::Superficie << QList<int>{4, 6, 5, 5, 5, 5, 4};
}

void TestEquivalenceGenerator::lunghezzeDelleListe()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QList<int>, lunghezze);
    const TabellaUnita& t = TabellaDi(tipo);
    QList<int> trovate;
    // Takes one list length per drawable source, in table order.
    for (int p = t.PrimaUnita; p < t.PrimaUnita + t.NumeroUnita; ++p)
        trovate << static_cast<int>(TabellaArrivi(tipo, p).size());
    QCOMPARE(trovate, lunghezze);
    // Indices outside the drawable range, below it or one past the last unit, give no targets.
    QVERIFY(TabellaArrivi(tipo, -1).empty());
    QVERIFY(TabellaArrivi(tipo, t.PrimaUnita + t.NumeroUnita).empty());
}

void TestEquivalenceGenerator::correzioneNumero()
{
    // Each entry reads: kind, source>target, the kinds of number (1 to 10) the row applies to,
    // then its operator and factor.
    const QStringList attese = {
        "L dam>hm 5,6,8,10 x10", "L dam>m 3 :10",        "L m>dam 5,6,8,10 x10",  "L m>cm 3 :10",
        "L m>mm 3 :100",         "L dm>m 5,6,8,10 x10",  "L dm>cm 3 :10",         "L dm>mm 3 :10",
        "L cm>m 4 x10",          "L cm>mm 3 :10",        "C dal>hl 5,6,8,10 x10", "C dal>l 3 :10",
        "C l>hl 5,6,8,10 x10",   "C l>dal 5,6,8,10 x10", "C l>cl 3 :10",          "C l>ml 3 :100",
        "C dl>l 5,6,8,10 x10",   "C dl>cl 3 :10",        "C dl>ml 3 :10",         "C cl>l 4 x10",
        "C cl>ml 3 :10",         "P Mg>q 5,6,8,10 x10",  "P Mg>kg 3 :10",         "P kg>q 5,6,8,10 x10",
        "P kg>Mg 5,6,8,10 x10",  "P kg>dag 3 :10",       "P kg>g 3 :100",         "P kg>t 5,6,8,10 x100",
        "P hg>kg 5,6,8,10 x10",  "P hg>dag 3 :10",       "P hg>g 3 :10",          "P dag>kg 4 x10",
        "P dag>g 3 :10",         "P dg>g 5,6,8,10 x10",  "P dg>cg 3 :10",         "P dg>mg 3 :10",
        "P cg>g 4 x10",          "P cg>mg 3 :10",        "S hmq>mq 2 :1000",      "S damq>hmq 5,6,8,10 x100",
        "S damq>mq 3 :10",       "S mq>damq 5,6,8,10 x10", "S dmq>mq 5,6,8,10 x100", "S dmq>cmq 3 :10",
        "S cmq>dmq 4 x10",       "S cmq>mmq 3 :10",
    };
    QStringList trovate;
    for (const RigaCorrezione& r : CorrezioneNumero()) {
        QStringList tipi;
        // Collects the kinds of number the row covers by asking Comprende for each k from 1 to 10.
        for (int k = 1; k <= 10; ++k)
            if (r.Comprende(k))
                tipi << QString::number(k);
        trovate << QStringLiteral("%1 %2>%3 %4 %5%6")
                       .arg(Lettera(r.Tipo), r.Partenza.toString(), r.Arrivo.toString(),
                            tipi.join(QLatin1Char(',')), Operatore(r.Op))
                       .arg(r.Fattore);

        // Each row rescales a pair that the target table can draw.
        const TabellaUnita& t = TabellaDi(r.Tipo);
        // The row's pair must be one that TabellaArrivi offers from that source, or the row could
        // never apply.
        const auto arrivi = TabellaArrivi(r.Tipo, Indice(t, r.Partenza));
        QVERIFY2(std::any_of(arrivi.begin(), arrivi.end(),
                             [&](const RegolaArrivo& a) { return a.Simbolo == r.Arrivo; }),
                 qPrintable(trovate.last()));
    }
    QCOMPARE(trovate, attese);
}

void TestEquivalenceGenerator::generaEquivalenza_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("tipoNumero");
    QTest::addColumn<int>("arrivo");
    QTest::addColumn<QString>("unitaArrivo");
    QTest::addColumn<QString>("risultato");
    QTest::addColumn<QString>("testo");

    using C = CasualeScriptato;
    using enum TipoMisura;
    // Each row scripts four draws, in the order the sweep below also queues them: source, kind of
    // number, number, target. Here the generator gives dam 0,7 and the answer 0,07 hm.
    QTest::newRow("dam 0,07 verso hm, tipo 10")
        << Lunghezza << QList<double>{C::Per(2, 7), C::Per(9, 10), C::Per(6, 9), C::Per(0, 3)}
        << 2 << 10 << 1 << "hm" << "0,07" << "dam 0,7 = hm";
    QTest::newRow("km 3,5 = m") << Lunghezza << QList<double>{C::Per(0, 7), C::Per(2, 9), C::Per(34, 99), C::Per(3, 4)}
                                << 0 << 3 << 4 << "m" << "3.500" << "km 3,5 = m";
    QTest::newRow("stessa unita") << Lunghezza << QList<double>{C::Per(3, 7), C::Per(0, 10), C::Per(4, 9), C::Per(1, 5)}
                                  << 3 << 1 << 2 << "m" << "5" << "m 5 = m";
    QTest::newRow("m 999 verso mm, tipo 3")
        << Lunghezza << QList<double>{C::Per(3, 7), C::Per(2, 10), C::Per(998, 999), C::Per(4, 5)}
        << 3 << 3 << 5 << "mm" << "9.990" << "m 9,99 = mm";
    // All-zero draws pick the first entry of every list: source index 1 (hl), kind 1, number 1 and
    // target hl.
    QTest::newRow("hl, prima unita") << Capacita << QList<double>{0.0, 0.0, 0.0, 0.0}
                                     << 1 << 1 << 1 << "hl" << "1" << "hl 1 = hl";
    QTest::newRow("hmq verso mq, tipo 2")
        << Superficie << QList<double>{C::Per(1, 7), C::Per(1, 9), C::Per(44, 99), C::Per(2, 6)}
        << 1 << 2 << 3 << "mq" << "450" << "hmq 0,045 = mq";
    QTest::newRow("hmq verso kmq, seconda voce ripetuta")
        << Superficie << QList<double>{C::Per(1, 7), C::Per(3, 9), C::Per(11, 99), C::Per(4, 6)}
        << 1 << 4 << 5 << "kmq" << "0,0012" << "hmq 0,12 = kmq";
    QTest::newRow("kg verso t, tipo 4") << Peso << QList<double>{C::Per(3, 10), C::Per(3, 10), C::Per(11, 99), C::Per(6, 7)}
                                        << 3 << 4 << 7 << "t" << "0,0012" << "kg 1,2 = t";
    QTest::newRow("kg verso t, tipo 7") << Peso << QList<double>{C::Per(3, 10), C::Per(6, 10), C::Per(998, 999), C::Per(6, 7)}
                                        << 3 << 7 << 7 << "t" << "0,0999" << "kg 99,9 = t";
    QTest::newRow("kg verso t, tipo 9") << Peso << QList<double>{C::Per(3, 10), C::Per(8, 10), C::Per(0, 9), C::Per(6, 7)}
                                        << 3 << 9 << 7 << "t" << "0,0001" << "kg 0,1 = t";
    QTest::newRow("kg verso t, tipo 5 moltiplicato per 100")
        << Peso << QList<double>{C::Per(3, 10), C::Per(4, 10), C::Per(6, 99), C::Per(6, 7)}
        << 3 << 5 << 7 << "t" << "0,007" << "kg 7 = t";
    QTest::newRow("g verso mg, nessuna correzione")
        << Peso << QList<double>{C::Per(6, 10), C::Per(2, 3), C::Per(998, 999), C::Per(6, 7)}
        << 6 << 3 << 7 << "mg" << "999.000" << "g 999 = mg";
}

void TestEquivalenceGenerator::generaEquivalenza()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QList<double>, estratti);
    QFETCH(int, partenza);
    QFETCH(int, tipoNumero);
    QFETCH(int, arrivo);
    QFETCH(QString, unitaArrivo);
    QFETCH(QString, risultato);
    QFETCH(QString, testo);

    CasualeScriptato rnd;
    for (const double r : estratti)
        rnd.Accoda(r);
    // This queued value must remain unused, proving the generator takes exactly four draws.
    rnd.Accoda(0.5); // must stay unused
    const Equivalenza e = GeneraEquivalenza(tipo, rnd);
    QCOMPARE(rnd.Estratti(), std::size_t{4});
    QCOMPARE(rnd.Rimasti(), std::size_t{1});
    QCOMPARE(e.Partenza, partenza);
    QCOMPARE(e.TipoNumero, tipoNumero);
    QCOMPARE(e.Arrivo, arrivo);
    QCOMPARE(e.UnitaArrivo, unitaArrivo);
    QCOMPARE(Formato(e.Risultato, Sei), risultato);
    // The expected text joins source symbol, given number and target symbol, as in "km 3,5 = m".
    QCOMPARE(TestoEquivalenza(e, UnitaDi(tipo)), testo);
}

void TestEquivalenceGenerator::testoDallaTabellaCondivisa()
{
    // The source symbol is whatever the window that loaded last wrote; the target comes from
    // the target table.
    CasualeScriptato rnd{CasualeScriptato::Per(2, 7), CasualeScriptato::Per(9, 10),
                         CasualeScriptato::Per(6, 9), CasualeScriptato::Per(0, 3)};
    // Same draws as the first data row, but the shared table holds weights: index 2 there is Mg,
    // so the source symbol changes while hm still comes from the length table.
    const Equivalenza e = GeneraEquivalenza(TipoMisura::Lunghezza, rnd);
    TabellaCondivisa unita = UnitaDi(TipoMisura::Peso);
    QCOMPARE(TestoEquivalenza(e, unita), QStringLiteral("Mg 0,7 = hm"));
}

void TestEquivalenceGenerator::ogniEquivalenzaPossibile_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QString>("minimoDato");
    QTest::addColumn<QString>("minimo");
    QTest::addColumn<QString>("massimo");
    QTest::addColumn<QStringList>("quattroDecimali");
    // Columns: the smallest given number, the smallest and largest answer over the whole sweep,
    // and the source>target kind combinations whose answer has four decimals.
    QTest::newRow("lunghezza") << TipoMisura::Lunghezza << "0,01" << "0,001" << "99.900" << QStringList{};
    QTest::newRow("capacita") << TipoMisura::Capacita << "0,01" << "0,001" << "99.900" << QStringList{};
    QTest::newRow("peso") << TipoMisura::Peso << "0,01" << "0,0001" << "999.000"
                          << QStringList{"kg>t 4", "kg>t 7", "kg>t 9"};
    QTest::newRow("superficie") << TipoMisura::Superficie << "0,001" << "0,0001" << "999.000"
                                << QStringList{"hmq>kmq 4", "hmq>kmq 5", "hmq>kmq 7", "hmq>kmq 9"};
}

// Every source, kind of number, drawn whole number and target of the kind, through the draws.
void TestEquivalenceGenerator::ogniEquivalenzaPossibile()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QString, minimoDato);
    QFETCH(QString, minimo);
    QFETCH(QString, massimo);
    QFETCH(QStringList, quattroDecimali);

    const TabellaUnita& t = TabellaDi(tipo);
    const TabellaCondivisa unita = UnitaDi(tipo);
    const Esatto millesimo{1, 3};
    const Esatto novecentonovantanove{999, 0};
    // The accumulators start beyond any value the checks allow: 999 for the given number, 999999
    // and 0 for the answers.
    Esatto datoMinimo{999, 0};
    Esatto risultatoMinimo{999999, 0};
    Esatto risultatoMassimo{0, 0};
    QSet<QString> conQuattroDecimali;

    for (int p = t.PrimaUnita; p < t.PrimaUnita + t.NumeroUnita; ++p) {
        const auto serie = RegoleDi(t.SerieTipi[static_cast<std::size_t>(p)]);
        const auto arrivi = TabellaArrivi(tipo, p);
        for (int tn = 1; tn <= static_cast<int>(serie.size()); ++tn) {
            const RegolaNumero regola = serie[static_cast<std::size_t>(tn - 1)];
            for (int i = 1; i <= regola.Massimo; ++i) {
                // The drawn number as an exact decimal: i=7 with Divisore 100 is {7,2} = 0,07.
                const Esatto estratto{i, EsponenteDi(regola.Divisore)};
                for (int a = 1; a <= static_cast<int>(arrivi.size()); ++a) {
                    CasualeScriptato rnd;
                    // Queues whole-number draws, so the generator picks exactly this source
                    // (counted from PrimaUnita), kind, number and target.
                    rnd.AccodaIntero(p - t.PrimaUnita, t.NumeroUnita);
                    rnd.AccodaIntero(tn - 1, static_cast<int>(serie.size()));
                    rnd.AccodaIntero(i - 1, regola.Massimo);
                    rnd.AccodaIntero(a - 1, static_cast<int>(arrivi.size()));
                    const Equivalenza e = GeneraEquivalenza(tipo, rnd);
                    const QString caso = QStringLiteral("%1 %2 tipo %3 numero %4 arrivo %5")
                                             .arg(Lettera(tipo), t.Simboli[static_cast<std::size_t>(p)].toString())
                                             .arg(tn).arg(i).arg(a);
                    // QFAIL inside the lambda returns only from the lambda, so the test checks
                    // currentTestFailed after each group and stops at the first failing case.
                    const auto verifica = [&](bool giusto, const QString& cosa) {
                        if (!giusto)
                            QFAIL(qPrintable(caso + QStringLiteral(": ") + cosa));
                    };

                    verifica(e.Partenza == p && e.TipoNumero == tn && e.Arrivo == a &&
                                 e.UnitaArrivo == arrivi[static_cast<std::size_t>(a - 1)].Simbolo,
                             QStringLiteral("draws"));
                    if (QTest::currentTestFailed())
                        return;

                    // The given number: a rescaling of the drawn one by a power of ten, between
                    // 0,001 and 999 with at most three decimals, shown exactly.
                    const Esatto dato = DaTesto(Formato(e.NumeroDato, Sei));
                    bool riscalato = false;
                    // Any rescaling by 10^-3 up to 10^3 is accepted, which covers correction rows
                    // that change the drawn number.
                    for (int k = -3; k <= 3; ++k)
                        riscalato = riscalato || PerDieci(estratto, k) == dato;
                    verifica(riscalato && dato.s <= 3 && !(dato < millesimo) && !(novecentonovantanove < dato),
                             QStringLiteral("given number ") + Testo(dato));
                    verifica(FormattaNumero(e.NumeroDato) == Testo(dato),
                             QStringLiteral("shown as ") + FormattaNumero(e.NumeroDato));
                    if (QTest::currentTestFailed())
                        return;

                    // The answer: the exact conversion of the given number, written without residue.
                    const int passi = EsponenteDi(t.Fattore) * (Indice(t, e.UnitaArrivo) - p);
                    const Esatto risultato = PerDieci(dato, passi);
                    verifica(Formato(e.Risultato, Sei) == Testo(risultato),
                             QStringLiteral("answer %1, expected %2").arg(Formato(e.Risultato, Sei), Testo(risultato)));
                    // The three-decimal format must match half-up rounding of the exact answer.
                    verifica(Formato(e.Risultato, Tre) == Testo(ATreDecimali(risultato)),
                             QStringLiteral("answer at three decimals ") + Formato(e.Risultato, Tre));
                    // The answer typed in full, with or without grouping dots, must be judged
                    // right.
                    verifica(RispostaGiusta(Testo(risultato), e.Risultato) &&
                                 RispostaGiusta(Testo(risultato, false), e.Risultato),
                             QStringLiteral("typed answer ") + Testo(risultato) + QStringLiteral(" judged wrong"));
                    verifica(risultato.s <= 4, QStringLiteral("more than four decimals"));
                    if (QTest::currentTestFailed())
                        return;

                    // Records source>target and the kind of number for each case whose answer has
                    // exactly four decimals.
                    if (risultato.s == 4)
                        conQuattroDecimali.insert(QStringLiteral("%1>%2 %3")
                                                      .arg(t.Simboli[static_cast<std::size_t>(p)].toString(), e.UnitaArrivo)
                                                      .arg(tn));
                    // Esatto's operator< drives min and max, so these comparisons are exact.
                    datoMinimo = std::min(datoMinimo, dato);
                    risultatoMinimo = std::min(risultatoMinimo, risultato);
                    risultatoMassimo = std::max(risultatoMassimo, risultato);
                }
            }
        }
    }

    // The set is sorted before comparing, since QSet has no fixed order.
    QStringList trovate = conQuattroDecimali.values();
    trovate.sort();
    QCOMPARE(trovate, quattroDecimali);
    QCOMPARE(Testo(datoMinimo), minimoDato);
    QCOMPARE(Testo(risultatoMinimo), minimo);
    QCOMPARE(Testo(risultatoMassimo), massimo);
}

QTEST_APPLESS_MAIN(TestEquivalenceGenerator)
#include "test_equivalence_generator.moc"
