// Random use of the whole program: a long seeded sequence of clicks, drags, typed texts,
// menu items, window switches and closes, with message boxes answered at random. After every
// event the program must still hold together. A failing run names its seed and event, and
// ORVANTA_MONKEY_SEED=S ORVANTA_MONKEY_EVENTS=N replays it (or runs a long one).
#include "app/finestre.h"
#include "platform/dialogs.h"
#include "platform/drag.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/avvio.h"
#include "shell/form_esercizio.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <random>
#include <set>

namespace {

// Answers every Yes/No box by a coin of the monkey's own generator.
class DialoghiCasuali final : public Dialoghi {
public:
    explicit DialoghiCasuali(std::mt19937_64& g) : g_(g) {}
    Risposta MsgBox(const QString&, Bottoni bottoni, Icona, const QString&) override
    {
        if (bottoni == Bottoni::Ok)
            return Risposta::Ok;
        return std::uniform_int_distribution<int>(0, 1)(g_) ? Risposta::Si : Risposta::No;
    }

private:
    std::mt19937_64& g_;
};

// A form counts as a printing window only by its name prefix, the same prefix Nomi uses to build
// the names formStampa1 to formStampa4.
bool Stampa(const Form& f)
{
    return f.Nome().startsWith(QLatin1String("formStampa"));
}

// One run of the program, driven by a seeded monkey.
class Scimmia {
public:
    // Members are built in declaration order: g_, rnd_ and dialoghi_ first, m_ last, so the
    // references handed to Servizi are already built. The program's own random source gets the
    // seed XORed with a constant. Its stream therefore differs from the monkey's but is still
    // fixed by the seed.
    explicit Scimmia(std::uint64_t seme)
        : g_(seme), rnd_(seme ^ 0x9e3779b97f4a7c15ULL), dialoghi_(g_),
          m_(Servizi{rnd_, dialoghi_, suono_, forms_, QStringLiteral("/opt/orvanta"), stampante_})
    {
        // The windows are registered before Main starts the program. Attendi then flushes what
        // Main posted, so the first Passo already sees the windows it loaded.
        RegistraFinestre(forms_, m_);
        forms_.AlTermine = [this] { ++terminazioni_; };
        m_.Main();
        Attendi();
    }

    // Plays one random event; returns a failure, or an empty text.
    QString Passo()
    {
        // A run that ended starts again, as a user would start the program again.
        if (!forms_.QualcunaCaricata()) {
            // A fresh start counts from zero again. Verifica compares each exercise's labels with
            // these counters.
            m_.ContaEsatti = 0;
            m_.ContaErrati = 0;
            m_.Main();
            Attendi();
        }
        // These are snapshots taken before the event. A change in either counter marks the move as
        // judged, and the list of open printing windows lets Verifica catch one that closed.
        const auto esatti = m_.ContaEsatti;
        const auto errati = m_.ContaErrati;
        const std::vector<QString> stampePrima = StampeCaricate();
        const QString bersaglio = Evento();
        Attendi();
        const bool giudicata = esatti != m_.ContaEsatti || errati != m_.ContaErrati;
        giudicate += giudicata;
        // Names of every window loaded after each event are gathered for the closing log line.
        for (Form* f : Caricate())
            visitate.insert(f->Nome());
        return Verifica(giudicata, stampePrima, bersaglio);
    }

