#include "printing/impagina.h"

#include <QTest>

class TestImpagina : public QObject {
    Q_OBJECT
private slots:
    void impagina_data();
    void impagina();
    void nessunCarattereSiPerde_data();
    void nessunCarattereSiPerde();
};

namespace {
QString Righe(std::initializer_list<const char*> righe)
{
    QString s;
    for (const char* r : righe)
        s += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return s;
}
} // namespace

void TestImpagina::impagina_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("a line may hold width + 1 with its blank")
        << "uno due tre quattro cinque sei sette otto nove dieci" << 10
        << Righe({"uno due ", "tre ", "quattro ", "cinque sei ", "sette otto ", "nove dieci"});
    QTest::newRow("last word on the pending line") << "defgh ijkl m n" << 10
                                                   << Righe({"defgh ijkl ", "m n"});
    QTest::newRow("the LF after a break counts") << "abc\r\ndefgh ijkl m n" << 10
                                                 << Righe({"abc", "defgh ", "ijkl m n"});
    QTest::newRow("a second blank is a word") << "uno  due" << 3 << Righe({"uno ", " due"});
    const QString lunga(250, u'x');
    QTest::newRow("no blank, however long") << lunga << 100 << lunga + "\r\n";
    QTest::newRow("no blank, with line breaks") << "abcdefghijkl\r\nmnopqrstuvwxyz" << 3
                                                << "abcdefghijkl\r\nmnopqrstuvwxyz\r\n";
    QTest::newRow("empty") << "" << 100 << "\r\n";
    QTest::newRow("blanks only") << "     " << 100 << "\r\n";
    QTest::newRow("blanks at the ends go, inside they stay") << "  uno   due  " << 100
                                                             << Righe({"uno   due"});
    QTest::newRow("line breaks at the ends stay") << "\r\n  x  \r\n" << 10 << "\r\n  x  \r\n\r\n";
    QTest::newRow("short lines: one more CR LF") << "uno\r\ndue tre\r\n" << 10
                                                 << "uno\r\ndue tre\r\n\r\n";
    QTest::newRow("last line without CR LF gets one") << "uno\r\ndue" << 10 << "uno\r\ndue\r\n";
    QTest::newRow("a tab is an ordinary character") << "uno\tdue tre" << 7
                                                    << Righe({"uno\tdue ", "tre"});
    // A stretch up to a CR that fits goes out whole, however many blanks it holds.
    QTest::newRow("break of the text before the blanks") << "a b c d\r\ne" << 10
                                                         << "a b c d\r\ne\r\n";
    QTest::newRow("a line that does not fit before its CR") << "uno due tre\r\nx" << 8
                                                            << "uno due \r\ntre\r\nx\r\n";
    // A word longer than a whole line is cut after width + 1 characters.
    QTest::newRow("long word cut") << "abcdefghij kl" << 3 << Righe({"abcd", "efgh", "ij ", "kl"});
    QTest::newRow("long word after a pending line") << "ab cdefghijkl m" << 5
                                                    << Righe({"ab ", "cdefgh", "ijkl m"});
    QTest::newRow("last word on a line of its own") << "abcdefgh ijklmnop" << 10
                                                    << Righe({"abcdefgh ", "ijklmnop"});
    QTest::newRow("width 0") << "a b" << 0 << Righe({"a", " ", "b"});
}

void TestImpagina::impagina()
{
    QFETCH(QString, testo);
    QFETCH(int, larghezza);
    QFETCH(QString, atteso);
    QCOMPARE(ImpaginaTesto(testo, larghezza), atteso);
}

void TestImpagina::nessunCarattereSiPerde_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<QString>("senzaBlankAgliEstremi");
    QTest::newRow("words") << "  uno due  tre quattro   " << 4 << "uno due  tre quattro";
    QTest::newRow("long words and breaks") << "abcdefghijklmno pq\r\n\r\nrstuvwxyz a\r\r\n\n " << 3
                                           << "abcdefghijklmno pq\r\n\r\nrstuvwxyz a\r\r\n\n";
    QTest::newRow("a line of width + 1 before its CR") << "abcd\r\nef gh" << 3 << "abcd\r\nef gh";
}

// The wrap only adds line breaks: its lines, put together again, are the text, and a line
// wider than width + 1 has no blank to break at.
void TestImpagina::nessunCarattereSiPerde()
{
    QFETCH(QString, testo);
    QFETCH(int, larghezza);
    QFETCH(QString, senzaBlankAgliEstremi);
    QString unito;
    for (const PezzoImpaginato& p : Impaginazione(testo, larghezza)) {
        unito += p.testo;
        if (p.testo.contains(u' '))
            QVERIFY2(p.testo.size() <= larghezza + 1, qPrintable(p.testo));
    }
    QCOMPARE(unito, senzaBlankAgliEstremi);
}

QTEST_GUILESS_MAIN(TestImpagina)
#include "test_impagina.moc"
