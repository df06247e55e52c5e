#include "platform/entro_tempo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Shared by the caller and the job, which may outlive it.
struct Attesa::Stato {
    std::mutex mutex;
    std::condition_variable consegnato;
    bool preso = false;
    bool esito = false;
    bool tardi = false;
    // The job has returned and what it held is gone.
    bool finito = false;
    // Set by the thread as it starts: when, then who.
    std::atomic<std::chrono::steady_clock::rep> avvio{0};
    std::atomic<pid_t> filo{0};
};

bool Attesa::Tardi() const
{
    const std::lock_guard<std::mutex> chiave(stato_->mutex);
    return stato_->tardi;
}

bool Attesa::Consegna(bool esito)
{
    const std::lock_guard<std::mutex> chiave(stato_->mutex);
    if (stato_->tardi)
        return false;
    if (!stato_->preso) {
        stato_->preso = true;
        stato_->esito = esito;
        stato_->consegnato.notify_all();
    }
    return true;
}

namespace {
// Every job, until its thread is joined.
struct Lavori {
    std::mutex mutex;
    bool chiusi = false;
    struct Lavoro {
        std::thread filo;
        std::shared_ptr<Attesa::Stato> stato;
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

    // Whether a job that was given up still runs. With the mutex held.
    bool AttendeIlMondo()
    {
        InCorso();
        return std::any_of(lavori.begin(), lavori.end(), [](const Lavoro& l) {
            const std::lock_guard<std::mutex> chiave(l.stato->mutex);
            return l.stato->tardi;
        });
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

std::string FileDelFilo(pid_t filo, const char* nome)
{
    return "/proc/self/task/" + std::to_string(filo) + "/" + nome;
}

void Esegui(const std::shared_ptr<Attesa::Stato>& stato, std::function<bool(Attesa&)>& lavoro)
{
    stato->avvio = std::chrono::steady_clock::now().time_since_epoch().count();
    stato->filo = gettid();
    Attesa attesa(stato);
    const bool esito = lavoro(attesa);
    // What it holds goes while it still counts as running.
    lavoro = nullptr;
    attesa.Consegna(esito);
    const std::lock_guard<std::mutex> chiave(stato->mutex);
    stato->finito = true;
    stato->consegnato.notify_all();
}
} // namespace

StatoFilo OsservaFilo(pid_t filo)
{
    StatoFilo visto;
    // "tid (name) S ...": the name may hold blanks and brackets of its own. Only R is running or
    // ready; sleeping on a socket, a lock or a timer, a wait that cannot be interrupted (a file
    // system that does not answer), stopped: all of them wait for something outside the job.
    std::ifstream stat(FileDelFilo(filo, "stat"));
    std::string riga;
    std::getline(stat, riga);
    const std::size_t nome = riga.rfind(')');
    visto.pronto = nome != std::string::npos && nome + 2 < riga.size() && riga[nome + 2] == 'R';
    // Time on a processor, then time waiting in line for one, in nanoseconds.
    std::ifstream tempi(FileDelFilo(filo, "schedstat"));
    long long lavorato = 0, in_coda = 0;
    if (tempi >> lavorato >> in_coda)
        visto.attivo = std::chrono::nanoseconds(lavorato + in_coda);
    return visto;
}

bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(Attesa&)> lavoro,
                 const std::function<StatoFilo(pid_t)>& osserva)
{
    Lavori& registro = Registro();
    auto stato = std::make_shared<Attesa::Stato>();
    {
        const std::lock_guard<std::mutex> chiave(registro.mutex);
        if (registro.chiusi || registro.AttendeIlMondo())
            return false;
        // Kept, not detached, so that the end knows whether it still runs.
        registro.lavori.push_back({std::thread([stato, lavoro = std::move(lavoro)]() mutable { Esegui(stato, lavoro); }),
                                   stato});
    }
    using Orologio = std::chrono::steady_clock;
    std::unique_lock<std::mutex> chiave(stato->mutex);
    // Where the system gives no account of the thread, each look stands for the time since the
    // one before.
    Orologio::duration atteso{};
    while (!stato->preso) {
        const auto prima = Orologio::now();
        if (stato->consegnato.wait_for(chiave, std::min(Passo, limite), [&] { return stato->preso; }))
            break;
        // A job not yet started is ready to run, not waiting.
        const pid_t filo = stato->filo;
        if (filo == 0)
            continue;
        // Looked at without the lock, which the job takes to hand in its result: a job that ends
        // meanwhile is not seen waiting on the caller itself.
        chiave.unlock();
        const StatoFilo visto = osserva(filo);
        const auto ora = Orologio::now();
        chiave.lock();
        if (stato->preso)
            break;
        if (visto.attivo)
            atteso = ora - Orologio::time_point(Orologio::duration(stato->avvio.load())) - *visto.attivo;
        else if (!visto.pronto)
            atteso += ora - prima;
        if (!visto.pronto && atteso >= limite) {
            // Left to end by itself; its thread is joined once it has.
            stato->tardi = true;
            return false;
        }
    }
    const bool esito = stato->esito;
    chiave.unlock();
    // Its thread is joined, unless it goes on after its result.
    LavoroInCorso();
    return esito;
}

bool LavoroInCorso()
{
    Lavori& registro = Registro();
    const std::lock_guard<std::mutex> chiave(registro.mutex);
    return registro.InCorso();
}

bool ChiudiLavori(std::chrono::milliseconds attesa)
{
    Lavori& registro = Registro();
    const std::lock_guard<std::mutex> chiave(registro.mutex);
    registro.chiusi = true;
    // A job whose result was taken may still be finishing (a print being released): it is waited
    // for, but no longer than a press waits for the world.
    const auto fine = std::chrono::steady_clock::now() + attesa;
    for (const Lavori::Lavoro& l : registro.lavori) {
        std::unique_lock<std::mutex> stato(l.stato->mutex);
        if (l.stato->preso && !l.stato->tardi)
            l.stato->consegnato.wait_until(stato, fine, [&] { return l.stato->finito; });
    }
    return !registro.InCorso();
}
