#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

// Jobs for work that can hang in the outside world (a print server that never answers), each on
// a thread of its own. They all wait on the same world, the print server.

// The caller's wait, as the job sees it.
class Attesa {
public:
    struct Stato;
    explicit Attesa(std::shared_ptr<Stato> stato) : stato_(std::move(stato)) {}

    // Whether the caller has given up: a step the job must no longer take once nobody waits.
    bool Tardi() const;
    // Hands the job's result to the caller while it still waits, and says whether it did: from
    // then on the caller cannot give up, and the job may go on with steps that must follow only a
    // result that was taken. False, and nothing handed, once the caller has given up.
    bool Consegna(bool esito);

private:
    std::shared_ptr<Stato> stato_;
};

// What a look at the job's thread tells.
struct StatoFilo {
    // Running or ready to run: its time does not count, however slowly a busy machine lets it go.
    bool pronto = true;
    // Its time running or ready to run since it started, where the system tells it.
    std::optional<std::chrono::nanoseconds> attivo;
};
// The system's account of a thread of this process.
StatoFilo OsservaFilo(pid_t filo);

// Runs a job and waits for it until it has waited for the world, limite in all: while it works,
// however slowly a busy machine lets it, the time does not count. Its result, or false once that
// time is up. A late job is left to end by itself; it learns so through Tardi(). While a job
// that was given up still runs (the world has not answered it yet), a new job is not started and
// the result is false at once, so a burst of calls waits once. Nor once the jobs are closed.
bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(Attesa&)> lavoro,
                 const std::function<StatoFilo(pid_t)>& osserva = OsservaFilo);

// Whether a job still runs, given up or going on after its result; the threads of those that
// have ended are gone.
bool LavoroInCorso();

// For the program's end, before anything is taken down: from now on no job starts, and a job that
// goes on after its result is waited for, attesa at most. True when every job has ended, its
// thread gone. False when a job still runs: as it may go on at any moment, using the toolkit, the
// process must then end without any teardown.
bool ChiudiLavori(std::chrono::milliseconds attesa = std::chrono::seconds(15));
