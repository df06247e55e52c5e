/*
 * Tests the text wrap used for printing. ImpaginaTesto returns the wrapped lines, each ended by CR
 * LF; Impaginazione returns the pieces with their aCapo flags. The table rows fix the rules by
 * example: a line may hold width + 1 characters counting its trailing blank, blanks at the ends
 * go, and characters are counted as a reader sees them. Two property tests check that the joined
 * pieces give back the trimmed text, and that text of complex characters wraps exactly like the
 * same text with one letter per character, cut only at character boundaries as Caratteri counts
 * them.
 */
#include "printing/impagina.h"

#include "platform/caratteri.h"

#include <QTest>
#include <iterator>
#include <set>

class TestImpagina : public QObject {
    Q_OBJECT
private slots:
    void impagina_data();
    void impagina();
    void nessunCarattereSiPerde_data();
    void nessunCarattereSiPerde();
    void caratteriInteri_data();
    void caratteriInteri();
};

namespace {
// Joins the lines, each followed by CR LF, the last one included, because ImpaginaTesto ends every
// line that way.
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

    // At width 10, "cinque sei " is 11 characters with its blank and fits; "uno due tre " would be
    // 12, so the first line stops at "uno due ".
    QTest::newRow("a line may hold width + 1 with its blank")
        << "uno due tre quattro cinque sei sette otto nove dieci" << 10
        << Righe({"uno due ", "tre ", "quattro ", "cinque sei ", "sette otto ", "nove dieci"});
    QTest::newRow("last word on the pending line") << "defgh ijkl m n" << 10
                                                   << Righe({"defgh ijkl ", "m n"});
    // Compare the row above: after the break the LF counts toward the next line, so "\ndefgh ijkl
    // " is 12, more than 11, and "ijkl" moves down.
    QTest::newRow("the LF after a break counts") << "abc\r\ndefgh ijkl m n" << 10
                                                 << Righe({"abc", "defgh ", "ijkl m n"});
    // One blank ends a line; the second blank opens the next one.
    QTest::newRow("a second blank is a word") << "uno  due" << 3 << Righe({"uno ", " due"});
    const QString lunga(250, u'x');
    // When the text has no blank at all nothing is cut, whatever the width.
    QTest::newRow("no blank, however long") << lunga << 100 << lunga + "\r\n";
    QTest::newRow("no blank, with line breaks") << "abcdefghijkl\r\nmnopqrstuvwxyz" << 3
                                                << "abcdefghijkl\r\nmnopqrstuvwxyz\r\n";
    // Empty and all-blank text both give a single CR LF.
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
    // The stretch up to the CR, with the CR, is exactly width + 1 long: it fits.
    QTest::newRow("a stretch to its CR that just fits") << "ab c\r\nd" << 4 << "ab c\r\nd\r\n";
    // At width 8, "uno due tre\r" is 12, more than 9, so the line breaks after "uno due " and
    // "tre" keeps its own CR.
    QTest::newRow("a line that does not fit before its CR") << "uno due tre\r\nx" << 8
                                                            << "uno due \r\ntre\r\nx\r\n";
    // A word longer than a whole line is cut after width + 1 characters.
    QTest::newRow("long word cut") << "abcdefghij kl" << 3 << Righe({"abcd", "efgh", "ij ", "kl"});
    // The long word starts a new line and is cut after width + 1 = 6 characters; its rest shares a
    // line with "m".
    QTest::newRow("long word after a pending line") << "ab cdefghijkl m" << 5
                                                    << Righe({"ab ", "cdefgh", "ijkl m"});
    QTest::newRow("last word on a line of its own") << "abcdefgh ijklmnop" << 10
                                                    << Righe({"abcdefgh ", "ijklmnop"});
    // At width 0 a line holds one character, so the blank between the words goes on a line of its
    // own.
    QTest::newRow("width 0") << "a b" << 0 << Righe({"a", " ", "b"});
    // Characters are counted whole: 60 faces and a blank are 61 characters, not 121 units.
    const QString facce = QStringLiteral("😀").repeated(60);
    // Each group of 60 faces and a blank is 61 characters, within 101, but two groups together are
    // 122. Each group therefore goes on its own line, and the last one loses its trailing blank.
    QTest::newRow("characters beyond 16 bits") << (facce + u' ').repeated(3) << 100
                                               << facce + " \r\n" + facce + " \r\n" + facce + "\r\n";
    QTest::newRow("a letter with its accent is one character")
        << QStringLiteral("pe\u0301r tre\u0300s") << 4 << Righe({"pe\u0301r ", "tre\u0300s"});
    // A flag is two regional indicators, also right after a face.
    QTest::newRow("flags after faces") << QStringLiteral("😀🇮🇹 x") << 2 << Righe({"😀🇮🇹 ", "x"});
    // A blank carrying a combining accent is one character that is not a blank, so no break
    // follows it.
    QTest::newRow("a blank with an accent on it is no blank") << QStringLiteral(" \u0301ab cd") << 2
                                                              << Righe({" \u0301ab", " cd"});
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
    // Runs of CR and LF in any order come back as they were; only the final blank goes.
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
    // p.testo.size() counts UTF-16 units, the same as characters here because these rows are plain
    // ASCII.
    for (const PezzoImpaginato& p : Impaginazione(testo, larghezza)) {
        unito += p.testo;
        if (p.testo.contains(u' '))
            QVERIFY2(p.testo.size() <= larghezza + 1, qPrintable(p.testo));
    }
    QCOMPARE(unito, senzaBlankAgliEstremi);
}

