#pragma once

#include <QPicture>
#include <QString>
#include <vector>

// The system printer. Each call is one whole job; a job that cannot be printed (no printer,
// a printer error) prints nothing and says so only through its result.
class Stampante {
public:
    virtual ~Stampante() = default;
    // A text whose CR LF pairs start new lines, in the font given, onto as many pages as it
    // takes; a line wider than the paper goes on below (DisponiTesto).
    virtual bool StampaTesto(const QString& testo, const QString& carattere, double punti) = 0;
    // A drawing, its text kept as text and its lines as lines, scaled to fit the page and
    // centred on it. Its bounding rectangle is the part that is printed.
    virtual bool StampaDisegno(const QPicture& disegno) = 0;
};

// The system's default printer, through Qt's printing support. A job waits for the print server
// about 15 seconds at most, in all; past that it prints nothing, as with no printer.
class StampanteSistema final : public Stampante {
public:
    bool StampaTesto(const QString& testo, const QString& carattere, double punti) override;
    bool StampaDisegno(const QPicture& disegno) override;
};

// For tests: records every job, in order, and prints nothing; can be told to fail.
class StampanteRegistrata final : public Stampante {
public:
    struct Lavoro {
        QString testo;
        QString carattere;
        double punti = 0;
        QPicture disegno;
    };

    bool StampaTesto(const QString& testo, const QString& carattere, double punti) override
    {
        if (guasta)
            return false;
        lavori_.push_back({testo, carattere, punti, QPicture()});
        return true;
    }
    bool StampaDisegno(const QPicture& disegno) override
    {
        if (guasta)
            return false;
        lavori_.push_back({{}, {}, 0, disegno});
        return true;
    }
    const std::vector<Lavoro>& Lavori() const { return lavori_; }
    void Azzera() { lavori_.clear(); }

    // While true every job fails, as with no printer.
    bool guasta = false;

private:
    std::vector<Lavoro> lavori_;
};
