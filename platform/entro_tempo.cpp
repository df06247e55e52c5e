#include "platform/entro_tempo.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
// Shared by the caller and the job, which may outlive it.
struct Stato {
    std::mutex mutex;
    std::condition_variable fatto;
    bool finito = false;
    bool esito = false;
    std::atomic<bool> tardi{false};
};
} // namespace

bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(const std::atomic<bool>&)> lavoro)
{
    auto stato = std::make_shared<Stato>();
    // Detached: a thread still waiting in the outside world must hold up neither the caller nor
    // the end of the program.
    std::thread([stato, lavoro = std::move(lavoro)] {
        const bool esito = lavoro(stato->tardi);
        const std::lock_guard<std::mutex> chiave(stato->mutex);
        stato->finito = true;
        stato->esito = esito;
        stato->fatto.notify_all();
    }).detach();
    std::unique_lock<std::mutex> chiave(stato->mutex);
    if (!stato->fatto.wait_for(chiave, limite, [&] { return stato->finito; })) {
        stato->tardi = true;
        return false;
    }
    return stato->esito;
}
