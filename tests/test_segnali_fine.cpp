// The signals that end a session reach the program as a call from its event loop: never from
// the handler itself, once for a burst, with errno as it was, and not at all for a signal that
// the process was started with ignored.
#include "platform/segnali_fine.h"

#include <QCoreApplication>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {
void Disposizione(int segnale, void (*gestore)(int))
{
    struct sigaction a {};
    a.sa_handler = gestore;
    sigemptyset(&a.sa_mask);
    sigaction(segnale, &a, nullptr);
}

void (*Gestore(int segnale))(int)
{
    struct sigaction a {};
    sigaction(segnale, nullptr, &a);
    return a.sa_handler;
}
} // namespace

class TestSegnaliFine : public QObject {
    Q_OBJECT
private slots:
    void segnale_data();
    void segnale();
    void ignorato_data();
    void ignorato();
    void errnoTenuto();
    void dopo();
};

void TestSegnaliFine::segnale_data()
{
    QTest::addColumn<int>("segnale");
    QTest::addColumn<int>("volte");
    QTest::newRow("SIGTERM") << SIGTERM << 1;
    QTest::newRow("SIGHUP") << SIGHUP << 1;
    QTest::newRow("a burst of SIGTERM") << SIGTERM << 5;
    QTest::newRow("a burst of SIGHUP") << SIGHUP << 5;
}

void TestSegnaliFine::segnale()
{
    QFETCH(int, segnale);
    QFETCH(int, volte);
    Disposizione(segnale, SIG_DFL);
    int chiamate = 0;
    SegnaliFine segnali([&chiamate] { ++chiamate; });
    for (int i = 0; i < volte; ++i)
        raise(segnale);
    // The handler has run by now; the action waits for the event loop.
    QCOMPARE(chiamate, 0);
    QTRY_COMPARE(chiamate, 1);
    QCoreApplication::processEvents();
    QCOMPARE(chiamate, 1);
    // And the next signal is taken as well.
    raise(segnale);
    QTRY_COMPARE(chiamate, 2);
}

void TestSegnaliFine::ignorato_data()
{
    QTest::addColumn<int>("segnale");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// As under nohup: the signal stays ignored, and the other one is still taken.
void TestSegnaliFine::ignorato()
{
    QFETCH(int, segnale);
    const int altro = segnale == SIGTERM ? SIGHUP : SIGTERM;
    Disposizione(segnale, SIG_IGN);
    Disposizione(altro, SIG_DFL);
    int chiamate = 0;
    {
        SegnaliFine segnali([&chiamate] { ++chiamate; });
        QVERIFY(Gestore(segnale) == SIG_IGN);
        raise(segnale);
        QCoreApplication::processEvents();
        QCOMPARE(chiamate, 0);
        raise(altro);
        QTRY_COMPARE(chiamate, 1);
    }
    Disposizione(segnale, SIG_DFL);
}

// Even a write that fails, on a pipe full of signals not yet read, leaves errno as it was for
// the code that the signal interrupted.
void TestSegnaliFine::errnoTenuto()
{
    Disposizione(SIGTERM, SIG_DFL);
    int chiamate = 0;
    SegnaliFine segnali([&chiamate] { ++chiamate; });
    // More than a pipe holds, one byte a signal.
    for (int i = 0; i < (1 << 17); ++i)
        raise(SIGTERM);
    errno = EDOM;
    raise(SIGTERM);
    QCOMPARE(errno, EDOM);
    QTRY_COMPARE(chiamate, 1);
    QCoreApplication::processEvents();
    QCOMPARE(chiamate, 1);
}

// Once the watch is over, as the program ends, a signal is only noted: the process goes on.
void TestSegnaliFine::dopo()
{
    Disposizione(SIGTERM, SIG_DFL);
    int chiamate = 0;
    {
        SegnaliFine segnali([&chiamate] { ++chiamate; });
    }
    raise(SIGTERM);
    QCoreApplication::processEvents();
    QCOMPARE(chiamate, 0);
    // A new watch takes the signals from then on, not the one noted before it.
    SegnaliFine segnali([&chiamate] { ++chiamate; });
    QCoreApplication::processEvents();
    QCOMPARE(chiamate, 0);
    raise(SIGTERM);
    QTRY_COMPARE(chiamate, 1);
}

QTEST_GUILESS_MAIN(TestSegnaliFine)
#include "test_segnali_fine.moc"
