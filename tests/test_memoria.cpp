// Loading a window and closing it again, many times over, leaves nothing behind: after a
// warm-up, the live objects stay exactly as they were and the bytes in use do not grow.
#include "app/finestre.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/cornici.h"
#include "shell/form_menu.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/parte.h"

#include <QAction>
#include <QMainWindow>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes handed out and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <atomic>
#include <cerrno>
#include <malloc.h>

// Every allocation of the process passes through here, the toolkit's included, and is
// counted by its usable size. The allocator's own figures (mallinfo2) move with its
// per-thread caches and cannot show a few bytes kept per cycle.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> byteInUso{0};

long long Misura(void* p) { return p ? static_cast<long long>(malloc_usable_size(p)) : 0; }

void* Preso(void* p)
{
    byteInUso += Misura(p);
    return p;
}
} // namespace

extern "C" {
void* malloc(size_t n) { return Preso(__libc_malloc(n)); }
void* calloc(size_t n, size_t m) { return Preso(__libc_calloc(n, m)); }
void* memalign(size_t a, size_t n) { return Preso(__libc_memalign(a, n)); }
void* aligned_alloc(size_t a, size_t n) { return Preso(__libc_memalign(a, n)); }
void* valloc(size_t n) { return Preso(__libc_memalign(4096, n)); }
void free(void* p)
{
    byteInUso -= Misura(p);
    __libc_free(p);
}
void* realloc(void* p, size_t n)
{
    const long long prima = Misura(p);
    void* q = __libc_realloc(p, n);
    if (q || n == 0)
        byteInUso -= prima;
    return Preso(q);
}
int posix_memalign(void** p, size_t a, size_t n)
{
    void* q = __libc_memalign(a, n);
    if (!q)
        return ENOMEM;
    *p = Preso(q);
    return 0;
}
}
#endif

// Qt calls these for every object made and destroyed, for tools that follow objects.
extern quintptr Q_DECL_IMPORT qtHookData[];

namespace {
constexpr int IndiceAggiunto = 3;
constexpr int IndiceRimosso = 4;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build runs some ten times slower; half the cycles still show a kept byte
// a cycle a hundred times over.
constexpr int CicliRiscaldamento = 25;
constexpr int CicliMisurati = 50;
#else
constexpr int CicliRiscaldamento = 50;
constexpr int CicliMisurati = 100;
#endif
// The bytes in use at the end of a cycle wander by a few hundred bytes (the toolkit's
// caches, connection lists and timers), without drifting: each end of the run is measured
// as the least over this many cycles, and may differ by less than a kept allocation a cycle
// would add over the measured cycles.
constexpr int CicliFondo = 10;
constexpr long long Tolleranza = 2048;

std::mutex guardia;
std::set<QObject*>* vivi = nullptr;

void Aggiunto(QObject* o)
{
    std::lock_guard<std::mutex> g(guardia);
    vivi->insert(o);
}
void Rimosso(QObject* o)
{
    std::lock_guard<std::mutex> g(guardia);
    vivi->erase(o);
}

long long ByteInUso()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return byteInUso.load();
#endif
}

// The live objects by class, name and parents, to say which ones a cycle left behind.
std::map<QString, int> Oggetti()
{
    std::lock_guard<std::mutex> g(guardia);
    std::map<QString, int> per;
    for (QObject* o : *vivi) {
        QString d = QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
        for (QObject* p = o->parent(); p; p = p->parent())
            d += QStringLiteral(" < ") + QString::fromLatin1(p->metaObject()->className()) + u' ' + p->objectName();
        ++per[d];
    }
    return per;
}

QString Differenze(const std::map<QString, int>& prima, const std::map<QString, int>& dopo)
{
    std::map<QString, int> d;
    for (const auto& [k, n] : dopo)
        d[k] += n;
    for (const auto& [k, n] : prima)
        d[k] -= n;
    QString s;
    for (const auto& [k, n] : d)
        if (n)
            s += QStringLiteral("\n  %1 %2").arg(n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n), k);
    return s;
}

// The same draws in every cycle: each cycle asks the same of the program.
class CasualeRipetuto final : public Casuale {
public:
    double Rnd() override { return std::uniform_real_distribution<double>(0, 1)(motore_); }
    void Ricomincia() { motore_.seed(Seme); }

private:
    static constexpr std::uint64_t Seme = 20250101;
    std::mt19937_64 motore_{Seme};
};

// Yes to every box, and no record of them: a record would grow with the cycles.
class DialoghiSi final : public Dialoghi {
public:
    Risposta MsgBox(const QString&, Bottoni bottoni, Icona, const QString&) override
    {
        return bottoni == Bottoni::Ok ? Risposta::Ok : Risposta::Si;
    }
};

class SuonoMuto final : public Suono {
public:
    void Riproduci(const QString&) override {}
};
} // namespace

class TestMemoria : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cicliDiApertura_data();
    void cicliDiApertura();
};

void TestMemoria::initTestCase()
{
    // The offscreen platform cannot raise a window; saying so at every cycle hides what matters.
    static const QtMessageHandler precedente = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& s) {
        if (!s.contains(QLatin1String("does not support raise()")))
            precedente(t, c, s);
    });
    // Pictures are converted on the shared pool's threads: one thread that never ends, so
    // that no thread comes or goes between the measures.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    vivi = new std::set<QObject*>;
    qtHookData[IndiceAggiunto] = reinterpret_cast<quintptr>(&Aggiunto);
    qtHookData[IndiceRimosso] = reinterpret_cast<quintptr>(&Rimosso);
}

