// Time from a judged move to the first sample of its sound on the audio server: the real
// player plays into a PulseAudio null sink, and the sink's monitor is recorded meanwhile.
//
//   misura_suono [-n MOVES] BUILD_DIR   (under an X server, with a PulseAudio server that has
//                                        a null sink named nullsink as its default sink)
//
// The moves are Enter in an equivalence window, wrong and right in turns, well apart so each
// sound starts from silence. A silent stream (pacat) keeps the sink running, so the monitor
// delivers a sample for every sample period; parec hands it over with a few ms of latency.
// Sample i of the recording was rendered at origin + i / rate, where origin is the smallest
// (arrival time - samples received / rate) over all reads: no sample arrives before it is
// rendered, and the read that waited least pins the origin. The onset of a sound is its first
// sample off silence after the move.

#include "bench/tempi.h"
#include "exercises/equivalences/form_equivalenze.h"
#include "platform/controlli.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "bench/programma.h"
#include "shell/avvio.h"
#include "shell/modulo1.h"
#include "shell/modulo_colori_suoni.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using misura::Adesso;

constexpr double ObiettivoMs = 30.0;
constexpr int Campionamento = 44100;
constexpr char Monitor[] = "nullsink.monitor";
// Small latencies for the recording and the silent stream: the sink renders no further ahead
// than the smallest latency asked of it, and the monitor's data come that much sooner.
constexpr char LatenzaRegistrazione[] = "--latency-msec=5";
constexpr char LatenzaSilenzio[] = "--latency-msec=10";
// Longer than every sound as it is heard (the files are at most 0.86 s, their last 150 ms silent).
constexpr int DistanzaMs = 1000;
// Off silence: the sink mixes digital zeros when nothing plays.
constexpr int Soglia = 16;
constexpr double SilenzioPrimaMs = 200.0;
constexpr double AttesaSuonoMs = 700.0;

pid_t Avvia(const std::vector<std::string>& argomenti, int uscita)
{
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    if (uscita >= 0)
        posix_spawn_file_actions_adddup2(&azioni, uscita, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &azioni, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&azioni);
    return pid;
}

