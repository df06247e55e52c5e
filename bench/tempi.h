#pragma once

// The clock and the statistics that the benchmarks share.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace misura {

// CLOCK_MONOTONIC in ns.
inline long long Adesso()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

inline double Mediana(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The value that the given fraction of the samples does not exceed (nearest rank).
inline double Quantile(std::vector<double> v, double frazione)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const auto rango = static_cast<std::size_t>(std::ceil(frazione * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rango, 1, v.size()) - 1];
}

// Reads "[-n COUNT] BUILD_DIR" into conta (kept when -n is absent) and cartella; false after
// printing the usage.
inline bool Argomenti(int argc, char** argv, const char* cosa, int& conta, const char*& cartella)
{
    int a = 1;
    if (a + 1 < argc && std::strcmp(argv[a], "-n") == 0) {
        conta = std::max(1, std::atoi(argv[a + 1]));
        a += 2;
    }
    if (a + 1 != argc) {
        std::fprintf(stderr, "usage: %s [-n %s] BUILD_DIR\n", argv[0], cosa);
        return false;
    }
    cartella = argv[a];
    return true;
}

} // namespace misura
