#include "platform/entro_tempo.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Every job, until its thread is joined.
struct Lavori {
    std::mutex mutex;
    bool chiusi = false;
    struct Lavoro {
        std::thread filo;
        std::shared_ptr<Stato> stato;
    };
    std::vector<Lavoro> lavori;

    // Joins the jobs that have ended; whether one still runs. With the mutex held.
    bool InCorso()
    {
        std::erase_if(lavori, [](Lavoro& l) {
            {
                const std::lock_guard<std::mutex> chiave(l.stato->mutex);
                if (!l.stato->finito)
                    return false;
            }
            l.filo.join();
            return true;
        });
        return !lavori.empty();
    }
};

// Never destroyed: a late thread still running at the very end must find nothing taken down.
Lavori& Registro()
{
    static Lavori* registro = new Lavori;
    return *registro;
}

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
    Lavori& registro = Registro();
    auto stato = std::make_shared<Stato>();
    {
        const std::lock_guard<std::mutex> chiave(registro.mutex);
        if (registro.chiusi || registro.InCorso())
            return false;
        // Kept, not detached, so that the end knows whether it still runs.
        registro.lavori.push_back({std::thread([stato, lavoro = std::move(lavoro)]() mutable {
                                       stato->filo = gettid();
                                       const bool esito = lavoro(stato->tardi);
                                       // What it holds goes while it still counts as running.
                                       lavoro = nullptr;
                                       const std::lock_guard<std::mutex> fine(stato->mutex);
                                       stato->finito = true;
                                       stato->esito = esito;
                                       stato->fatto.notify_all();
                                   }),
                                   stato});
    }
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
            // Left to end by itself; its thread is joined once it has.
            stato->tardi = true;
            return false;
        }
    }
    const bool esito = stato->esito;
    chiave.unlock();
    // Its thread is joined.
    LavoroInCorso();
    return esito;
}

bool LavoroInCorso()
{
    Lavori& registro = Registro();
    const std::lock_guard<std::mutex> chiave(registro.mutex);
    return registro.InCorso();
}

bool ChiudiLavori()
{
    Lavori& registro = Registro();
    const std::lock_guard<std::mutex> chiave(registro.mutex);
    registro.chiusi = true;
    return !registro.InCorso();
}
