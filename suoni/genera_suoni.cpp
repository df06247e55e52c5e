// Writes the five feedback sounds as 16-bit PCM mono WAV files into the folder given as the
// only argument. The sounds are synthesised here, so the build needs no audio tool or asset.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int Campionamento = 44100;
// QSoundEffect drops about the last 95 ms of a sound, so each file ends in silence.
constexpr double CodaSilenzio = 0.150;

// One partial of a timbre: frequency as a multiple of the note's, relative level, and how
// many times faster than the fundamental it dies away.
struct Parziale {
    double multiplo;
    double livello;
    double smorzamento;
};

struct Timbro {
    std::span<const Parziale> parziali;
    double attacco;      // seconds of soft rise, so no note starts with a click
    double decadimento;  // exponential decay rate of the fundamental, 1/s (0: sustained)
    double vibrato;      // depth as a fraction of the frequency, at 6 Hz
};

struct Nota {
    double inizio;    // seconds
    double durata;    // seconds; ends with a short fade
    double frequenza; // Hz
    double livello;
};

struct Suono {
    const char* file;
    const Timbro* timbro;
    std::span<const Nota> note;
    double picco; // of full scale, well clear of clipping; the dense buzz needs less to be heard
};

// Bright bell: a few harmonics plus a slightly stretched one, the high ones fading first.
constexpr Parziale ParzialiCampana[] = {
    {1.0, 1.00, 1.0}, {2.0, 0.45, 1.6}, {3.0, 0.20, 2.4}, {4.07, 0.10, 3.5}, {6.0, 0.04, 5.0},
};
// Glockenspiel: fundamental with the bar's inharmonic overtones.
constexpr Parziale ParzialiGlock[] = {
    {1.0, 1.00, 1.0}, {2.76, 0.35, 2.5}, {5.40, 0.12, 4.0},
};
// Marimba-like: warm, short, mostly the fundamental and the fourth harmonic.
constexpr Parziale ParzialiMarimba[] = {
    {1.0, 1.00, 1.0}, {4.0, 0.25, 3.0}, {10.0, 0.05, 6.0},
};
// Buzz: the first harmonics of a sawtooth, levels 1/k, kept low so it sounds dull.
constexpr Parziale ParzialiRonzio[] = {
    {1.0, 1.00, 0.0}, {2.0, 0.50, 0.0}, {3.0, 0.33, 0.0}, {4.0, 0.25, 0.0},
    {5.0, 0.20, 0.0}, {6.0, 0.17, 0.0}, {7.0, 0.14, 0.0},
};

constexpr Timbro Campana{ParzialiCampana, 0.008, 4.5, 0.0};
constexpr Timbro Glock{ParzialiGlock, 0.006, 5.5, 0.0};
constexpr Timbro Marimba{ParzialiMarimba, 0.006, 7.0, 0.0};
constexpr Timbro Ronzio{ParzialiRonzio, 0.015, 0.0, 0.012};

// Equal-tempered pitches used below.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, F6 = 1396.91, A6 = 1760.00;
constexpr double La3 = 220.00, Fa3 = 174.61;

// Rising major arpeggio.
constexpr Nota NoteSi1[] = {
    {0.00, 0.45, C5, 0.8}, {0.08, 0.45, E5, 0.8}, {0.16, 0.45, G5, 0.8}, {0.24, 0.45, C6, 1.0},
};
// Two-note "ding-ding", a fourth up.
constexpr Nota NoteSi2[] = {
    {0.00, 0.30, G5, 0.9}, {0.14, 0.55, C6, 1.0},
};
// Quick sparkle of a high triad on the glockenspiel.
constexpr Nota NoteSi3[] = {
    {0.00, 0.40, A5, 0.7}, {0.06, 0.40, C6, 0.7}, {0.12, 0.40, F6, 0.8}, {0.20, 0.50, A6, 0.9},
};
// Fifth and octave on a marimba, with the third on top to finish.
constexpr Nota NoteSi4[] = {
    {0.00, 0.35, D5, 0.9}, {0.10, 0.35, A5, 0.9}, {0.20, 0.45, D6, 1.0}, {0.26, 0.45, E6, 0.5},
};
// Low two-tone buzz falling a major third.
constexpr Nota NoteNo[] = {
    {0.00, 0.22, La3, 1.0}, {0.24, 0.36, Fa3, 1.0},
};

