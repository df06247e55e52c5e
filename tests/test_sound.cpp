#include "platform/sound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Campionamento = 44100;

struct Wav {
    int formato = 0;
    int canali = 0;
    int campionamento = 0;
    int bit = 0;
    std::vector<std::int16_t> campioni;
};

std::uint32_t Leggi32(const char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint16_t Leggi16(const char* p)
{
    std::uint16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}

// Reads the format and the samples of a RIFF WAVE file, chunk by chunk.
bool LeggiWav(const QString& percorso, Wav& wav)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    bool formatoTrovato = false;
    for (qsizetype pos = 12; pos + 8 <= b.size();) {
        const QByteArray id = b.mid(pos, 4);
        const qsizetype lunghezza = Leggi32(b.constData() + pos + 4);
        const char* dati = b.constData() + pos + 8;
        if (pos + 8 + lunghezza > b.size())
            return false;
        if (id == "fmt " && lunghezza >= 16) {
            wav.formato = Leggi16(dati);
            wav.canali = Leggi16(dati + 2);
            wav.campionamento = static_cast<int>(Leggi32(dati + 4));
            wav.bit = Leggi16(dati + 14);
            formatoTrovato = true;
        } else if (id == "data") {
            wav.campioni.resize(static_cast<std::size_t>(lunghezza / 2));
            std::memcpy(wav.campioni.data(), dati, wav.campioni.size() * 2);
            return formatoTrovato;
        }
        pos += 8 + lunghezza + (lunghezza & 1);
    }
    return false;
}

