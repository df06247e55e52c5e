// Responsiveness of the real windows: the time from a judged move to the end of the window's
// repaint, as medians over many moves, against repainting one bare label in the same run
// (and one label of the same window).
//
//   misura_risposta [-n ITEMS] BUILD_DIR        (under an X server)
//
// A move is the real event (a key, a mouse release ending a drag, a click) sent to the real
// window; the clock stops when the window's next repaint, started by the move, has been
// painted and handed to the window system. Each family is one entry of Famiglie below.

#include "bench/tempi.h"
#include "exercises/abacus_insertion/form_inserimento.h"
#include "exercises/abacus_ordering/form_ordinamento.h"
#include "exercises/equivalences/form_equivalenze.h"
#include "exercises/symbol_matching/form_simboli.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/dialogs.h"
#include "platform/drag.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "bench/programma.h"
#include "shell/avvio.h"
#include "shell/modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(nome) ((void)(nome))
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using misura::Adesso;
using misura::Mediana;

constexpr double ObiettivoRapporto = 3.0;
constexpr double FotogrammaMs = 1000.0 / 60.0;
constexpr long long AttesaMassimaNs = 2'000'000'000;

// Stamps the end of the next repaint of one top-level window: the repaint is run from the
// filter, so the stamp falls after it.
class FineRidisegno final : public QObject {
public:
    void Attendi(QWidget* finestra)
    {
        finestra_ = finestra;
        fine_ = 0;
    }
    long long Fine() const { return fine_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::UpdateRequest || o != finestra_ || dentro_ || fine_ != 0)
            return false;
        dentro_ = true;
        QCoreApplication::sendEvent(o, e);
        dentro_ = false;
        fine_ = Adesso();
        return true;
    }

private:
    QWidget* finestra_ = nullptr;
    long long fine_ = 0;
    bool dentro_ = false;
};

void Quieta()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The samples of every kind of move, in ms, and the way to take one.
class Banco {
public:
    Banco(FineRidisegno& fine, std::string famiglia) : fine_(fine), famiglia_(std::move(famiglia)) {}

    void Misura(const std::string& mossa, QWidget* finestra, const std::function<void()>& azione)
    {
        Quieta();
        fine_.Attendi(finestra);
        // Under callgrind (bench/istruzioni.sh) each move is counted on its own; elsewhere
        // these do nothing.
        CALLGRIND_ZERO_STATS;
        const long long inizio = Adesso();
        azione();
        while (fine_.Fine() == 0 && Adesso() - inizio < AttesaMassimaNs)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const std::string conto = famiglia_ + " | " + mossa;
        CALLGRIND_DUMP_STATS_AT(conto.c_str());
        if (fine_.Fine() == 0) {
            ++senzaRidisegno_[mossa];
            return;
        }
        if (std::find(ordine_.begin(), ordine_.end(), mossa) == ordine_.end())
            ordine_.push_back(mossa);
        campioni_[mossa].push_back(static_cast<double>(fine_.Fine() - inizio) / 1e6);
    }

    const std::vector<std::string>& Ordine() const { return ordine_; }
    std::vector<double>& Campioni(const std::string& mossa) { return campioni_[mossa]; }
    const std::map<std::string, int>& SenzaRidisegno() const { return senzaRidisegno_; }

private:
    FineRidisegno& fine_;
    std::string famiglia_;
    std::vector<std::string> ordine_;
    std::map<std::string, std::vector<double>> campioni_;
    std::map<std::string, int> senzaRidisegno_;
};

