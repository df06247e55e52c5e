#pragma once

#include <atomic>
#include <chrono>
#include <functional>

// A job run on a thread of its own, for work that can hang in the outside world (a print server
// that never answers), waited for until it has slept, waiting for the world, limite in all:
// while it works, however slowly a busy machine lets it, the time does not count. Its result,
// or false once that time is up. A late job is left to end by itself; it is told so through the
// flag it is given, which it reads before any step it must no longer take once nobody waits
// for it.
bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(const std::atomic<bool>& tardi)> lavoro);