// A sine of the given amplitude, faded in and out, followed by silence: a valid file for
// the player.
bool ScriviTono(const QString& percorso, double frequenza, double secondi, double ampiezza = 16000)
{
    const int suono = static_cast<int>(secondi * Campionamento);
    const int totale = suono + Campionamento * 15 / 100;
    QByteArray dati(totale * 2, '\0');
    for (int i = 0; i < suono; ++i) {
        const double sfuma = std::min({1.0, i / 441.0, (suono - i) / 441.0});
        const auto c = static_cast<std::int16_t>(std::lround(
            ampiezza * sfuma * std::sin(2 * std::numbers::pi * frequenza * i / Campionamento)));
        std::memcpy(dati.data() + 2 * i, &c, 2);
    }
    auto u32 = [](std::uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("RIFF" + u32(36 + dati.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1)
            + u32(Campionamento) + u32(Campionamento * 2) + u16(2) + u16(16) + "data"
            + u32(dati.size()) + dati);
    return f.error() == QFile::NoError;
}

bool Forte(const std::int16_t* c, std::size_t n)
{
    double somma = 0;
    for (std::size_t i = 0; i < n; ++i)
        somma += double(c[i]) * c[i];
    return std::sqrt(somma / n) > 1000;
}

int PassaggiPerZero(const std::int16_t* c, std::size_t n)
{
    int passaggi = 0;
    for (std::size_t i = 1; i < n; ++i)
        passaggi += (c[i - 1] < 0) != (c[i] < 0);
    return passaggi;
}

constexpr std::size_t Finestra = Campionamento / 100;

// Seconds during which the recording is loud, counted in 10 ms windows, so that gaps in
// a recording do not matter; with a dividing pitch, only the windows above or below it.
double SecondiUditi(const std::vector<std::int16_t>& campioni, double sopraHz = 0,
                    double sottoHz = 1e9)
{
    int udite = 0;
    for (std::size_t inizio = 0; inizio + Finestra <= campioni.size(); inizio += Finestra) {
        const std::int16_t* c = campioni.data() + inizio;
        const double hz = PassaggiPerZero(c, Finestra) * 50.0;
        if (Forte(c, Finestra) && hz > sopraHz && hz < sottoHz)
            ++udite;
    }
    return udite / 100.0;
}

// Where the build put the program, its player module and its sounds.
QString CartellaBuild()
{
    const QByteArray build = qgetenv("ORVANTA_BUILD_DIR");
    return QDir(build.isEmpty() ? QCoreApplication::applicationDirPath() + "/.."
                                : QString::fromLocal8Bit(build))
        .absolutePath();
}

QString CartellaSuoniGenerati()
{
    return QDir(CartellaBuild()).filePath(QStringLiteral("suoni"));
}

// The child that the listening test starts with the private audio server in its
// environment: asks for a missing and a broken file, plays the first sound, then the
// second one 300 ms later, then lingers.
// The first tone of the cut-off test is long; the child ends this long after it plays the
// second, so a first tone not cut off would be heard for longer than the test allows.
constexpr double DurataLungo = 4.0;
constexpr int DopoIlSecondoMs = 3500;

int SuonaEdEsci(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString primo = QString::fromLocal8Bit(argv[2]);
    const QString secondo = QString::fromLocal8Bit(argv[3]);
    const QString manca = QString::fromLocal8Bit(argv[4]);
    const QString rotto = QString::fromLocal8Bit(argv[5]);
    SuonoQt suono(CartellaBuild());
    suono.Precarica({primo, secondo, manca, rotto});
    QTimer::singleShot(400, [&] {
        suono.Riproduci(manca);
        suono.Riproduci(rotto);
    });
    QTimer::singleShot(500, [&] { suono.Riproduci(primo); });
    // The second sound once the parent has heard the first: under load a stream may take
    // longer to be heard than any fixed delay.
    QSocketNotifier comando(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&comando, &QSocketNotifier::activated, [&] {
        comando.setEnabled(false);
        char c;
        (void)!read(STDIN_FILENO, &c, 1);
        suono.Riproduci(secondo);
        // Long enough for the second to be heard on a busy machine, and for the first to be
        // heard past the parent's bound had it not been cut off.
        QTimer::singleShot(DopoIlSecondoMs, &app, &QCoreApplication::quit);
    });
    QTimer::singleShot(25000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class TestSuono : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registratoTieneLOrdine();
    void moduloCaricabile();
    void riproduciRitorna_data();
    void riproduciRitorna();
    void suoniDiversiInFila();
    void fileGenerati_data();
    void fileGenerati();
    void sbagliatoBenDiverso();
    void ilSuonoSiSenteEVieneInterrotto();

private:
    QTemporaryDir cartella_;
};

void TestSuono::initTestCase()
{
    QVERIFY(cartella_.isValid());
    QVERIFY(ScriviTono(cartella_.filePath("la.wav"), 440, 0.3));
    QVERIFY(ScriviTono(cartella_.filePath("mi.wav"), 660, 0.3));
    QFile rotto(cartella_.filePath("rotto.wav"));
    QVERIFY(rotto.open(QIODevice::WriteOnly));
    rotto.write("RIFF not really a sound");
}

void TestSuono::registratoTieneLOrdine()
{
    SuonoRegistrato suono;
    suono.Riproduci("a.wav");
    suono.Riproduci("b.wav");
    suono.Riproduci("a.wav");
    QCOMPARE(suono.Richiesti(), (std::vector<QString>{"a.wav", "b.wav", "a.wav"}));
}

void TestSuono::moduloCaricabile()
{
    QLibrary modulo(QDir(CartellaBuild()).filePath(FileModuloSuoni));
    const auto fabbrica = reinterpret_cast<FabbricaLettore>(modulo.resolve(FabbricaLettoreSuoni));
    QVERIFY2(fabbrica, qPrintable(modulo.errorString()));
    std::unique_ptr<LettoreSuoni> lettore(fabbrica());
    QVERIFY(lettore);
}

// Whatever the file, the call comes back and the program goes on; the process has no
// audio server (main points it at none), as on a machine without sound.
void TestSuono::riproduciRitorna_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("precaricato");
    QTest::addColumn<bool>("conModulo");
    for (const char* file : {"la.wav", "manca.wav", "rotto.wav"}) {
        QTest::addRow("%s precaricato", file) << QString(file) << true << true;
        QTest::addRow("%s al primo uso", file) << QString(file) << false << true;
    }
    QTest::newRow("senza modulo") << QString("la.wav") << true << false;
}

void TestSuono::riproduciRitorna()
{
    QFETCH(QString, file);
    QFETCH(bool, precaricato);
    QFETCH(bool, conModulo);
    const QString percorso = cartella_.filePath(file);
    {
        SuonoQt suono(conModulo ? CartellaBuild() : cartella_.path());
        if (precaricato)
            suono.Precarica({percorso});
        suono.Riproduci(percorso);
        QTest::qWait(100);
        suono.Riproduci(percorso);
        suono.Riproduci(percorso);
        QTest::qWait(100);
    }
    QTest::qWait(50);
}

void TestSuono::suoniDiversiInFila()
{
    SuonoQt suono(CartellaBuild());
    const QString la = cartella_.filePath("la.wav");
    const QString mi = cartella_.filePath("mi.wav");
    suono.Precarica({la, mi, cartella_.filePath("manca.wav")});
    for (int i = 0; i < 10; ++i) {
        suono.Riproduci(i % 2 ? la : mi);
        QTest::qWait(i * 10);
    }
    suono.Riproduci(cartella_.filePath("manca.wav"));
    suono.Riproduci(la);
}

void TestSuono::fileGenerati_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
        QTest::newRow(file) << QString(file);
}