QPoint InFinestra(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
QPoint Centro(QWidget* w) { return InFinestra(w, w->rect().center()); }

void Clic(Banco& b, const std::string& mossa, QWidget* bottone)
{
    b.Misura(mossa, bottone->window(), [bottone] {
        QTest::mouseClick(bottone, Qt::LeftButton, {}, bottone->rect().center());
    });
}

// A drag of the button onto the target by the mouse; only the release, the drop, is timed.
void Trascina(Banco& b, const std::string& mossa, QWidget* bottone, QWidget* bersaglio)
{
    QWindow* w = bottone->window()->windowHandle();
    const QPoint da = Centro(bottone);
    const QPoint a = Centro(bersaglio);
    QTest::mousePress(w, Qt::LeftButton, {}, da);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(w, da + (a - da) * i / 5);
    b.Misura(mossa, bottone->window(), [w, a] { QTest::mouseRelease(w, Qt::LeftButton, {}, a); });
}

// An answer typed the Italian way, read as the number given.
QString Risposta(double valore)
{
    return QString::number(valore, 'f', 3).replace(u'.', u',');
}

// One item of each family: a wrong move, the right ones, and "avanti" (the wait mode).
void GiroEquivalenze(Banco& b, Form& form, const Modulo1&)
{
    auto& f = static_cast<FormEquivalenze&>(form);
    CasellaTesto* casella = f.Text1;
    casella->setText(QStringLiteral("abc"));
    b.Misura("Invio, risposta sbagliata", f.Finestra(), [casella] { QTest::keyClick(casella, Qt::Key_Return); });
    casella->setText(Risposta(f.Risultato));
    b.Misura("Invio, risposta giusta", f.Finestra(), [casella] { QTest::keyClick(casella, Qt::Key_Return); });
    Clic(b, "avanti", f.BottoneAvanti);
}

void GiroInserimento(Banco& b, Form& form, const Modulo1& m)
{
    auto& f = static_cast<FormInserimento&>(form);
    for (int i = 0; i < f.NumeroCifre; ++i) {
        BottoneTrascinabile* cifra = f.ComandoNumero[static_cast<std::size_t>(i)];
        const QString colonna = FormInserimento::Tag(cifra);
        QWidget* giusta = nullptr;
        QWidget* sbagliata = nullptr;
        for (std::size_t k = 0; k < f.EtNumero.size(); ++k)
            (m.Unita[k] == colonna ? giusta : sbagliata) = f.EtNumero[k];
        Trascina(b, "trascinamento sulla colonna sbagliata", cifra, sbagliata);
        Trascina(b, i + 1 < f.NumeroCifre ? "trascinamento giusto" : "trascinamento giusto, ultima cifra",
                 cifra, giusta);
    }
    Clic(b, "avanti", f.BottoneAvanti);
}

// Each tile onto a header of another symbol, then onto its own.
void GiroOrdinamento(Banco& b, Form& form, const Modulo1& m)
{
    auto& f = static_cast<FormOrdinamento&>(form);
    std::vector<BottoneTrascinabile*> tessere;
    for (const auto& t : f.ComandoNumero)
        if (t)
            tessere.push_back(t);
    for (std::size_t n = 0; n < tessere.size(); ++n) {
        BottoneTrascinabile* tessera = tessere[n];
        QWidget* giusta = nullptr;
        QWidget* sbagliata = nullptr;
        for (std::size_t k = 0; k < f.EtNumero.size(); ++k)
            if (f.EtNumero[k])
                (m.Unita[k] == tessera->text() ? giusta : sbagliata) = f.EtNumero[k];
        Trascina(b, "trascinamento sull'intestazione sbagliata", tessera, sbagliata);
        Trascina(b, n + 1 < tessere.size() ? "trascinamento giusto" : "trascinamento giusto, ultima tessera",
                 tessera, giusta);
    }
    Clic(b, "avanti", f.BottoneAvanti);
}

void GiroSimboli(Banco& b, Form& form, const Modulo1&)
{
    auto& f = static_cast<FormSimboli&>(form);
    const auto giusto = static_cast<std::size_t>(f.Domanda);
    Clic(b, "simbolo sbagliato", f.ComandoNumero[(giusto + 1) % f.ComandoNumero.size()]);
    Clic(b, "simbolo giusto", f.ComandoNumero[giusto]);
    Clic(b, "avanti", f.BottoneAvanti);
}

struct Famiglia {
    const char* nome;
    const char* finestra;
    void (*giro)(Banco&, Form&, const Modulo1&);
};

// A family that lands adds its window and one item's moves here.
const Famiglia Famiglie[] = {
    {"equivalenze", "FormeqL", GiroEquivalenze},
    {"inserimento nell'abaco", "FormInsL", GiroInserimento},
    {"ordinamento nell'abaco", "FormOrdl", GiroOrdinamento},
    {"simboli", "FormSimL", GiroSimboli},
};

} // namespace

