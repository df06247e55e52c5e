#include "platform/caratteri.h"
#include "platform/entro_tempo.h"
#include "platform/testo_stampato.h"

#include <QTest>
#include <atomic>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void righe_data();
    void righe();
    void disposizione_data();
    void disposizione();
    void lavoroInTempo_data();
    void lavoroInTempo();
    void lavoroInRitardo();
    void unaSolaAttesa();
    void lavoroLento();
    void finisceMentreSiGuarda();
    void attesaNonInterrompibile();
    void consegnaAnticipata();
    void consegnaTardiva();
    void fineAttendeConsegnati();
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

namespace {
// A page 20 wide with room for three lines 10 apart. "M" is two wide, "@" wider than the page,
// an accent takes no room, every other unit one.
constexpr qreal Larghezza = 20;
constexpr qreal Passo = 10;
const QSizeF Area(Larghezza, 35);

qreal LarghezzaFinta(QStringView s)
{
    qreal w = 0;
    for (QChar c : s)
        w += c == u'M' ? 2 : c == u'@' ? 30 : c.isMark() ? 0 : 1;
    return w;
}

QString Ripeti(const QString& s, int n)
{
    return s.repeated(n);
}
} // namespace

void TestPrinter::disposizione_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("attese"); // "page:top:text" for each printed line

    const QString M10 = Ripeti("M", 10);
    QTest::newRow("a line that fits") << "uno due tre" << QStringList{"0:0:uno due tre"};
    QTest::newRow("as wide as the page") << Ripeti("a", 20) << QStringList{"0:0:" + Ripeti("a", 20)};
    // The blank that ends a wrapped line prints nothing: the line still fits.
    QTest::newRow("a final blank past the edge") << Ripeti("a", 20) + " " << QStringList{"0:0:" + Ripeti("a", 20) + " "};
    QTest::newRow("wide letters, broken after a blank")
        << "MMMMMMMMM MMMMMMMMM MMMMMMMMM"
        << QStringList{"0:0:MMMMMMMMM ", "0:10:MMMMMMMMM ", "0:20:MMMMMMMMM"};
    QTest::newRow("after the last blank that fits") << "ab cd ef gh ij kl mn op"
                                                    << QStringList{"0:0:ab cd ef gh ij kl mn ", "0:10:op"};
    QTest::newRow("a long word with no blank") << Ripeti("M", 25)
                                               << QStringList{"0:0:" + M10, "0:10:" + M10, "0:20:MMMMM"};
    QTest::newRow("a long word after a short one") << "ab " + Ripeti("M", 15)
                                                   << QStringList{"0:0:ab ", "0:10:" + M10, "0:20:MMMMM"};
    QTest::newRow("a run of blanks stays at the break") << Ripeti("a", 18) + "    bb"
                                                        << QStringList{"0:0:" + Ripeti("a", 18) + "    ", "0:10:bb"};
    QTest::newRow("leading blanks are printed") << "   " + Ripeti("M", 10)
                                                << QStringList{"0:0:   MMMMMMMM", "0:10:MM"};
    QTest::newRow("a character wider than the page") << "a@b" << QStringList{"0:0:a", "0:10:@", "0:20:b"};
    QTest::newRow("a letter keeps its accent") << Ripeti("e\u0301", 25)
                                               << QStringList{"0:0:" + Ripeti("e\u0301", 20), "0:10:" + Ripeti("e\u0301", 5)};
    QTest::newRow("characters beyond 16 bits") << Ripeti(QStringLiteral("😀"), 15)
                                               << QStringList{"0:0:" + Ripeti(QStringLiteral("😀"), 10),
                                                              "0:10:" + Ripeti(QStringLiteral("😀"), 5)};
    // A face is two units wide: after a letter, the best fit by units would end inside one.
    QTest::newRow("beyond 16 bits after a letter") << "a" + Ripeti(QStringLiteral("😀"), 15)
                                                   << QStringList{"0:0:a" + Ripeti(QStringLiteral("😀"), 9),
                                                                  "0:10:" + Ripeti(QStringLiteral("😀"), 6)};
    // A flag, four units wide, is one character also right after a face.
    QTest::newRow("flags after faces") << Ripeti(QStringLiteral("😀🇮🇹"), 3) + QStringLiteral("🇮🇹")
                                       << QStringList{"0:0:" + Ripeti(QStringLiteral("😀🇮🇹"), 3),
                                                      "0:10:" + QStringLiteral("🇮🇹")};
    QTest::newRow("empty lines are printed") << "a\r\n\r\nb\r\n" << QStringList{"0:0:a", "0:10:", "0:20:b"};
    QTest::newRow("a page takes the lines that fit") << "a\r\nb\r\nc\r\nd"
                                                     << QStringList{"0:0:a", "0:10:b", "0:20:c", "1:0:d"};
    QTest::newRow("a line near the bottom goes on over the page")
        << "a\r\nb\r\n" + Ripeti("M", 25) + "\r\nc"
        << QStringList{"0:0:a", "0:10:b", "0:20:" + M10, "1:0:" + M10, "1:10:MMMMM", "1:20:c"};
}