// The player reads only 16-bit PCM, and drops about the last 95 ms of a sound.
void TestSuono::fileGenerati()
{
    QFETCH(QString, file);
    Wav wav;
    QVERIFY2(LeggiWav(QDir(CartellaSuoniGenerati()).filePath(file), wav),
             qPrintable("no readable " + file + " in " + CartellaSuoniGenerati()));
    QCOMPARE(wav.formato, 1);
    QCOMPARE(wav.bit, 16);
    QCOMPARE(wav.canali, 1);
    QCOMPARE(wav.campionamento, Campionamento);

    const double secondi = double(wav.campioni.size()) / Campionamento;
    QVERIFY2(secondi > 0.4 && secondi < 1.0, qPrintable(QString::number(secondi)));

    const std::size_t coda = Campionamento * 14 / 100;
    for (std::size_t i = wav.campioni.size() - coda; i < wav.campioni.size(); ++i)
        QVERIFY2(std::abs(wav.campioni[i]) <= 1, "the file does not end in silence");

    int picco = 0;
    for (std::int16_t c : wav.campioni)
        picco = std::max(picco, std::abs(int(c)));
    QVERIFY2(picco > 8000 && picco < 32000, qPrintable(QString::number(picco)));
    QVERIFY(SecondiUditi(wav.campioni) > 0.2);
}

// The four right sounds differ from each other, and the wrong one is far lower than any.
void TestSuono::sbagliatoBenDiverso()
{
    auto passaggiAlSecondo = [](const Wav& wav) {
        return PassaggiPerZero(wav.campioni.data(), wav.campioni.size())
            / (double(wav.campioni.size()) / Campionamento);
    };
    const QDir dir(CartellaSuoniGenerati());
    std::vector<Wav> giusti(4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(LeggiWav(dir.filePath(QStringLiteral("si%1.wav").arg(i + 1)), giusti[i]));
    Wav sbagliato;
    QVERIFY(LeggiWav(dir.filePath("no.wav"), sbagliato));

    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j)
            QVERIFY(giusti[i].campioni != giusti[j].campioni);
        QVERIFY2(passaggiAlSecondo(sbagliato) * 2 < passaggiAlSecondo(giusti[i]),
                 qPrintable(QStringLiteral("si%1.wav").arg(i + 1)));
    }
}