void TestMemoria::cicliDiApertura_data()
{
    QTest::addColumn<QString>("esercizio");
    QTest::addColumn<QString>("stampa"); // empty: the exercise window itself, from the menu
    std::vector<std::pair<QString, QString>> righe;
    for (const QString& e : NomiFinestre::Esercizi)
        righe.emplace_back(e, QString());
    righe.emplace_back(QStringLiteral("FormeqL"), NomiFinestre::SchedaEquivalenze);
    righe.emplace_back(QStringLiteral("FormInsC"), QStringLiteral("formStampa1"));
    righe.emplace_back(QStringLiteral("FormInsP"), QStringLiteral("formStampa2"));
    righe.emplace_back(QStringLiteral("FormInsL"), QStringLiteral("formStampa3"));
    righe.emplace_back(QStringLiteral("FormInsS"), QStringLiteral("formStampa4"));
    ParteDeiDati parte;
    for (const auto& [esercizio, stampa] : righe)
        if (parte.Prendi())
            QTest::newRow(qPrintable(stampa.isEmpty() ? esercizio : stampa)) << esercizio << stampa;
}

void TestMemoria::cicliDiApertura()
{
    QFETCH(QString, esercizio);
    QFETCH(QString, stampa);
    Ambiente a(Ambiente::Finestre::Nessuna);
    CasualeRipetuto rnd;
    DialoghiSi dialoghi;
    SuonoMuto suono;
    Modulo1 m(Servizi{rnd, dialoghi, suono, a.forms, Ambiente::CartellaEseguibile, a.stampante});
    RegistraFinestre(a.forms, m);
    m.Main();
    a.Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
    Ambiente::Attendi();

    const auto voce = std::find_if(FormMenu::Esercizi.begin(), FormMenu::Esercizi.end(),
                                   [&](const FormMenu::VoceEsercizio& v) { return esercizio == QLatin1String(v.apre); });
    QVERIFY(voce != FormMenu::Esercizi.end());
    const QString bottone = QStringLiteral("Command%1").arg(voce->numero);
    auto apriEsercizio = [&] {
        a.Clic(NomiFinestre::Menu, bottone);
        Ambiente::Attendi();
        return a.Finestra(esercizio).Caricata();
    };
    // One load and close, each window painted as a person would see it.
    auto ciclo = [&] {
        rnd.Ricomincia();
        if (stampa.isEmpty()) {
            if (!apriEsercizio())
                return false;
            a.Finestra(esercizio).Finestra()->grab();
            a.Controllo<QAction>(esercizio, QLatin1String(CorniceDi(esercizio).nomeEsci))->trigger();
            Ambiente::Attendi();
            if (a.Finestra(esercizio).Caricata() || !a.Finestra(NomiFinestre::Menu).Caricata())
                return false;
            a.Finestra(NomiFinestre::Menu).Finestra()->grab();
            return true;
        }
        a.Controllo<QAction>(esercizio, QStringLiteral("mnustampa"))->trigger();
        Ambiente::Attendi();
        if (!a.Finestra(stampa).Caricata())
            return false;
        a.Finestra(stampa).Finestra()->grab();
        if (stampa == NomiFinestre::SchedaEquivalenze)
            a.Clic(stampa, QStringLiteral("BottoneEsci"));
        else
            a.Controllo<QAction>(stampa, QStringLiteral("mnuesci"))->trigger();
        Ambiente::Attendi();
        if (a.Finestra(stampa).Caricata())
            return false;
        a.Finestra(esercizio).Finestra()->grab();
        return true;
    };
    // The least bytes in use at the end of a few cycles, and the objects after the last.
    struct Conteggio {
        long long byte = std::numeric_limits<long long>::max();
        std::map<QString, int> oggetti;
        long long byteOggetti = 0; // what the list above takes, still in use at the next measure
    };
    auto fondo = [&](Conteggio& c) {
        for (int i = 0; i < CicliFondo; ++i) {
            if (!ciclo())
                return false;
            c.byte = std::min(c.byte, ByteInUso());
        }
        const long long senza = ByteInUso();
        c.oggetti = Oggetti();
        c.byteOggetti = ByteInUso() - senza;
        return true;
    };

    if (!stampa.isEmpty())
        QVERIFY(apriEsercizio());
    for (int i = 0; i < CicliRiscaldamento; ++i)
        QVERIFY2(ciclo(), "the window did not open and close");
    Conteggio prima;
    QVERIFY(fondo(prima));
    for (int i = 0; i < CicliMisurati; ++i)
        QVERIFY2(ciclo(), "the window did not open and close");
    Conteggio dopo;
    QVERIFY(fondo(dopo));

    QVERIFY2(dopo.oggetti == prima.oggetti,
             qPrintable(QStringLiteral("objects left behind:") + Differenze(prima.oggetti, dopo.oggetti)));
    const long long crescita = dopo.byte - prima.byte - prima.byteOggetti;
    QVERIFY2(crescita < Tolleranza,
             qPrintable(QStringLiteral("%1 bytes more in use after %2 cycles (%3 -> %4)")
                            .arg(crescita).arg(CicliMisurati).arg(prima.byte).arg(dopo.byte)));
    if (qEnvironmentVariableIsSet("ORVANTA_MEMORIA_CIFRE"))
        qInfo("%lld -> %lld bytes in use over %d cycles, %+lld", prima.byte, dopo.byte - prima.byteOggetti,
              CicliMisurati, crescita);
}

QTEST_MAIN(TestMemoria)
#include "test_memoria.moc"
