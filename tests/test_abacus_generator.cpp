/*
 * Tests GeneraMisuraAbaco, which builds one abacus item from five draws: the source unit, three
 * digit values and a layout among those the source offers. Genera scripts exactly those draws and
 * fails the run unless all five, and no more, are taken. The tests then compare the column tag,
 * text and value of each button and the comma flags with what the layout implies. Further checks
 * cover the layout tables for every source, the column names of each kind, the digit range at its
 * extremes, and a run with a real generator.
 */
#include "exercises/abacus_insertion/misura_abaco.h"
#include "exercises/units/unita.h"
#include "platform/random.h"

#include <QSet>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(TipoMisura)

namespace {

// The four kinds in one array, so data functions and loops can go over every kind.
constexpr TipoMisura Tipi[] = {TipoMisura::Capacita, TipoMisura::Lunghezza, TipoMisura::Peso,
                               TipoMisura::Superficie};

const char* Nome(TipoMisura t)
{
    switch (t) {
    case TipoMisura::Capacita: return "capacity";
    case TipoMisura::Lunghezza: return "length";
    case TipoMisura::Peso: return "weight";
    case TipoMisura::Superficie: return "surface";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

QString Lettere(std::span<const Disposizione> elenco)
{
    QString s;
    for (const Disposizione& d : elenco)
        s += QLatin1Char(d.Lettera);
    return s;
}

// Queues the draw that makes the source unit u.
void AccodaSorgente(CasualeScriptato& rnd, TipoMisura tipo, int u)
{
    const TabellaUnita& t = TabellaDi(tipo);
    // The draw is an index from PrimaUnita among NumeroUnita units, so the unit PrimaUnita + 2
    // queues 2.
    rnd.AccodaIntero(u - t.PrimaUnita, t.NumeroUnita);
}

// Queues the draw that makes the digit value v.
void AccodaCifra(CasualeScriptato& rnd, TipoMisura tipo, int v)
{
    const DescrittoreAbaco& a = AbacoDi(tipo);
    // Digits range from CifraMinima to CifraMassima. For surface, where the extremes below are 10
    // and 99, a value of 34 queues 24 among 90.
    rnd.AccodaIntero(v - a.CifraMinima, a.CifraMassima - a.CifraMinima + 1);
}

// The five draws of one item, in their order; checks that all five, and no more, are taken.
MisuraAbaco Genera(TipoMisura tipo, int u, std::array<int, 3> cifre, int k)
{
    CasualeScriptato rnd;
    AccodaSorgente(rnd, tipo, u);
    for (int v : cifre)
        AccodaCifra(rnd, tipo, v);
    // The layout is an index into the source's own table, so the same k picks different letters
    // for different sources.
    rnd.AccodaIntero(k, static_cast<int>(TabellaDisposizioni(tipo, u).size()));
    const MisuraAbaco m = GeneraMisuraAbaco(tipo, rnd);
    // Five means one source, three digits and one layout; anything left over means the generator
    // stopped short.
    if (rnd.Estratti() != 5 || rnd.Rimasti() != 0)
        qFatal("an item took %zu draws, %zu left", rnd.Estratti(), rnd.Rimasti());
    return m;
}

QStringList Etichette(const MisuraAbaco& m)
{
    QStringList tag;
    // Only the first NumeroCifre buttons carry a digit; the rest are not read.
    for (int i = 0; i < m.NumeroCifre; ++i)
        tag << m.Bottoni[static_cast<std::size_t>(i)].Colonna;
    return tag;
}

} // namespace

class TestAbacusGenerator : public QObject {
    Q_OBJECT
private slots:
    void esempiDiEtichette_data();
    void esempiDiEtichette();
    void disposizioniPerSorgente_data();
    void disposizioniPerSorgente();
    void ogniVoceDellaTabella_data();
    void ogniVoceDellaTabella();
    void colonneDelleQuattroMisure();
    void colonnaVuotaDellaCapacita();
    void estremiDelleCifre_data();
    void estremiDelleCifre();
    void cifreMaiZeroConUnGeneratoreVero();
};

void TestAbacusGenerator::esempiDiEtichette_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("k");
    QTest::addColumn<QChar>("lettera");
    QTest::addColumn<QStringList>("etichette");
    QTest::addColumn<int>("virgola"); // -1 none, else the comma label shown

    // D puts the comma after the second digit, so cm is the second tag: dm, cm, mm, with comma
    // label 1.
    QTest::newRow("length cm D") << TipoMisura::Lunghezza << 5 << 2 << QChar('D')
                                 << QStringList{"dm", "cm", "mm"} << 1;
    QTest::newRow("length dam F") << TipoMisura::Lunghezza << 2 << 5 << QChar('F')
                                  << QStringList{"km", "hm", "dam"} << -1;
    // Capacity's first column is blank, so a digit left of hl is tagged with two spaces.
    QTest::newRow("capacity hl E") << TipoMisura::Capacita << 1 << 4 << QChar('E')
                                   << QStringList{"  ", "hl"} << -1;
    QTest::newRow("capacity dal F") << TipoMisura::Capacita << 2 << 5 << QChar('F')
                                    << QStringList{"  ", "hl", "dal"} << -1;
    QTest::newRow("weight mg E") << TipoMisura::Peso << 9 << 1 << QChar('E')
                                 << QStringList{"cg", "mg"} << -1;
    // The comma follows the first digit here, so the source kmq is tagged first and the two digits
    // after it go to the next columns.
    QTest::newRow("surface kmq C") << TipoMisura::Superficie << 0 << 2 << QChar('C')
                                   << QStringList{"kmq", "hmq", "damq"} << 0;
    // One digit: its tag is the unit shown.
    QTest::newRow("weight Mg A") << TipoMisura::Peso << 2 << 0 << QChar('A')
                                 << QStringList{"Mg"} << -1;
    QTest::newRow("weight kg B") << TipoMisura::Peso << 3 << 1 << QChar('B')
                                 << QStringList{"kg", "hg"} << 0;
}

void TestAbacusGenerator::esempiDiEtichette()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(int, u);
    QFETCH(int, k);
    QFETCH(QChar, lettera);
    QFETCH(QStringList, etichette);
    QFETCH(int, virgola);