// Through a private PulseAudio server with a null sink: the first sound is heard, and the
// second one, asked once the first is heard, cuts it off.
void TestSuono::ilSuonoSiSenteEVieneInterrotto()
{
    for (const char* programma : {"pulseaudio", "pactl", "parec", "paplay"})
        if (QStandardPaths::findExecutable(programma).isEmpty())
            QSKIP("needs pulseaudio and pulseaudio-utils");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString xdg = tmp.filePath("xdg");
    const QString casa = tmp.filePath("home");
    QVERIFY(QDir().mkpath(xdg) && QDir().mkpath(casa));
    QFile::setPermissions(xdg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_RUNTIME_DIR", xdg);
    ambiente.insert("HOME", casa);
    ambiente.insert("PULSE_SERVER", "unix:" + xdg + "/pulse/native");

    auto ferma = [](QProcess& p) {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    };
    auto attendi = [&](const QStringList& argomenti, auto&& pronto) {
        for (int i = 0; i < 100; ++i) {
            QProcess p;
            p.setProcessEnvironment(ambiente);
            p.start("pactl", argomenti);
            if (p.waitForFinished(3000) && p.exitCode() == 0 && pronto(p.readAllStandardOutput()))
                return true;
            QThread::msleep(100);
        }
        return false;
    };

    QProcess server;
    server.setProcessEnvironment(ambiente);
    server.setStandardErrorFile(tmp.filePath("pulseaudio.log"));
    server.start("pulseaudio",
                 {"--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n",
                  "--load=module-native-protocol-unix auth-anonymous=1",
                  "--load=module-null-sink sink_name=nullsink rate=44100"});
    auto fermaServer = qScopeGuard([&] { ferma(server); });
    QVERIFY(server.waitForStarted());
    if (!attendi({"info"}, [](const QByteArray&) { return true; })) {
        QFile log(tmp.filePath("pulseaudio.log"));
        log.open(QIODevice::ReadOnly);
        QFAIL(qPrintable("the private audio server does not answer:\n" + log.readAll()));
    }

    const QString registrazione = tmp.filePath("registrato.raw");
    QProcess registratore;
    registratore.setProcessEnvironment(ambiente);
    registratore.setStandardOutputFile(registrazione);
    registratore.start("parec", {"-d", "nullsink.monitor", "--raw", "--format=s16le",
                                 "--channels=1", "--rate=44100", "--latency-msec=50"});
    auto fermaRegistratore = qScopeGuard([&] { ferma(registratore); });
    QVERIFY(registratore.waitForStarted());

    // The monitor records only while some stream plays, and the first one takes a while to
    // flow: keep an inaudible one playing, and begin once the recording grows.
    const QString sottofondo = tmp.filePath("sottofondo.wav");
    QVERIFY(ScriviTono(sottofondo, 50, 20, 16));
    QProcess tappeto;
    tappeto.setProcessEnvironment(ambiente);
    tappeto.start("paplay", {sottofondo});
    auto fermaTappeto = qScopeGuard([&] { ferma(tappeto); });
    QVERIFY(tappeto.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(registrazione).size() > 2 * Campionamento / 10, 10000);

    // A long low tone, cut off by a short high one as soon as it is heard.
    const QString lungo = tmp.filePath("lungo.wav");
    const QString corto = tmp.filePath("corto.wav");
    QVERIFY(ScriviTono(lungo, 440, DurataLungo));
    QVERIFY(ScriviTono(corto, 880, 0.3));
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::ForwardedChannels);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {"--suona", lungo, corto, cartella_.filePath("manca.wav"),
                  cartella_.filePath("rotto.wav")});
    auto registrati = [&] {
        QFile file(registrazione);
        file.open(QIODevice::ReadOnly);
        const QByteArray registrato = file.readAll();
        std::vector<std::int16_t> campioni(static_cast<std::size_t>(registrato.size() / 2));
        std::memcpy(campioni.data(), registrato.constData(), campioni.size() * 2);
        return campioni;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(SecondiUditi(registrati(), 0, 660) > 0.05,
                              "the first tone was never heard", 15000);
    figlio.write("\n");
    QVERIFY(figlio.waitForFinished(30000));
    QCOMPARE(figlio.exitCode(), 0);
    QTest::qWait(500);
    ferma(registratore);

    const std::vector<std::int16_t> campioni = registrati();
    const double grave = SecondiUditi(campioni, 0, 660);
    const double acuto = SecondiUditi(campioni, 660);
    qInfo("heard %.2f s of the first tone, %.2f s of the second", grave, acuto);
    QVERIFY2(grave > 0.05, qPrintable(QString("the first tone was heard for %1 s").arg(grave)));
    QVERIFY2(grave < DopoIlSecondoMs / 1000.0 - 0.5,
             qPrintable(QString("the first tone went on for %1 s").arg(grave)));
    QVERIFY2(acuto > 0.2, qPrintable(QString("the second tone was heard for %1 s").arg(acuto)));
}

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--suona") == 0)
        return SuonaEdEsci(argc, argv);
    // No audio server for the tests themselves: nothing is heard, and nothing waits for one.
    QTemporaryDir senzaServer;
    qputenv("PULSE_SERVER", QByteArray("unix:") + senzaServer.filePath("nessuno").toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestSuono test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound.moc"
