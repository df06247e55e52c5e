// Which window is active after another closes. Runs on the offscreen platform, and again
// under X with and without a window manager (tests/e2e/e2e_attivazione.sh), where the
// activation and the keyboard focus come from the X server.
#include "shell/form_avvio.h"
#include "shell/form_menu.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/form_finta.h"

#include <QLineEdit>

namespace {
// A stand-in window with one control that takes the keyboard.
class FormConCasella final : public FormColorata {
public:
    using FormColorata::FormColorata;
    int attivazioni = 0;
    QPointer<QLineEdit> casella;

protected:
    QSize DimensioniTwips() const override { return {4500, 3000}; }
    void CreaControlli(QWidget* area) override
    {
        casella = new QLineEdit(area);
        casella->move(15, 15);
    }
    void Form_Activate() override { ++attivazioni; }
};

// Long enough for a window manager's own focus change to have arrived.
constexpr int AttesaGestore = 600;

bool Attiva(Form& f)
{
    return f.Caricata() && f.Finestra()->isActiveWindow();
}

struct Tre : Ambiente {
    Tre() : Ambiente(Finestre::Nessuna)
    {
        for (const char* nome : {"A", "B", "C"})
            f.push_back(static_cast<FormConCasella*>(
                &forms.Aggiungi(std::make_unique<FormConCasella>(m, QLatin1String(nome)))));
    }
    std::vector<FormConCasella*> f;
    FormConCasella& operator[](int i) { return *f[static_cast<std::size_t>(i)]; }
    bool Mostra(int i)
    {
        rnd.AccodaIntero(0, 18);
        (*this)[i].Show();
        return QTest::qWaitFor([&] { return Attiva((*this)[i]); });
    }
};
} // namespace

class TestAttivazione : public QObject {
    Q_OBJECT
private slots:
    void chiusuraRestituisceAttivazione();
    void piuRecenteTraLeCaricate();
    void chiusuraDiUnaNonAttiva();
    void ritornoAlMenu();
};

void TestAttivazione::chiusuraRestituisceAttivazione()
{
    Tre t;
    QVERIFY(t.Mostra(0));
    QVERIFY(t.Mostra(1));
    QCOMPARE(t[0].attivazioni, 1);
    QCOMPARE(t[1].attivazioni, 1);
    t[1].Unload();
    QTRY_COMPARE(t[0].attivazioni, 2);
    QTRY_VERIFY(Attiva(t[0]));
    QTRY_COMPARE(QApplication::focusWidget(), t[0].casella.data());
    QTRY_COMPARE(QGuiApplication::focusWindow(), t[0].Finestra()->windowHandle());
    QTest::qWait(AttesaGestore);
    QCOMPARE(t[0].attivazioni, 2);
    QCOMPARE(t.forms.Attiva(), &t[0]);
}

void TestAttivazione::piuRecenteTraLeCaricate()
{
    // A, B, then A again and C: closing C hands back to A; closing A then to B.
    Tre t;
    QVERIFY(t.Mostra(0));
    QVERIFY(t.Mostra(1));
    QVERIFY(t.Mostra(0));
    QVERIFY(t.Mostra(2));
    t[2].Unload();
    QTRY_VERIFY(Attiva(t[0]));
    QTRY_COMPARE(t[0].attivazioni, 3);
    t[0].Unload();
    QTRY_VERIFY(Attiva(t[1]));
    QTRY_COMPARE(t[1].attivazioni, 2);
    QTRY_COMPARE(QApplication::focusWidget(), t[1].casella.data());
    QTest::qWait(AttesaGestore);
    QCOMPARE(t[1].attivazioni, 2);
}

void TestAttivazione::chiusuraDiUnaNonAttiva()
{
    Tre t;
    QVERIFY(t.Mostra(0));
    QVERIFY(t.Mostra(1));
    t[0].Unload();
    QTest::qWait(AttesaGestore);
    QVERIFY(Attiva(t[1]));
    QCOMPARE(t[1].attivazioni, 1);
    QCOMPARE(t[0].attivazioni, 1);
}

void TestAttivazione::ritornoAlMenu()
{
    // The menu is shown first and the exercise window closed after: the menu stays active.
    Ambiente a(Ambiente::Finestre::Nessuna);
    a.forms.Aggiungi(std::make_unique<FormAvvio>(a.m));
    a.forms.Aggiungi(std::make_unique<FormMenu>(a.m));
    for (const QString& nome : NomiFinestre::Esercizi)
        a.forms.Aggiungi(std::make_unique<FormFinta>(a.m, nome));
    auto& esercizio = static_cast<FormFinta&>(a.Finestra(QStringLiteral("FormeqL")));
    Form& menu = a.Finestra(NomiFinestre::Menu);
    a.rnd.AccodaIntero(0, 18);
    a.m.Main();
    QTRY_VERIFY(Attiva(a.Finestra(NomiFinestre::Avvio)));
    a.rnd.AccodaIntero(1, 18);
    a.Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
    QTRY_VERIFY(Attiva(menu));
    a.rnd.AccodaIntero(2, 18);
    a.Clic(NomiFinestre::Menu, QStringLiteral("Command2"));
    QTRY_VERIFY(Attiva(esercizio));
    QCOMPARE(esercizio.attivazioni, 1);

    a.dialoghi.Accoda(Risposta::Si);
    a.rnd.AccodaIntero(3, 18);
    a.m.TornaAlMenu();
    QTRY_VERIFY(Attiva(menu));
    QTest::qWait(AttesaGestore);
    QVERIFY(Attiva(menu));
    QCOMPARE(a.forms.Attiva(), &menu);
    QCOMPARE(esercizio.attivazioni, 1);
    QCOMPARE(esercizio.caricamenti, 1);
    // The menu's "Esci" takes the keyboard again.
    QTRY_COMPARE(QApplication::focusWidget(), a.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command1")));
}

QTEST_MAIN(TestAttivazione)
#include "test_attivazione.moc"