    const bool superficie = tipo == TipoMisura::Superficie;
    // Surface digits are two-figure values, so its buttons are given 34, 56 and 78 instead of
    // single figures.
    const std::array<int, 3> cifre = superficie ? std::array{34, 56, 78} : std::array{3, 4, 5};
    const MisuraAbaco m = Genera(tipo, u, cifre, k);

    QCOMPARE(m.Sorgente, u);
    QCOMPARE(QChar(m.DisposizioneScelta.Lettera), lettera);
    QCOMPARE(m.NumeroCifre, int(etichette.size()));
    QCOMPARE(Etichette(m), etichette);
    // Virgola[0] is the comma after the first button, Virgola[1] the one after the second; with -1
    // both must be false.
    QCOMPARE(m.Virgola[0], virgola == 0);
    QCOMPARE(m.Virgola[1], virgola == 1);
    // Button i shows the (i+1)-th digit drawn, whatever the layout.
    const QStringList testi = superficie ? QStringList{" 34", " 56", " 78"}
                                         : QStringList{" 3", " 4", " 5"};
    // Only used buttons are checked; for one or two digits the later values are drawn but not
    // shown.
    for (int i = 0; i < m.NumeroCifre; ++i) {
        QCOMPARE(m.Bottoni[size_t(i)].Testo, testi[i]);
        QCOMPARE(m.Bottoni[size_t(i)].Valore, cifre[size_t(i)]);
    }
}

void TestAbacusGenerator::disposizioniPerSorgente_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<QStringList>("perSorgente"); // by source index; "" never a source
    QTest::addColumn<int>("totale");

    // Letters offered by each source: 3+5+6+6+6+5+3 = 34 layouts in all.
    const QStringList sette{"ABC", "ABCDE", "ABCDEF", "ABCDEF", "ABCDEF", "ABDEF", "AEF"};
    QStringList capacita = sette;
    // Capacity's blank column is never a source, which removes its 3 layouts: 34 - 3 = 31.
    capacita[0] = "";
    QTest::newRow("length") << TipoMisura::Lunghezza << sette << 34;
    QTest::newRow("capacity") << TipoMisura::Capacita << capacita << 31;
    // Weight's ten columns: 3+5+6x6+5+3 = 52.
    QTest::newRow("weight") << TipoMisura::Peso
                            << QStringList{"ABC",    "ABCDE",  "ABCDEF", "ABCDEF", "ABCDEF",
                                           "ABCDEF", "ABCDEF", "ABCDEF", "ABDEF",  "AEF"}
                            << 52;
    QTest::newRow("surface") << TipoMisura::Superficie << sette << 34;
}