void Ferma(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

// The monitor, recorded by parec in a child process and read here in a thread of its own, so
// every read is stamped as it comes.
class Registrazione {
public:
    bool Avvia()
    {
        int tubo[2];
        if (pipe(tubo) != 0)
            return false;
        pid_ = ::Avvia({"parec", "-d", Monitor, "--raw", "--format=s16le", "--channels=1",
                        "--rate=" + std::to_string(Campionamento), LatenzaRegistrazione},
                       tubo[1]);
        close(tubo[1]);
        fd_ = tubo[0];
        if (pid_ <= 0) {
            close(fd_);
            return false;
        }
        lettore_ = std::thread([this] { Leggi(); });
        return true;
    }

    ~Registrazione()
    {
        ::Ferma(pid_);
        if (lettore_.joinable())
            lettore_.join();
        if (fd_ >= 0)
            close(fd_);
    }

    long long Campioni() const { return ricevuti_.load(); }

    // The samples and the origin of their clock, as they stand.
    std::vector<std::int16_t> Copia(long long& origine) const
    {
        std::lock_guard<std::mutex> l(mutex_);
        origine = origine_;
        return campioni_;
    }

private:
    void Leggi()
    {
        std::vector<std::int16_t> blocco(4096);
        std::size_t resto = 0; // a byte of a sample split across reads
        char* byte = reinterpret_cast<char*>(blocco.data());
        for (;;) {
            const ssize_t n = read(fd_, byte + resto, blocco.size() * 2 - resto);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            const long long arrivo = Adesso();
            const std::size_t interi = (resto + static_cast<std::size_t>(n)) / 2;
            std::lock_guard<std::mutex> l(mutex_);
            campioni_.insert(campioni_.end(), blocco.begin(), blocco.begin() + static_cast<long>(interi));
            const long long totale = static_cast<long long>(campioni_.size());
            origine_ = std::min(origine_, arrivo - totale * 1000000000LL / Campionamento);
            ricevuti_.store(totale);
            resto = (resto + static_cast<std::size_t>(n)) % 2;
            if (resto)
                byte[0] = byte[interi * 2];
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread lettore_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> campioni_;
    long long origine_ = LLONG_MAX;
    std::atomic<long long> ricevuti_{0};
};

struct Mossa {
    const char* nome;
    long long istante;
};

// What the server reports of the sink's latency, for the reader of the results.
void StampaLatenzaSink()
{
    if (FILE* p = popen("pactl list sinks 2>/dev/null", "r")) {
        char riga[256];
        while (std::fgets(riga, sizeof riga, p))
            if (std::strstr(riga, "Latency:"))
                std::printf("sink %s", riga + std::strspn(riga, " \t"));
        pclose(p);
    }
}

// An answer typed the Italian way, read as the number given.
QString RispostaScritta(double valore)
{
    return QString::number(valore, 'f', 3).replace(u'.', u',');
}

} // namespace

int main(int argc, char** argv)
{
    int mosse = 40;
    const char* cartella = nullptr;
    if (!misura::Argomenti(argc, argv, "MOVES", mosse, cartella))
        return 2;
    const QString build = QString::fromLocal8Bit(cartella);

    // Silence on the sink for as long as the run lasts.
    pid_t silenzio = Avvia({"pacat", "-p", "--raw", LatenzaSilenzio, "/dev/zero"}, -1);
    Registrazione registrazione;
    if (silenzio <= 0 || !registrazione.Avvia()) {
        std::fprintf(stderr, "cannot start pacat and parec\n");
        Ferma(silenzio);
        return 1;
    }

    QApplication app(argc, argv);
    ImpostaItaliano(app);
    ProgrammaBench programma(build);
    RegistroForm& forms = programma.forms;

    forms.Mostra(QStringLiteral("FormeqL"));
    auto* form = static_cast<FormEquivalenze*>(forms.Trova(QStringLiteral("FormeqL")));
    if (!form || !form->Caricata() || !QTest::qWaitForWindowExposed(form->Finestra())) {
        std::fprintf(stderr, "the equivalence window was not shown\n");
        Ferma(silenzio);
        return 1;
    }
    form->Finestra()->activateWindow();
    // As the program does once its first window is on screen.
    programma.suono.Precarica(ModuloColoriSuoni::FileSuoni(build));
    // parec may take a while to start; the first move needs silence recorded before it.
    QTest::qWait(DistanzaMs);
    const long long scadenza = Adesso() + 10'000'000'000LL;
    while (registrazione.Campioni() < Campionamento / 2 && Adesso() < scadenza)
        QTest::qWait(50);
    if (registrazione.Campioni() < Campionamento / 2) {
        std::fprintf(stderr, "nothing recorded from %s\n", Monitor);
        Ferma(silenzio);
        return 1;
    }

    std::vector<Mossa> fatte;
    CasellaTesto* casella = form->Text1;
    for (int m = 0; m < mosse; ++m) {
        const bool giusta = m % 2;
        casella->setText(giusta ? RispostaScritta(form->Risultato) : QStringLiteral("abc"));
        const long long istante = Adesso();
        QTest::keyClick(casella, Qt::Key_Return);
        fatte.push_back({giusta ? "Invio, risposta giusta" : "Invio, risposta sbagliata", istante});
        QTest::qWait(DistanzaMs);
        if (giusta) {
            QTest::mouseClick(form->BottoneAvanti, Qt::LeftButton, {},
                              form->BottoneAvanti->rect().center());
            QTest::qWait(50);
        }
    }
    StampaLatenzaSink();
    form->Unload();

    long long origine = 0;
    const std::vector<std::int16_t> campioni = registrazione.Copia(origine);
    Ferma(silenzio);
    const auto indice = [&](long long istante) {
        return (istante - origine) * Campionamento / 1000000000LL;
    };
    const auto ms = [](long long campioni) { return campioni * 1000.0 / Campionamento; };

    std::map<std::string, std::vector<double>> ritardi;
    std::vector<double> tutti;
    int senzaSuono = 0;
    int rumorose = 0;
    for (const Mossa& mossa : fatte) {
        const long long mossaI = indice(mossa.istante);
        const long long da = mossaI - static_cast<long long>(SilenzioPrimaMs * Campionamento / 1000);
        const long long fino = mossaI + static_cast<long long>(AttesaSuonoMs * Campionamento / 1000);
        if (da < 0 || fino > static_cast<long long>(campioni.size())) {
            ++senzaSuono;
            continue;
        }
        long long inizio = -1;
        for (long long i = da; i < fino && inizio < 0; ++i)
            if (std::abs(campioni[static_cast<std::size_t>(i)]) > Soglia)
                inizio = i;
        if (inizio < 0) {
            ++senzaSuono;
            continue;
        }
        // A sound before the move is the last one still playing, or the clock is off: either
        // way this move tells nothing.
        if (inizio < mossaI) {
            ++rumorose;
            continue;
        }
        ritardi[mossa.nome].push_back(ms(inizio - mossaI));
        tutti.push_back(ms(inizio - mossaI));
    }

    std::printf("%-40s %6s %9s %9s %9s %9s\n", "mossa", "mosse", "mediana", "90%", "min", "max");
    const auto riga = [](const std::string& nome, const std::vector<double>& v) {
        std::printf("%-40s %6zu %7.1fms %7.1fms %7.1fms %7.1fms\n", nome.c_str(), v.size(),
                    misura::Mediana(v), misura::Quantile(v, 0.9), misura::Quantile(v, 0.0),
                    misura::Quantile(v, 1.0));
    };
    for (const auto& [nome, v] : ritardi)
        riga(nome, v);
    riga("(tutte)", tutti);
    if (senzaSuono)
        std::printf("%d moves: no sound found within %.0f ms\n", senzaSuono, AttesaSuonoMs);
    if (rumorose)
        std::printf("%d moves: sound already playing at the move, left out\n", rumorose);
    const double novanta = misura::Quantile(tutti, 0.9);
    std::printf("goal: the sound of a judged move starts within %.0f ms (90%% of the moves): %s\n",
                ObiettivoMs, !tutti.empty() && senzaSuono == 0 && novanta <= ObiettivoMs ? "met" : "NOT met");
    return 0;
}
