#include "platform/printer.h"

#include <QTest>

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void righe_data();
    void righe();
};

void TestPrinter::righe_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("righe");
    QTest::newRow("vuoto") << QString() << QStringList{};
    QTest::newRow("una riga senza fine") << QStringLiteral("abc") << QStringList{"abc"};
    QTest::newRow("CR LF") << QStringLiteral("uno\r\ndue\r\n") << QStringList{"uno", "due"};
    // A sheet ends with CR LF CR LF: its last line is empty, and is printed.
    QTest::newRow("riga vuota finale") << QStringLiteral("\r\ntitolo\r\n\r\n")
                                       << QStringList{"", "titolo", ""};
    QTest::newRow("CR e LF da soli") << QStringLiteral("a\rb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("LF CR sono due righe") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("blank conservati") << QStringLiteral("  x  \r\n") << QStringList{"  x  "};
}

void TestPrinter::righe()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, righe);
    const std::vector<QString> ottenute = RigheStampa(testo);
    QCOMPARE(QStringList(ottenute.begin(), ottenute.end()), righe);
}

QTEST_GUILESS_MAIN(TestPrinter)
#include "test_printer.moc"
