// The program's end never races a print job that outlives its press. The test runs the program
// itself (its start-up, event loop and end), each time as a process of its own, with one job of
// the test's: the job waits at a gate, as at a print server that does not answer, is given up,
// and is let go as the program ends, at the point a row names; then it prints as a real job
// does, with the printer, the painter, fonts and a recorded picture. Every run must end with
// status 0, without a sanitizer's report, and leave nothing in its temporary folder; so must a
// run that the toolkit ends itself, as when the display goes.
#include "app/finestre.h"
#include "platform/entro_tempo.h"
#include "shell/avvio.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {
// Where the held job is let go, and after how long a pause there.
const char* const VarRilascio = "ORVANTA_PROVA_RILASCIO";
const char* const VarPausa = "ORVANTA_PROVA_PAUSA_US";

// The test's own step in the job: closed until opened. Never destroyed, as the job may still
// wait at it when the process ends.
class Cancello {
public:
    static Cancello& Unico()
    {
        static Cancello* c = new Cancello;
        return *c;
    }
    void Attendi()
    {
        std::unique_lock<std::mutex> chiave(mutex_);
        aperto_.wait(chiave, [this] { return aperta_; });
    }
    void Apri()
    {
        const std::lock_guard<std::mutex> chiave(mutex_);
        aperta_ = true;
        aperto_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable aperto_;
    bool aperta_ = false;
};

std::chrono::microseconds Pausa()
{
    return std::chrono::microseconds(qEnvironmentVariableIntValue(VarPausa));
}

void ApriDopoPausa()
{
    Cancello::Unico().Apri();
    std::this_thread::sleep_for(Pausa());
}

// What a print does once the server answers: the default printer, then pages of text and a
// recorded drawing, spooled to a file in the temporary folder.
bool Stampa(const QPicture& disegno)
{
    QPrinter stampante(QPrinter::HighResolution);
    QPrinterInfo::defaultPrinter();
    stampante.setOutputFileName(QDir(QDir::tempPath()).filePath(QStringLiteral("lavoro.pdf")));
    QPainter pittore;
    if (!pittore.begin(&stampante))
        return false;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    pittore.setFont(font);
    for (int pagina = 0; pagina < 4; ++pagina) {
        if (pagina > 0)
            stampante.newPage();
        for (int riga = 0; riga < 40; ++riga)
            pittore.drawText(QPointF(0, 100 * (riga + 1)), QStringLiteral("    km 3,5 = m   3.500 riga %1").arg(riga));
        pittore.drawPicture(0, 0, disegno);
    }
    return pittore.end();
}

// The program, with the held job started by its first handler and the run ended as the quit
// box's "Sì" ends it.
int Programma(int argc, char** argv)
{
    const QByteArray rilascio = qgetenv(VarRilascio);
    return EseguiOrvanta(argc, argv, RegistraFinestre, [rilascio](QApplication& app) {
        // Which way the run ended, for the tally: with the toolkit taken down, or without.
        qAddPostRoutine([] { std::fputs("taken down\n", stderr); });
        if (rilascio == "prima") {
            QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { ApriDopoPausa(); });
        } else if (rilascio == "durante") {
            QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
                std::thread([] {
                    std::this_thread::sleep_for(Pausa());
                    Cancello::Unico().Apri();
                }).detach();
            });
        } else if (rilascio == "smontando") {
            qAddPostRoutine(ApriDopoPausa);
        } else if (rilascio == "uscendo") {
            std::atexit(ApriDopoPausa);
        }
        // As the toolkit ends the program when the display goes.
        if (rilascio == "display perso") {
            QTimer::singleShot(0, &app, [] { std::exit(1); });
            return;
        }
        QTimer::singleShot(0, &app, [rilascio] {
            QPicture disegno;
            {
                QLabel etichetta(QStringLiteral("Inserisci le cifre al posto esatto nell'abaco"));
                etichetta.resize(400, 40);
                etichetta.render(&disegno);
            }
            const bool stampato = EseguiEntro(std::chrono::milliseconds(20), [disegno](Attesa&) {
                Cancello::Unico().Attendi();
                return Stampa(disegno);
            });
            if (stampato)
                std::fputs("the held job was not given up\n", stderr);
            if (rilascio == "prima della fine") {
                Cancello::Unico().Apri();
                while (LavoroInCorso())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            QCoreApplication::quit();
        });
    });
}

