#pragma once

#include <atomic>
#include <chrono>
#include <functional>

// Jobs for work that can hang in the outside world (a print server that never answers), each on
// a thread of its own. They all wait on the same world, the print server.

// Runs a job and waits for it until it has slept, waiting for the world, limite in all: while it
// works, however slowly a busy machine lets it, the time does not count. Its result, or false
// once that time is up. A late job is left to end by itself; it is told so through the flag it
// is given, which it reads before any step it must no longer take once nobody waits for it.
// While another job still runs (one given up: the world has not answered it yet), a new job is
// not started and the result is false at once, so a burst of calls waits once. Nor once the jobs
// are closed.
bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(const std::atomic<bool>& tardi)> lavoro);

// Whether a job still runs; the threads of those that have ended are gone.
bool LavoroInCorso();

// For the program's end, before anything is taken down: from now on no job starts. True when
// every job has ended, its thread gone. False when a job given up still runs: as it may go on at
// any moment, using the toolkit, the process must then end without any teardown.
bool ChiudiLavori();