int main(int argc, char** argv)
{
    int giri = 200;
    const char* cartella = nullptr;
    if (!misura::Argomenti(argc, argv, "ITEMS", giri, cartella))
        return 2;
    const QString build = QString::fromLocal8Bit(cartella);

    QApplication app(argc, argv);
    ImpostaItaliano(app);
    ProgrammaBench programma(build);
    RegistroForm& forms = programma.forms;
    Modulo1& modulo = programma.modulo;

    FineRidisegno fine;
    app.installEventFilter(&fine);

    // The yardstick: one bare label in a window of its own, its text changed.
    QLabel etichetta(QStringLiteral(" 0"));
    etichetta.setFont(Carattere(QStringLiteral("Arial"), 18));
    etichetta.resize(120, 60);
    etichetta.show();
    if (!QTest::qWaitForWindowExposed(&etichetta)) {
        std::fprintf(stderr, "the label's window was not exposed\n");
        return 1;
    }
    const std::string etichettaSola = "(una etichetta sola)";
    const std::string etichettaFinestra = "(una etichetta della finestra)";

    std::printf("%-24s %-40s %6s %9s %9s %8s %8s\n", "famiglia", "mossa", "mosse", "mediana",
                "90%", "x etich.", "x in fin.");
    bool tutteEntro = true;
    for (const Famiglia& fam : Famiglie) {
        Banco mosse(fine, fam.nome);
        Banco metri(fine, fam.nome);
        forms.Mostra(QString::fromLatin1(fam.finestra));
        Form* form = forms.Trova(QString::fromLatin1(fam.finestra));
        if (!form || !form->Caricata() || !QTest::qWaitForWindowExposed(form->Finestra())) {
            std::fprintf(stderr, "%s: window %s not shown\n", fam.nome, fam.finestra);
            return 1;
        }
        form->Finestra()->activateWindow();
        QLabel* contatore = static_cast<FormEsercizio*>(form)->EtichettaErrati;
        Quieta();
        for (int g = 0; g < giri; ++g) {
            fam.giro(mosse, *form, modulo);
            // The yardsticks in turns with the moves, so all see the same machine: the bare
            // label, and one label of the exercise window (its text put back after).
            const QString testo = QStringLiteral(" %1").arg(g % 2 ? 1 : 2);
            metri.Misura(etichettaSola, &etichetta, [&] { etichetta.setText(testo); });
            const QString prima = contatore->text();
            metri.Misura(etichettaFinestra, form->Finestra(), [&] { contatore->setText(testo); });
            contatore->setText(prima);
        }
        form->Unload();
        Quieta();

        const double sola = Mediana(metri.Campioni(etichettaSola));
        const double inFinestra = Mediana(metri.Campioni(etichettaFinestra));
        for (const std::string& mossa : mosse.Ordine()) {
            std::vector<double>& c = mosse.Campioni(mossa);
            const double mediana = Mediana(c);
            std::sort(c.begin(), c.end());
            const double novanta = c[c.size() * 9 / 10];
            const double rapporto = mediana / sola;
            const bool entro = rapporto <= ObiettivoRapporto && mediana <= FotogrammaMs;
            tutteEntro = tutteEntro && entro;
            std::printf("%-24s %-40s %6zu %7.3fms %7.3fms %8.2f %8.2f%s\n", fam.nome, mossa.c_str(),
                        c.size(), mediana, novanta, rapporto, mediana / inFinestra,
                        entro ? "" : "  over the goal");
        }
        for (const std::string& metro : {etichettaSola, etichettaFinestra})
            std::printf("%-24s %-40s %6zu %7.3fms\n", fam.nome, metro.c_str(),
                        metri.Campioni(metro).size(), Mediana(metri.Campioni(metro)));
        for (const auto& [mossa, volte] : mosse.SenzaRidisegno())
            std::printf("%-24s %-40s %6d moves left the window unpainted\n", fam.nome,
                        mossa.c_str(), volte);
    }
    std::printf("x etich.: against the bare label; x in fin.: against one label of the same window\n");
    std::printf("goal: a judged move at most %.0f x a bare label repaint and at most %.1f ms (one "
                "frame at 60 Hz): %s\n",
                ObiettivoRapporto, FotogrammaMs, tutteEntro ? "met" : "NOT met");
    return 0;
}
