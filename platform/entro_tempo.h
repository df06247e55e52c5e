#pragma once

#include <atomic>
#include <chrono>
#include <functional>

// A job run on a thread of its own and waited for at most limite, for work that can hang in
// the outside world (a print server that never answers). Its result, or false once the time is
// up. A late job is left to end by itself; it is told so through the flag it is given, which it
// reads before any step it must no longer take once nobody waits for it.
bool EseguiEntro(std::chrono::milliseconds limite, std::function<bool(const std::atomic<bool>& tardi)> lavoro);