// Every printed line lies inside the page, and the text's lines are printed whole and in
// order: their printed lines, put together again, are the line.
void TestPrinter::disposizione()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, attese);
    const std::vector<RigaSuPagina> disposte = DisponiTesto(testo, LarghezzaFinta, Area, Passo);
    QStringList ottenute;
    for (const RigaSuPagina& r : disposte)
        ottenute << QStringLiteral("%1:%2:%3").arg(r.pagina).arg(r.alto).arg(r.testo);
    QCOMPARE(ottenute, attese);

    std::size_t i = 0;
    for (const QString& riga : RigheStampa(testo)) {
        QString unita;
        for (QStringView pezzo : SpezzaRiga(riga, LarghezzaFinta, Larghezza)) {
            QVERIFY(i < disposte.size());
            QCOMPARE(disposte[i++].testo, pezzo.toString());
            unita += pezzo;
            QString senzaBlank = pezzo.toString();
            while (senzaBlank.endsWith(u' '))
                senzaBlank.chop(1);
            QVERIFY2(LarghezzaFinta(senzaBlank) <= Larghezza || Caratteri(senzaBlank).Numero() == 1,
                     qPrintable(senzaBlank));
        }
        QCOMPARE(unita, riga);
    }
    QCOMPARE(i, disposte.size());
    for (const RigaSuPagina& r : disposte)
        QVERIFY(r.alto == 0 || r.alto + Passo <= Area.height());
}

void TestPrinter::lavoroInTempo_data()
{
    QTest::addColumn<bool>("esito");
    QTest::newRow("printed") << true;
    QTest::newRow("not printed") << false;
}

// A job that ends in time gives its own result, and was never told it is late.
void TestPrinter::lavoroInTempo()
{
    QFETCH(bool, esito);
    bool tardi = true;
    QCOMPARE(EseguiEntro(std::chrono::minutes(5), [&](Attesa& a) {
                 tardi = a.Tardi();
                 return esito;
             }),
             esito);
    QVERIFY(!tardi);
}

// A job that hangs (a print server that does not answer): the caller goes on without it, as
// with a job that failed, and the job, once it can go on, learns that nobody waits for it.
void TestPrinter::lavoroInRitardo()
{
    auto rilascio = std::make_shared<std::promise<void>>();
    auto visto = std::make_shared<std::promise<bool>>();
    const bool esito = EseguiEntro(std::chrono::milliseconds(50), [rilascio, visto](Attesa& a) {
        rilascio->get_future().wait();
        visto->set_value(a.Tardi());
        return true;
    });
    QVERIFY(!esito);
    std::future<bool> tardi = visto->get_future();
    rilascio->set_value();
    QCOMPARE(tardi.wait_for(std::chrono::minutes(5)), std::future_status::ready);
    QVERIFY(tardi.get());
    QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
}

// While a job given up still waits for the world, a burst of new jobs waits no more: none of
// them starts, each fails at once. Once that job has ended, the next one runs as usual.
void TestPrinter::unaSolaAttesa()
{
    auto rilascio = std::make_shared<std::promise<void>>();
    QVERIFY(!EseguiEntro(std::chrono::milliseconds(50), [attesa = rilascio->get_future().share()](Attesa&) {
        attesa.wait();
        return true;
    }));
    QVERIFY(LavoroInCorso());
    int partiti = 0;
    for (int i = 0; i < 3; ++i)
        QVERIFY(!EseguiEntro(std::chrono::minutes(5), [&](Attesa&) { return ++partiti > 0; }));
    QCOMPARE(partiti, 0);
    rilascio->set_value();
    QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
    QVERIFY(EseguiEntro(std::chrono::minutes(5), [&](Attesa&) { return ++partiti > 0; }));
    QCOMPARE(partiti, 1);
}

// A job that works longer than the limit, as on a busy machine, waits for nobody: it is waited
// for to its end.
void TestPrinter::lavoroLento()
{
    bool tardi = true;
    QVERIFY(EseguiEntro(std::chrono::milliseconds(20), [&](Attesa& a) {
        const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < fine) {
        }
        tardi = a.Tardi();
        return true;
    }));
    QVERIFY(!tardi);
}