void TestAbacusGenerator::disposizioniPerSorgente()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(QStringList, perSorgente);
    QFETCH(int, totale);

    // One entry per column, so every column, even capacity's blank one, is asked for its layouts.
    QCOMPARE(AbacoDi(tipo).NumeroColonne(), int(perSorgente.size()));
    int conta = 0;
    for (int u = 0; u < int(perSorgente.size()); ++u) {
        QCOMPARE(Lettere(TabellaDisposizioni(tipo, u)), perSorgente[u]);
        conta += int(TabellaDisposizioni(tipo, u).size());
    }
    QCOMPARE(conta, totale);
    // Past the last column nothing is offered.
    QVERIFY(TabellaDisposizioni(tipo, int(perSorgente.size())).empty());
}

void TestAbacusGenerator::ogniVoceDellaTabella_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<int>("u");
    for (TipoMisura t : Tipi) {
        const TabellaUnita& unita = TabellaDi(t);
        for (int u = unita.PrimaUnita; u < unita.PrimaUnita + unita.NumeroUnita; ++u)
            QTest::addRow("%s %d", Nome(t), u) << t << u;
    }
}

// Every source and every k: the layout drawn, the tags, the comma and the buttons used agree
// with how the learner reads the measure, and exactly five draws are taken.
void TestAbacusGenerator::ogniVoceDellaTabella()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(int, u);
    const DescrittoreAbaco& abaco = AbacoDi(tipo);
    const auto elenco = TabellaDisposizioni(tipo, u);
    QVERIFY(!elenco.empty());
    // The lowest digit is valid for every layout, and the values play no part in the tags.
    const int v = abaco.CifraMinima;

    for (int k = 0; k < int(elenco.size()); ++k) {
        const MisuraAbaco m = Genera(tipo, u, {v, v, v}, k);
        const Disposizione& d = m.DisposizioneScelta;
        QCOMPARE(d.Lettera, elenco[size_t(k)].Lettera);
        QCOMPARE(m.NumeroCifre, d.Cifre);
        QCOMPARE(m.Virgola[0], d.PosizioneVirgola == 1);
        QCOMPARE(m.Virgola[1], d.PosizioneVirgola == 2);

        // The digit before the comma, or the last one, is in the unit shown; each other digit
        // one column away per place.
        const int uDellaSorgente = d.PosizioneVirgola ? d.PosizioneVirgola - 1 : d.Cifre - 1;
        const QStringList tag = Etichette(m);
        QCOMPARE(tag[uDellaSorgente], abaco.Colonne[size_t(u)].toString());
        for (int i = 0; i < d.Cifre; ++i) {
            // Each place moves one column. For example, cm (column 5) with its digit at index 1
            // puts index 0 on column 4, dm.
            const int colonna = u + i - uDellaSorgente;
            // A layout that pushed a digit off the abacus would fail here before the tag is read.
            QVERIFY(colonna >= 0 && colonna < abaco.NumeroColonne());
            QCOMPARE(tag[i], abaco.Colonne[size_t(colonna)].toString());
        }
        // No two buttons of one item share a column.
        QCOMPARE(QSet<QString>(tag.begin(), tag.end()).size(), tag.size());
    }
}