    // Describes the last event played. Branches that find nothing to act on, and the skipped frame
    // close, leave it unchanged, so a failure message may name an earlier event.
    QString ultimo;
    // What the run reached, for its log.
    int giudicate = 0;
    std::set<QString> visitate;

private:
    // Uniform draw in 0..n-1, so n must be at least 1. For example, Dado(6) == 0 is one chance in
    // six.
    int Dado(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

    // Processes events, then destroys objects scheduled with deleteLater, then processes what
    // those deletions posted. Without the middle step, a closed window's widgets would still be
    // around when the checks run.
    static void Attendi()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Looks only through the fixed name list in its fixed order. Picking by index is therefore
    // repeatable for a seed. Names that Trova does not find are skipped.
    std::vector<Form*> Caricate() const
    {
        std::vector<Form*> tutte;
        for (const QString& nome : Nomi())
            if (Form* f = forms_.Trova(nome); f && f->Caricata())
                tutte.push_back(f);
        return tutte;
    }

    // Built once: start, menu and equivalence windows, every exercise window, and the four
    // printing windows.
    static const std::vector<QString>& Nomi()
    {
        static const std::vector<QString> nomi = [] {
            std::vector<QString> n{NomiFinestre::Avvio, NomiFinestre::Menu,
                                   NomiFinestre::SchedaEquivalenze};
            n.insert(n.end(), NomiFinestre::Esercizi.begin(), NomiFinestre::Esercizi.end());
            for (int i = 1; i <= 4; ++i)
                n.push_back(QStringLiteral("formStampa%1").arg(i));
            return n;
        }();
        return nomi;
    }

    std::vector<QString> StampeCaricate() const
    {
        std::vector<QString> s;
        for (Form* f : Caricate())
            if (Stampa(*f))
                s.push_back(f->Nome());
        return s;
    }

    template <class T>
    std::vector<T*> Visibili(QMainWindow* w) const
    {
        std::vector<T*> v;
        for (T* c : w->findChildren<T*>())
            if (c->isVisible() && c->isEnabled())
                v.push_back(c);
        return v;
    }

    // Four equally likely kinds: one digit repeated 1000 to 5999 times, 0 to 11 characters drawn
    // from the 16 symbols, a whole number 0 to 99999, or one of the fixed edge cases.
    QString Testo()
    {
        static const char* const fissi[] = {"",       "0",      "3,5",   "3.500",  "1.000,25",
                                            ",",      ".",      "-7",    "abc",    "1e308",
                                            "  12  ", "0,0001", "99999", "3,,5",   "kg 4"};
        switch (Dado(4)) {
        case 0:
            // For example, Dado(5000) = 0 and Dado(10) = 7 give a run of 1000 sevens.
            return QString(Dado(5000) + 1000, QChar(u'0' + Dado(10)));
        case 1: {
            QString s;
            for (int i = Dado(12); i > 0; --i)
                s += QChar(u"0123456789,.-+ e"[Dado(16)]);
            return s;
        }
        case 2:
            return QString::number(Dado(100000));
        default:
            return QString::fromUtf8(fissi[Dado(std::size(fissi))]);
        }
    }

    // Plays one event on a loaded window; returns the name of the window it was aimed at.
    QString Evento()
    {
        // Returns an empty name when nothing is loaded or the frame close is skipped. Verifica
        // then treats any printing window that closed as a failure.
        const std::vector<Form*> caricate = Caricate();
        if (caricate.empty())
            return {};
        Form* f = forms_.Attiva();
        // Mostly the active window; sometimes one behind it (a click that also activates it).
        if (!f || !f->Caricata() || Dado(6) == 0)
            f = caricate[static_cast<std::size_t>(Dado(static_cast<int>(caricate.size())))];
        QMainWindow* w = f->Finestra();
        const QString nome = f->Nome();
        // Clicks take 3 draws in 10, drags 2, and typing, keys, menus and switching 1 each. The
        // last draw in 10 closes the frame only 1 time in 4, so 1 event in 40 overall.
        switch (Dado(10)) {
        case 0:
        case 1:
        case 2: {
            auto bottoni = Visibili<QAbstractButton>(w);
            if (bottoni.empty())
                break;
            QAbstractButton* b = bottoni[static_cast<std::size_t>(Dado(static_cast<int>(bottoni.size())))];
            ultimo = nome + QStringLiteral(": click ") + b->objectName();
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            break;
        }
        case 3:
        case 4: {
            auto sorgenti = Visibili<BottoneTrascinabile>(w);
            if (sorgenti.empty())
                break;
            BottoneTrascinabile* s = sorgenti[static_cast<std::size_t>(Dado(static_cast<int>(sorgenti.size())))];
            QPoint arrivo;
            auto bersagli = Visibili<EtichettaBersaglio>(w);
            // Three drops in four land on the centre of a target label, mapped into window
            // coordinates. The rest land anywhere up to 20 pixels outside the window; with width
            // 400, x runs from -20 to 419.
            if (!bersagli.empty() && Dado(4) != 0) {
                EtichettaBersaglio* b = bersagli[static_cast<std::size_t>(Dado(static_cast<int>(bersagli.size())))];
                arrivo = b->mapTo(w, b->rect().center());
            } else {
                arrivo = QPoint(Dado(w->width() + 40) - 20, Dado(w->height() + 40) - 20);
            }
            ultimo = nome + QStringLiteral(": drag ") + s->objectName();
            Trascina(w, s, arrivo);
            break;
        }
        case 5: {
            auto caselle = Visibili<QLineEdit>(w);
            if (caselle.empty())
                break;
            QLineEdit* c = caselle[static_cast<std::size_t>(Dado(static_cast<int>(caselle.size())))];
            const QString t = Testo();
            ultimo = nome + QStringLiteral(": type %1 chars into ").arg(t.size()) + c->objectName();
            // Half the time the field is cleared first. Otherwise the text goes in at the cursor,
            // next to what is already there.
            if (Dado(2))
                c->clear();
            // Only the long single-digit runs exceed 100 characters. They go in at once, which
            // keeps thousands of key events out of the run.
            if (t.size() > 100)
                c->insert(t); // as a paste would
            else
                QTest::keyClicks(c, t);
            // Return follows two times in three.
            if (c && Dado(3) != 0)
                QTest::keyClick(c, Qt::Key_Return);
            break;
        }
        case 6: {
            // Keys go to the focused widget when it belongs to the chosen window; otherwise they
            // go to the window itself.
            QWidget* fuoco = QApplication::focusWidget();
            if (!fuoco || fuoco->window() != w)
                fuoco = w;
            static const Qt::Key tasti[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                            Qt::Key_Escape, Qt::Key_Tab, Qt::Key_1};
            const Qt::Key k = tasti[Dado(std::size(tasti))];
            ultimo = nome + QStringLiteral(": key %1 on ").arg(k) + fuoco->objectName();
            QTest::keyClick(fuoco, k);
            break;
        }
        case 7: {
            // Menu-bar entries with a submenu contribute that submenu's items, one level deep.
            // Other entries count themselves. Disabled items and separators are dropped
            // afterwards.
            std::vector<QAction*> voci;
            if (w->menuWidget())
                for (QAction* a : w->menuBar()->actions()) {
                    if (a->menu())
                        for (QAction* b : a->menu()->actions())
                            voci.push_back(b);
                    else
                        voci.push_back(a);
                }
            voci.erase(std::remove_if(voci.begin(), voci.end(),
                                      [](QAction* a) { return !a->isEnabled() || a->isSeparator(); }),
                       voci.end());
            if (voci.empty())
                break;
            QAction* a = voci[static_cast<std::size_t>(Dado(static_cast<int>(voci.size())))];
            ultimo = nome + QStringLiteral(": menu ") + a->text();
            a->trigger();
            break;
        }
        case 8:
            ultimo = nome + QStringLiteral(": switch to it");
            forms_.Mostra(nome);
            break;
        default:
            // The window's frame is closed rarely: mostly it ends the run.
            if (Dado(4) != 0)
                return {};
            ultimo = nome + QStringLiteral(": close by the frame");
            w->close();
            break;
        }
        return nome;
    }

    // Press at the source's centre, then four moves along a straight line in window coordinates,
    // then release at the arrival point. For example, start (10,10) and arrival (90,50) give moves
    // at (30,20), (50,30), (70,40) and (90,50). The guard stops the moves and skips the release if
    // the source is destroyed partway through.
    void Trascina(QMainWindow* w, BottoneTrascinabile* s, QPoint arrivo)
    {
        const QPoint partenza = s->rect().center();
        QTest::mousePress(s, Qt::LeftButton, {}, partenza);
        QPointer<BottoneTrascinabile> guardia(s);
        for (int i = 1; i <= 4 && guardia; ++i) {
            const QPoint qui = s->mapTo(w, partenza) + (arrivo - s->mapTo(w, partenza)) * i / 4;
            QMouseEvent mossa(QEvent::MouseMove, s->mapFrom(w, qui), s->mapToGlobal(s->mapFrom(w, qui)),
                              Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(s, &mossa);
        }
        if (guardia)
            QTest::mouseRelease(s, Qt::LeftButton, {}, s->mapFrom(w, arrivo));
    }

    // Rules checked after each event. Counters are never negative. Each loaded exercise shows both
    // counters. No exercise shows both faces, and after a judged move the active one shows exactly
    // one. At most one exercise is open. Printing windows close only when aimed at or when the run
    // ends.
    QString Verifica(bool giudicata, const std::vector<QString>& stampePrima, const QString& bersaglio)
    {
        for (std::int16_t c : {m_.ContaEsatti, m_.ContaErrati})
            if (c < 0)
                return QStringLiteral("counter below 0: %1").arg(c);
        int esercizi = 0;
        for (Form* f : Caricate()) {
            auto* e = qobject_cast<FormEsercizio*>(f);
            if (!e)
                continue;
            ++esercizi;
            const struct {
                QLabel* etichetta;
                std::int16_t valore;
            } contatori[] = {{e->EtichettaEsatti, m_.ContaEsatti}, {e->EtichettaErrati, m_.ContaErrati}};
            for (const auto& c : contatori)
                if (!c.etichetta || c.etichetta->text().trimmed() != QString::number(c.valore))
                    return QStringLiteral("%1 shows \"%2\" for the counter %3")
                        .arg(f->Nome(), c.etichetta ? c.etichetta->text() : QStringLiteral("(none)"))
                        .arg(c.valore);
            // Visibility is taken relative to the exercise's own window, so the answer does not
            // depend on whether that window is on screen.
            const bool si = e->ComandoIconaSi && e->ComandoIconaSi->isVisibleTo(f->Finestra());
            const bool no = e->ComandoIconaNo && e->ComandoIconaNo->isVisibleTo(f->Finestra());
            if (si && no)
                return f->Nome() + QStringLiteral(" shows both faces");
            // Both faces were already rejected above, so si == no here means neither face is
            // shown.
            if (giudicata && f == forms_.Attiva() && si == no)
                return f->Nome() + QStringLiteral(" shows no face after a judged move");
        }
        if (esercizi > 1)
            return QStringLiteral("%1 exercise windows open at once").arg(esercizi);
        // A printing window closes only by its own hand, or when the run ends.
        if (forms_.QualcunaCaricata())
            for (const QString& s : stampePrima)
                if (s != bersaglio && !forms_.Trova(s)->Caricata())
                    return s + QStringLiteral(" closed by an event aimed at ") + bersaglio;
        return {};
    }

    std::mt19937_64 g_;
    CasualeOrologio rnd_;
    DialoghiCasuali dialoghi_;
    SuonoRegistrato suono_;
    StampanteRegistrata stampante_;
    RegistroForm forms_;
    Modulo1 m_;
    int terminazioni_ = 0;
};

constexpr std::uint64_t EventiPredefiniti = 3000;

// Falls back to the default when the variable is unset, empty or not an unsigned number. A set "0"
// is read as 0.
std::uint64_t DaAmbiente(const char* nome, std::uint64_t predefinito)
{
    bool ok = false;
    const auto v = qEnvironmentVariable(nome).toULongLong(&ok);
    return ok ? v : predefinito;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
public:
    // Qt Test ends a test function after five minutes, which a long run asked for outlasts and
    // which looks like a crash. Each event gets a budget far above what it takes in the
    // sanitizer build on a busy machine; a run that hangs still ends.
    static void initMain()
    {
        // A timeout already set in the environment is kept as it is.
        if (!qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            return;
        // For example, 3000 events at 100 ms each give exactly the 300000 ms minimum, and 10000
        // events give 1000000 ms. The result is capped at the largest int.
        constexpr std::uint64_t PerEventoMs = 100, MinimoMs = 300'000;
        const std::uint64_t ms = std::clamp<std::uint64_t>(
            DaAmbiente("ORVANTA_MONKEY_EVENTS", EventiPredefiniti) * PerEventoMs, MinimoMs,
            std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qulonglong>(ms)));
    }

private slots:
    void initTestCase()
    {
        ImpostaItaliano(*qApp);
        // The offscreen platform cannot raise a window; saying so thousands of times hides
        // what matters.
        static const QtMessageHandler precedente = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& s) {
            if (!s.contains(QLatin1String("does not support raise()")))
                precedente(t, c, s);
        });
    }
    void usoCasuale_data();
    void usoCasuale();
};

void TestMonkey::usoCasuale_data()
{
    QTest::addColumn<quint64>("seme");
    QTest::addColumn<int>("eventi");
    const auto eventi = static_cast<int>(DaAmbiente("ORVANTA_MONKEY_EVENTS", EventiPredefiniti));
    // A given seed gives a single row. Otherwise each of the four fixed seeds plays the same
    // number of events.
    if (qEnvironmentVariableIsSet("ORVANTA_MONKEY_SEED")) {
        const quint64 s = DaAmbiente("ORVANTA_MONKEY_SEED", 1);
        QTest::addRow("seed %llu", static_cast<unsigned long long>(s)) << s << eventi;
        return;
    }
    for (quint64 s : {1ULL, 2ULL, 3ULL, 20261215ULL})
        QTest::addRow("seed %llu", static_cast<unsigned long long>(s)) << s << eventi;
}

void TestMonkey::usoCasuale()
{
    QFETCH(quint64, seme);
    QFETCH(int, eventi);
    // Each row starts a fresh program with its own generator.
    Scimmia scimmia(seme);
    for (int i = 0; i < eventi; ++i) {
        const QString errore = scimmia.Passo();
        if (!errore.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4 — replay with "
                                            "ORVANTA_MONKEY_SEED=%1 ORVANTA_MONKEY_EVENTS=%5")
                                 .arg(seme).arg(i).arg(scimmia.ultimo, errore).arg(i + 1)));
    }
    qInfo("%d judged moves; %zu windows reached", scimmia.giudicate, scimmia.visitate.size());
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