void TestImpagina::caratteriInteri_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("numero"); // of characters, as a reader counts them
    const QString facce = QStringLiteral("😀").repeated(60);
    QTest::newRow("faces") << (facce + u' ').repeated(3) << 183;
    QTest::newRow("one long word of faces") << QStringLiteral("😀x").repeated(90) << 180;
    // An e with a combining acute is one character: 30 of them and a blank make 31, and four
    // repeats make 124.
    QTest::newRow("accents") << QStringLiteral("e\u0301").repeated(30).append(u' ').repeated(4) << 124;
    QTest::newRow("a long word of accented letters") << QStringLiteral("a\u0300\u0323").repeated(150) + QStringLiteral(" b") << 152;
    // A family joined by zero-width joiners is one character: family, blank, two flags and blank
    // make 5, so twenty repeats make 100.
    QTest::newRow("families and flags") << QStringLiteral("👩\u200d👩\u200d👧 🇮🇹🇫🇷 ").repeated(20) << 100;
    // Regional indicators pair from the first of a run, whatever stands before it.
    QTest::newRow("flags after faces") << QStringLiteral("😀🇮🇹🇫🇷 x😀🇮🇹🇫 ").repeated(10) << 90;
    QTest::newRow("mixed, with line breaks")
        << QStringLiteral("  km 3,5 = m 😀😀 ḿ̃x\r\ntre  quattro\r\n\r\n𝔸𝔹ℂ\tcinque e\u0301e\u0301 ").repeated(8) << 400;
}

// At every width, the wrap cuts only between whole characters, and it makes the same lines
// as the same text in plain letters, one for each character.
void TestImpagina::caratteriInteri()
{
    QFETCH(QString, testo);
    QFETCH(int, numero);
    const Caratteri caratteri(testo);
    QCOMPARE(caratteri.Numero(), qsizetype(numero));
    QString lettere;
    std::set<qsizetype> confini; // where each character of the text begins, and its end
    for (qsizetype k = 0; k < caratteri.Numero(); ++k) {
        // Blanks, CR and LF stay as they are, so the wrap sees the same break points; every other
        // character becomes a single x one unit long.
        const bool resta = caratteri.E(k, u' ') || caratteri.E(k, u'\r') || caratteri.E(k, u'\n');
        lettere += resta ? caratteri.Tratto(k, k + 1) : u"x";
        confini.insert(caratteri.Inizio(k));
    }
    // The text's end is a boundary too, so a piece ending there is found.
    confini.insert(testo.size());
    // In lettere every character is one unit, so the offset of its trimmed start is also a
    // character index. Inizio maps that index back to an offset in testo, where the first piece
    // must begin.
    const qsizetype inizio = caratteri.Inizio(SenzaBlankAgliEstremi(lettere).data() - lettere.data());

    for (int larghezza = 1; larghezza <= 101; ++larghezza) {
        const std::vector<PezzoImpaginato> pezzi = Impaginazione(testo, larghezza);
        const std::vector<PezzoImpaginato> attesi = Impaginazione(lettere, larghezza);
        const QByteArray dove = QByteArray("width ") + QByteArray::number(larghezza);
        QVERIFY2(pezzi.size() == attesi.size(), dove.constData());
        qsizetype pos = inizio;
        for (std::size_t i = 0; i < pezzi.size(); ++i) {
            // Each piece follows the previous one in testo with nothing dropped between them.
            QVERIFY2(testo.mid(pos, pezzi[i].testo.size()) == pezzi[i].testo, dove.constData());
            const auto primo = confini.find(pos);
            pos += pezzi[i].testo.size();
            const auto dopo = confini.find(pos);
            QVERIFY2(dopo != confini.end(), qPrintable(dove + " cuts a character: " + pezzi[i].testo.toUtf8()));
            // The boundaries from the piece's start up to its end count its characters, and that
            // count must equal the length of the matching plain-letter piece.
            QCOMPARE(qsizetype(std::distance(primo, dopo)), attesi[i].testo.size());
            QCOMPARE(pezzi[i].aCapo, attesi[i].aCapo);
        }
    }
}

QTEST_GUILESS_MAIN(TestImpagina)
#include "test_impagina.moc"