namespace {
// Whether the thread is gone, or has not been running for a while (blocked).
bool FermoOFinito(pid_t filo)
{
    auto fermo = std::chrono::steady_clock::now();
    for (;;) {
        std::ifstream stat("/proc/self/task/" + std::to_string(filo) + "/stat");
        std::string riga;
        if (!std::getline(stat, riga))
            return true;
        const std::size_t nome = riga.rfind(')');
        if (nome != std::string::npos && nome + 2 < riga.size() && riga[nome + 2] == 'R')
            fermo = std::chrono::steady_clock::now();
        else if (std::chrono::steady_clock::now() - fermo > std::chrono::seconds(2))
            return false;
        std::this_thread::yield();
    }
}
} // namespace

// A job that ends while the caller looks at it is never given up, however the look comes out:
// here the look itself lets the job end, waits until its thread has gone (or is stuck, as on a
// caller that holds what the job needs to hand in its result) and says it waited all along.
void TestPrinter::finisceMentreSiGuarda()
{
    for (int giro = 0; giro < 100; ++giro) {
        auto fine = std::make_shared<std::atomic<bool>>(false);
        int sguardi = 0;
        const bool esito = EseguiEntro(
            std::chrono::milliseconds(1),
            [fine](Attesa&) {
                while (!*fine) {
                }
                return true;
            },
            [&](pid_t filo) {
                ++sguardi;
                *fine = true;
                FermoOFinito(filo);
                return StatoFilo{.pronto = false, .attivo = std::chrono::nanoseconds(0)};
            });
        QVERIFY2(esito, qPrintable(QStringLiteral("round %1: a job that ended as it was looked at was given up").arg(giro)));
        QCOMPARE(sguardi, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
    }
}

// A job in a wait that cannot be interrupted (here, a vfork whose child sleeps before it exits;
// a file system that does not answer does the same) waits for the world: the time counts.
void TestPrinter::attesaNonInterrompibile()
{
    auto figlio = std::make_shared<std::atomic<pid_t>>(0);
    const bool esito = EseguiEntro(std::chrono::milliseconds(100), [figlio](Attesa&) {
        const pid_t pid = vfork();
        if (pid == 0) {
            const timespec pausa{3, 0};
            syscall(SYS_nanosleep, &pausa, nullptr);
            _exit(0);
        }
        *figlio = pid;
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        return pid > 0;
    });
    QVERIFY2(!esito, "a job in an uninterruptible wait was waited for to its end");
    QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
    QVERIFY(*figlio > 0);
}

// A job may hand in its result and go on: the caller returns it at once, and a new job starts
// meanwhile, as nothing waits for the world.
void TestPrinter::consegnaAnticipata()
{
    auto rilascio = std::make_shared<std::promise<void>>();
    auto consegnato = std::make_shared<std::promise<bool>>();
    QVERIFY(EseguiEntro(std::chrono::minutes(5), [consegnato, attesa = rilascio->get_future().share()](Attesa& a) {
        consegnato->set_value(a.Consegna(true));
        attesa.wait();
        return false;
    }));
    QVERIFY(consegnato->get_future().get());
    QVERIFY(LavoroInCorso());
    QVERIFY(EseguiEntro(std::chrono::minutes(5), [](Attesa&) { return true; }));
    rilascio->set_value();
    QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
}

// Once the caller has given up, nothing can be handed in: the job learns it must not take the
// step that follows a result, and the caller's answer stays false.
void TestPrinter::consegnaTardiva()
{
    auto rilascio = std::make_shared<std::promise<void>>();
    auto consegnato = std::make_shared<std::promise<bool>>();
    QVERIFY(!EseguiEntro(std::chrono::milliseconds(50), [consegnato, attesa = rilascio->get_future().share()](Attesa& a) {
        attesa.wait();
        consegnato->set_value(a.Consegna(true));
        return true;
    }));
    rilascio->set_value();
    std::future<bool> visto = consegnato->get_future();
    QCOMPARE(visto.wait_for(std::chrono::minutes(5)), std::future_status::ready);
    QVERIFY(!visto.get());
    QTRY_VERIFY_WITH_TIMEOUT(!LavoroInCorso(), 300000);
}

// The end waits for a job that goes on after its result (a print being released), so that it
// can take the program down with nothing left running. Last, as it closes the jobs for good.
void TestPrinter::fineAttendeConsegnati()
{
    auto finito = std::make_shared<std::atomic<bool>>(false);
    QVERIFY(EseguiEntro(std::chrono::minutes(5), [finito](Attesa& a) {
        a.Consegna(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        *finito = true;
        return true;
    }));
    QVERIFY(ChiudiLavori(std::chrono::minutes(5)));
    QVERIFY(*finito);
    QVERIFY(!EseguiEntro(std::chrono::minutes(5), [](Attesa&) { return true; }));
}

QTEST_GUILESS_MAIN(TestPrinter)
#include "test_printer.moc"