void TestAbacusGenerator::colonneDelleQuattroMisure()
{
    const auto colonne = [](TipoMisura t) {
        QStringList l;
        for (QStringView s : AbacoDi(t).Colonne)
            l << s.toString();
        return l;
    };
    QCOMPARE(colonne(TipoMisura::Lunghezza), (QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm"}));
    QCOMPARE(colonne(TipoMisura::Capacita), (QStringList{"  ", "hl", "dal", "l", "dl", "cl", "ml"}));
    QCOMPARE(colonne(TipoMisura::Peso),
             (QStringList{"t", "q", "Mg", "kg", "hg", "dag", "g", "dg", "cg", "mg"}));
    QCOMPARE(colonne(TipoMisura::Superficie),
             (QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"}));

    // "Mg" and "mg" are two columns, and a digit of one is never tagged with the other.
    const MisuraAbaco mg = Genera(TipoMisura::Peso, 9, {1, 2, 3}, 0);
    const MisuraAbaco Mg = Genera(TipoMisura::Peso, 2, {1, 2, 3}, 0);
    QCOMPARE(mg.Bottoni[0].Colonna, QStringLiteral("mg"));
    QCOMPARE(Mg.Bottoni[0].Colonna, QStringLiteral("Mg"));
    // Index 2 of source 2's "ABCDEF" is C, which starts from the source and runs to lower columns.
    const MisuraAbaco daMg = Genera(TipoMisura::Peso, 2, {1, 2, 3}, 2); // Mg, kg, hg
    QCOMPARE(Etichette(daMg), (QStringList{"Mg", "kg", "hg"}));
}

void TestAbacusGenerator::colonnaVuotaDellaCapacita()
{
    // The lowest draw gives "hl": the blank column is never the unit shown.
    CasualeScriptato rnd{0.0, 0.0, 0.0, 0.0, 0.0};
    // The first draw, index 0, lands on PrimaUnita, shown here to be hl at column 1, so the blank
    // column 0 is never drawn.
    QCOMPARE(GeneraMisuraAbaco(TipoMisura::Capacita, rnd).Sorgente, 1);
    QVERIFY(TabellaDisposizioni(TipoMisura::Capacita, 0).empty());

    // hl's D and E, and dal's F, put the first digit there, tagged with the two blanks.
    for (auto [u, k] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{2, 5}}) {
        const MisuraAbaco m = Genera(TipoMisura::Capacita, u, {7, 8, 9}, k);
        QCOMPARE(m.Bottoni[0].Colonna, QStringLiteral("  "));
    }
}

void TestAbacusGenerator::estremiDelleCifre_data()
{
    QTest::addColumn<TipoMisura>("tipo");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("valore");
    QTest::addColumn<QString>("testo");
    // Three kinds share the range 1 to 9; surface uses 10 to 99 below.
    for (TipoMisura t : {TipoMisura::Capacita, TipoMisura::Lunghezza, TipoMisura::Peso}) {
        QTest::addRow("%s lowest", Nome(t)) << t << 0.0 << 1 << " 1";
        // 0.999999 stands for the highest draw below 1, which still picks the last value.
        QTest::addRow("%s highest", Nome(t)) << t << 0.999999 << 9 << " 9";
    }
    QTest::newRow("surface lowest") << TipoMisura::Superficie << 0.0 << 10 << " 10";
    QTest::newRow("surface highest") << TipoMisura::Superficie << 0.999999 << 99 << " 99";
}

void TestAbacusGenerator::estremiDelleCifre()
{
    QFETCH(TipoMisura, tipo);
    QFETCH(double, r);
    QFETCH(int, valore);
    QFETCH(QString, testo);
    // Source m (index 3 in every kind) with layout C: three buttons.
    CasualeScriptato rnd;
    // Source 3 exists in every kind, and its table, "ABCDEF", offers C at index 2.
    AccodaSorgente(rnd, tipo, 3);
    for (int i = 0; i < 3; ++i)
        rnd.Accoda(r);
    rnd.AccodaIntero(2, 6);
    const MisuraAbaco m = GeneraMisuraAbaco(tipo, rnd);
    QCOMPARE(m.DisposizioneScelta.Lettera, 'C');
    for (const BottoneCifra& b : m.Bottoni) {
        QCOMPARE(b.Valore, valore);
        QCOMPARE(b.Testo, testo);
    }
}

void TestAbacusGenerator::cifreMaiZeroConUnGeneratoreVero()
{
    // 2000 items per kind from a real generator; digit values and texts must stay in range
    // whatever is drawn.
    CasualeOrologio rnd(20240501);
    for (TipoMisura t : Tipi) {
        const DescrittoreAbaco& a = AbacoDi(t);
        for (int n = 0; n < 2000; ++n) {
            const MisuraAbaco m = GeneraMisuraAbaco(t, rnd);
            QVERIFY(m.NumeroCifre >= 1 && m.NumeroCifre <= 3);
            for (int i = 0; i < m.NumeroCifre; ++i) {
                const BottoneCifra& b = m.Bottoni[size_t(i)];
                QVERIFY(b.Valore >= a.CifraMinima && b.Valore <= a.CifraMassima);
                // Text is a space then the number: for example, value 7 shows " 7" and value 42
                // shows " 42".
                QCOMPARE(b.Testo, u' ' + QString::number(b.Valore));
            }
        }
    }
}

// No QApplication, since only the generator and its tables are exercised.
QTEST_APPLESS_MAIN(TestAbacusGenerator)
#include "test_abacus_generator.moc"
