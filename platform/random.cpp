/*
 * Scales a uniform draw in [0, 1) to whole numbers, and puts both a clock-seeded generator and a
 * scripted queue for tests behind the same Rnd.
 */
#include "platform/random.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int Casuale::Intero(int n)
{
    // Rounds down, so a draw of 0.999 with n = 6 gives 5 and n itself is never reached.
    return static_cast<int>(std::floor(Rnd() * n));
}

namespace {
std::uint64_t SemeDallOrologio()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

CasualeOrologio::CasualeOrologio() : motore_(SemeDallOrologio()) {}

CasualeOrologio::CasualeOrologio(std::uint64_t seme) : motore_(seme) {}

void CasualeOrologio::Randomize()
{
    motore_.seed(SemeDallOrologio());
}

double CasualeOrologio::Rnd()
{
    // 53 random bits give every double in [0, 1) on an even grid; never 1.
    return static_cast<double>(motore_() >> 11) * 0x1.0p-53;
}

CasualeScriptato::CasualeScriptato(std::initializer_list<double> valori) : coda_(valori) {}

double CasualeScriptato::Rnd()
{
    if (coda_.empty()) {
        // Names the draw that found the script empty, counting from 1, before aborting.
        std::fprintf(stderr, "CasualeScriptato: draw %zu asked, but the script is exhausted\n",
                     estratti_ + 1);
        std::abort();
    }
    const double r = coda_.front();
    coda_.pop_front();
    ++estratti_;
    return r;
}

void CasualeScriptato::Accoda(double r)
{
    coda_.push_back(r);
}

void CasualeScriptato::AccodaIntero(int k, int n)
{
    // With k = 2 and n = 6, Per gives 2.5 / 6, which Intero turns back into 2.
    coda_.push_back(Per(k, n));
}