// One run of the program as a process of its own, with a temporary folder of its own.
struct Giro {
    int stato = -1;
    QString detto;
    QStringList rimasti; // in the temporary folder

    Giro(const QByteArray& rilascio, int pausa)
    {
        QTemporaryDir cartella;
        if (!cartella.isValid() || !QDir(cartella.path()).mkdir(QStringLiteral("tmp")))
            qFatal("no temporary folder for the run");
        const QString temporanea = cartella.filePath(QStringLiteral("tmp"));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(VarRilascio), QString::fromLatin1(rilascio));
        ambiente.insert(QString::fromLatin1(VarPausa), QString::number(pausa));
        ambiente.insert(QStringLiteral("TMPDIR"), temporanea);
        // No print server: the job's printer is a file.
        ambiente.insert(QStringLiteral("CUPS_SERVER"), cartella.filePath(QStringLiteral("nessuno.sock")));
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.setProcessChannelMode(QProcess::MergedChannels);
        programma.start(QCoreApplication::applicationFilePath(), {});
        // A busy machine under the sanitizers is slow to start a program: room and more.
        if (programma.waitForFinished(600000) && programma.exitStatus() == QProcess::NormalExit)
            stato = programma.exitCode();
        detto = QString::fromLocal8Bit(programma.readAll());
        rimasti = QDir(temporanea).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    bool Segnalato() const
    {
        return detto.contains(QLatin1String("Sanitizer")) || detto.contains(QLatin1String("runtime error"))
            || detto.contains(QLatin1String("not given up"));
    }
};
} // namespace

class TestFineProgramma : public QObject {
    Q_OBJECT
private slots:
    void fine_data();
    void fine();
    void displayPerso();
};

void TestFineProgramma::fine_data()
{
    QTest::addColumn<QByteArray>("rilascio");
    QTest::newRow("let go and ended before the end") << QByteArray("prima della fine");
    QTest::newRow("let go as the event loop ends") << QByteArray("prima");
    QTest::newRow("let go by another thread during the end") << QByteArray("durante");
    QTest::newRow("let go while the application is taken down") << QByteArray("smontando");
    QTest::newRow("let go after main") << QByteArray("uscendo");
    QTest::newRow("never let go") << QByteArray("mai");
}

void TestFineProgramma::fine()
{
    QFETCH(QByteArray, rilascio);
    // Pauses from none to 20 ms, half of them below 1 ms, so that the job goes on at every step
    // of the end.
    constexpr int Giri = 25;
    int smontati = 0;
    for (int giro = 0; giro < Giri; ++giro) {
        const int pausa = giro == 0 ? 0 : static_cast<int>(QRandomGenerator::global()->bounded(giro % 2 ? 1000 : 20000));
        const Giro g(rilascio, pausa);
        const QString detto = QStringLiteral("round %1, pause %2 us, status %3:\n%4").arg(giro).arg(pausa).arg(g.stato).arg(g.detto.right(3000));
        QVERIFY2(g.stato == 0 && !g.Segnalato(), qPrintable(detto));
        QVERIFY2(g.rimasti.isEmpty(), qPrintable(g.rimasti.join(u' ') + QStringLiteral(" left in the temporary folder, ") + detto));
        smontati += g.detto.contains(QLatin1String("taken down")) ? 1 : 0;
    }
    qInfo("%d of %d runs ended with the toolkit taken down, the others without any teardown", smontati, Giri);
}

// The toolkit ends the program with exit() when the display goes: the temporary folder goes too.
void TestFineProgramma::displayPerso()
{
    const Giro g("display perso", 0);
    QVERIFY2(g.stato == 1 && !g.Segnalato(), qPrintable(g.detto));
    QVERIFY2(g.rimasti.isEmpty(), qPrintable(g.rimasti.join(u' ')));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(VarRilascio))
        return Programma(argc, argv);
    QCoreApplication app(argc, argv);
    TestFineProgramma prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_fine_programma.moc"
