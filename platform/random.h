#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

// The one pseudo-random generator of the run. Every draw of the program goes through
// the Casuale handed to the windows and the logic, so that tests can script the draws.
class Casuale {
public:
    virtual ~Casuale() = default;
    // Seeds the generator from the clock; start-up does it once for the whole run.
    virtual void Randomize() {}
    // One draw r with 0 <= r < 1.
    virtual double Rnd() = 0;

    // Int(Rnd * n): a whole number from 0 to n - 1, for one draw.
    int Intero(int n);
};

// Seeded once from the clock, at start-up.
class CasualeOrologio final : public Casuale {
public:
    CasualeOrologio();
    explicit CasualeOrologio(std::uint64_t seme);
    void Randomize() override;
    double Rnd() override;

private:
    std::mt19937_64 motore_;
};

// A scripted sequence of draws for tests. Running out of draws is a test fault and aborts.
class CasualeScriptato final : public Casuale {
public:
    CasualeScriptato() = default;
    CasualeScriptato(std::initializer_list<double> valori);
    double Rnd() override;

    void Accoda(double r);
    // Queues the draw r for which Int(r * n) = k.
    void AccodaIntero(int k, int n);
    std::size_t Estratti() const { return estratti_; }
    std::size_t Rimasti() const { return coda_.size(); }
    // The r in the middle of the interval that Int(r * n) maps to k.
    static double Per(int k, int n) { return (k + 0.5) / n; }

private:
    std::deque<double> coda_;
    std::size_t estratti_ = 0;
};
