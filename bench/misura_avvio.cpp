// Times two programs from exec to their first paint and takes their peak memory, in turns,
// then prints the medians and the ratios of the first to the second against the goals.
//
//   misura_avvio [-n RUNS] PROGRAM YARDSTICK
//
// Each program is started with MISURA_AVVIO_FD naming a pipe; the child writes the
// CLOCK_MONOTONIC time taken just before execv, and the program writes its own at its first
// paint (see primo_disegno.h) and ends. The peak memory is the child's maximum resident
// set, from wait4.

#include "bench/tempi.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using misura::Adesso;
using misura::Mediana;

constexpr double ObiettivoTempo = 1.15;
constexpr double ObiettivoMemoria = 1.25;
constexpr int AttesaMassimaMs = 30000;
constexpr int FdMisura = 97;

struct Misura {
    double ms;
    double mb;
};

// Reads what the child and the program write, until the program has reported or gone.
std::string LeggiRapporto(int fd, long long scadenza)
{
    std::string letto;
    for (;;) {
        if (std::count(letto.begin(), letto.end(), '\n') >= 2)
            return letto;
        const long long resta = (scadenza - Adesso()) / 1000000;
        if (resta <= 0)
            return letto;
        pollfd p{fd, POLLIN, 0};
        const int pronti = poll(&p, 1, static_cast<int>(resta));
        if (pronti < 0 && errno == EINTR)
            continue;
        if (pronti <= 0)
            return letto;
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return letto;
        letto.append(buf, static_cast<std::size_t>(n));
    }
}

std::optional<Misura> MisuraUnaVolta(const std::string& programma)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    const pid_t figlio = fork();
    if (figlio < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    if (figlio == 0) {
        dup2(tubo[1], FdMisura);
        char* const argv[] = {const_cast<char*>(programma.c_str()), nullptr};
        char riga[32];
        const int n = std::snprintf(riga, sizeof riga, "%lld\n", Adesso());
        if (write(FdMisura, riga, static_cast<std::size_t>(n)) == n)
            execv(programma.c_str(), argv);
        std::perror(programma.c_str());
        _exit(127);
    }
    close(tubo[1]);
    const std::string rapporto = LeggiRapporto(tubo[0], Adesso() + AttesaMassimaMs * 1000000LL);
    close(tubo[0]);

    long long inizio = 0, primoDisegno = 0;
    const bool completo =
        std::sscanf(rapporto.c_str(), "%lld\n%lld", &inizio, &primoDisegno) == 2;
    if (!completo)
        kill(figlio, SIGKILL);

    int stato = 0;
    rusage uso{};
    while (wait4(figlio, &stato, 0, &uso) < 0 && errno == EINTR) {
    }
    if (!completo || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        std::fprintf(stderr, "%s: no first paint reported (status %d)\n", programma.c_str(), stato);
        return std::nullopt;
    }
    return Misura{(primoDisegno - inizio) / 1e6, uso.ru_maxrss / 1024.0};
}

std::string Nome(const std::string& percorso)
{
    const auto barra = percorso.rfind('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

} // namespace

int main(int argc, char** argv)
{
    int volte = 15;
    int a = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        volte = std::atoi(argv[2]);
        a = 3;
    }
    if (argc - a != 2 || volte < 1) {
        std::fprintf(stderr, "usage: %s [-n RUNS] PROGRAM YARDSTICK\n", argv[0]);
        return 2;
    }
    const std::string programmi[2] = {argv[a], argv[a + 1]};
    setenv("MISURA_AVVIO_FD", std::to_string(FdMisura).c_str(), 1);

    // One unmeasured run each fills the caches; then the two take turns.
    std::vector<double> ms[2], mb[2];
    for (int giro = -1; giro < volte; ++giro)
        for (int i = 0; i < 2; ++i) {
            const auto m = MisuraUnaVolta(programmi[i]);
            if (!m)
                return 1;
            if (giro >= 0) {
                ms[i].push_back(m->ms);
                mb[i].push_back(m->mb);
            }
        }

    std::printf("exec to first paint and peak memory, medians of %d runs each:\n", volte);
    double tempo[2], memoria[2];
    for (int i = 0; i < 2; ++i) {
        tempo[i] = Mediana(ms[i]);
        memoria[i] = Mediana(mb[i]);
        std::printf("  %-24s %7.1f ms  %6.1f MB\n", Nome(programmi[i]).c_str(), tempo[i],
                    memoria[i]);
    }
    const double rapportoTempo = tempo[0] / tempo[1];
    const double rapportoMemoria = memoria[0] / memoria[1];
    std::printf("time ratio    %.3f (goal <= %.2f): %s\n", rapportoTempo, ObiettivoTempo,
                rapportoTempo <= ObiettivoTempo ? "met" : "NOT met");
    std::printf("memory ratio  %.3f (goal <= %.2f): %s\n", rapportoMemoria, ObiettivoMemoria,
                rapportoMemoria <= ObiettivoMemoria ? "met" : "NOT met");
    return 0;
}