constexpr Suono Suoni[] = {
    {"si1.wav", &Campana, NoteSi1, 0.70},
    {"si2.wav", &Campana, NoteSi2, 0.70},
    {"si3.wav", &Glock, NoteSi3, 0.70},
    {"si4.wav", &Marimba, NoteSi4, 0.70},
    {"no.wav", &Ronzio, NoteNo, 0.45},
};

constexpr double Sfumatura = 0.025; // fade at the end of every note, seconds

double Inviluppo(const Timbro& timbro, const Nota& nota, double t, double smorzamento)
{
    const double salita = t < timbro.attacco ? t / timbro.attacco : 1.0;
    const double discesa = std::exp(-timbro.decadimento * smorzamento * t);
    const double resto = nota.durata - t;
    const double coda = resto < Sfumatura
        ? 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(resto, 0.0) / Sfumatura)
        : 1.0;
    return salita * discesa * coda;
}

std::vector<double> Sintetizza(const Suono& suono)
{
    double fine = 0.0;
    for (const Nota& nota : suono.note)
        fine = std::max(fine, nota.inizio + nota.durata);
    std::vector<double> campioni(
        static_cast<std::size_t>(std::lround((fine + CodaSilenzio) * Campionamento)), 0.0);

    const Timbro& timbro = *suono.timbro;
    for (const Nota& nota : suono.note) {
        const auto primo = static_cast<std::size_t>(std::lround(nota.inizio * Campionamento));
        const auto quanti = static_cast<std::size_t>(std::lround(nota.durata * Campionamento));
        for (const Parziale& p : timbro.parziali) {
            const double f = nota.frequenza * p.multiplo;
            if (f >= Campionamento / 2.0)
                continue;
            double fase = 0.0;
            for (std::size_t i = 0; i < quanti; ++i) {
                const double t = static_cast<double>(i) / Campionamento;
                const double vib = 1.0 + timbro.vibrato * std::sin(2 * std::numbers::pi * 6.0 * t);
                fase += 2 * std::numbers::pi * f * vib / Campionamento;
                campioni[primo + i] += nota.livello * p.livello
                    * Inviluppo(timbro, nota, t, p.smorzamento) * std::sin(fase);
            }
        }
    }

    double massimo = 0.0;
    for (double c : campioni)
        massimo = std::max(massimo, std::abs(c));
    if (massimo > 0.0)
        for (double& c : campioni)
            c *= suono.picco / massimo;
    return campioni;
}

void Scrivi16(std::FILE* f, std::uint16_t v)
{
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void Scrivi32(std::FILE* f, std::uint32_t v)
{
    Scrivi16(f, static_cast<std::uint16_t>(v));
    Scrivi16(f, static_cast<std::uint16_t>(v >> 16));
}

bool ScriviWav(const std::string& percorso, const std::vector<double>& campioni)
{
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (!f)
        return false;
    const auto dati = static_cast<std::uint32_t>(campioni.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    Scrivi32(f, 36 + dati);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Scrivi32(f, 16);                 // size of the format chunk
    Scrivi16(f, 1);                  // PCM
    Scrivi16(f, 1);                  // mono
    Scrivi32(f, Campionamento);
    Scrivi32(f, Campionamento * 2);  // bytes per second
    Scrivi16(f, 2);                  // bytes per frame
    Scrivi16(f, 16);                 // bits per sample
    std::fwrite("data", 1, 4, f);
    Scrivi32(f, dati);
    for (double c : campioni)
        Scrivi16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const Suono& suono : Suoni) {
        const std::string percorso = std::string(argv[1]) + "/" + suono.file;
        if (!ScriviWav(percorso, Sintetizza(suono))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], percorso.c_str());
            return 1;
        }
    }
    return 0;
}
