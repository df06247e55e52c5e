#include "platform/entro_tempo.h"

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
// Shared by the caller and the job, which may outlive it.
struct Stato {
    std::mutex mutex;
    std::condition_variable fatto;
    bool finito = false;
    bool esito = false;
    std::atomic<bool> tardi{false};
    std::atomic<pid_t> filo{0};
};

// How often the caller looks at what the job is doing.
constexpr std::chrono::milliseconds Passo(50);

// Whether a thread of this process sleeps (on a socket, a timer, a lock): neither running nor
// ready to run. Where the system does not say, it counts as sleeping, so the wait still ends.
bool Dorme(pid_t filo)
{
    std::ifstream stato("/proc/self/task/" + std::to_string(filo) + "/stat");
    std::string riga;
    if (!std::getline(stato, riga))
        return true;
    // "tid (name) S ...": the name may hold blanks and brackets of its own.
    const std::size_t nome = riga.rfind(')');
    return nome == std::string::npos || nome + 2 >= riga.size() || riga[nome + 2] == 'S';
}
} // namespace

bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(const std::atomic<bool>&)> lavoro)
{
    auto stato = std::make_shared<Stato>();
    // Detached: a thread still waiting in the outside world must hold up neither the caller nor
    // the end of the program.
    std::thread([stato, lavoro = std::move(lavoro)] {
        stato->filo = gettid();
        const bool esito = lavoro(stato->tardi);
        const std::lock_guard<std::mutex> chiave(stato->mutex);
        stato->finito = true;
        stato->esito = esito;
        stato->fatto.notify_all();
    }).detach();
    std::unique_lock<std::mutex> chiave(stato->mutex);
    std::chrono::steady_clock::duration dormito{};
    while (!stato->finito) {
        const auto prima = std::chrono::steady_clock::now();
        if (stato->fatto.wait_for(chiave, std::min(Passo, limite), [&] { return stato->finito; }))
            break;
        // A job not yet started is ready to run, not sleeping.
        const pid_t filo = stato->filo;
        if (filo != 0 && Dorme(filo))
            dormito += std::chrono::steady_clock::now() - prima;
        if (dormito >= limite) {
            stato->tardi = true;
            return false;
        }
    }
    return stato->esito;
}
