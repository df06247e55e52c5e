#include "exercises/abacus_insertion/disegno_inserimento.h"
#include "platform/linea.h"
#include "printing/disegno_fogli.h"
#include "printing/foglio_abaco.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/disegno_registrato.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>
#include <map>

namespace {

const QString Istruzione = QStringLiteral("Inserisci le cifre al posto esatto nell'abaco");

// The whole program with scripted draws; the sheets are opened as their insertion windows do.
struct Banco : Ambiente {
    explicit Banco(const QString& nome) : finestra(nome) {}
    QString finestra;

    FormFoglioAbaco& F() { return static_cast<FormFoglioAbaco&>(Finestra(finestra)); }
    const DisegnoFoglio& D()
    {
        for (const DisegnoFoglio& d : DisegniFogli)
            if (QLatin1String(d.finestra) == finestra)
                return d;
        qFatal("no sheet %s", qPrintable(finestra));
    }
    // Draws that give every measure "unit 1": the first drawable unit, the first rule.
    void AccodaScheda(double unita = 0.0)
    {
        for (int i = 0; i < D().NumeroMisure(); ++i) {
            rnd.Accoda(unita);
            rnd.Accoda(0.0);
            rnd.Accoda(0.0);
        }
    }
    void Apri()
    {
        AccodaScheda();
        F().Show();
        QVERIFY(QTest::qWaitForWindowExposed(F().Finestra()));
    }
    QStringList Misure()
    {
        QStringList m;
        for (const auto& l : F().EtMisura)
            m << l->text();
        return m;
    }
    QAction* Voce(const char* nome) { return F().Finestra()->menuBar()->findChild<QAction*>(QLatin1String(nome)); }
    QPlainTextEdit* Text2() { return F().Text2; }
};

const QString Fogli[] = {QStringLiteral("formStampa1"), QStringLiteral("formStampa2"),
                         QStringLiteral("formStampa3"), QStringLiteral("formStampa4")};

void RigheFogli()
{
    QTest::addColumn<QString>("foglio");
    for (const QString& f : Fogli)
        QTest::newRow(qPrintable(f)) << f;
}

} // namespace

class TestFoglioAbacoFinestra : public QObject {
    Q_OBJECT
private slots:
    void disegno_data();
    void disegno();
    void colonne_data();
    void colonne();
    void ogniAttivazioneNuoveMisure_data();
    void ogniAttivazioneNuoveMisure();
    void esciRicaricaIstruzione();
    void simboliDelProprioAbaco();
    void apertaDallInserimento_data();
    void apertaDallInserimento();
    void restaDopoIlMenu();
    void stampa_data();
    void stampa();
    void stampaFallita();
};

void TestFoglioAbacoFinestra::disegno_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QStringList>("intestazioni");
    QTest::newRow("formStampa1") << "formStampa1" << "Text2"
                                 << QStringList{"hl", "dal", "l", "dl", "cl", "ml",
                                                "hl", "dal", "l", "dl", "cl", "ml"};
    QTest::newRow("formStampa2") << "formStampa2" << "Text2"
                                 << QStringList{"t", "q", "Mg", "Kg", "hg", "dag", "g", "dg", "cg", "mg"};
    QTest::newRow("formStampa3") << "formStampa3" << "Text2"
                                 << QStringList{"km", "hm", "dam", "m", "dm", "cm", "mm",
                                                "km", "hm", "dam", "m", "dm", "cm", "mm"};
    QTest::newRow("formStampa4") << "formStampa4" << "Text2(0)"
                                 << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"};
}

// The window as it opens: white, untitled, its menu, the instruction with the focus, the headers
// from left to right.
void TestFoglioAbacoFinestra::disegno()
{
    QFETCH(QString, foglio);
    QFETCH(QString, text2);
    QFETCH(QStringList, intestazioni);
    Banco b(foglio);
    b.Apri();
    QCOMPARE(b.F().Area()->size(), QSize(627, 458));
    QCOMPARE(b.F().Area()->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(b.F().Finestra()->windowTitle().isEmpty());
    const QList<QAction*> voci = b.F().Finestra()->menuBar()->actions();
    QCOMPARE(voci.size(), 2);
    QCOMPARE(voci[0]->text(), QStringLiteral("Stampa   "));
    QCOMPARE(voci[1]->text(), QStringLiteral("Esci"));
    QCOMPARE(b.Text2()->objectName(), text2);
    QCOMPARE(b.Text2()->toPlainText(), Istruzione + u'\n');
    QVERIFY(!b.Text2()->isReadOnly());
    QCOMPARE(b.F().Finestra()->focusWidget(), b.Text2());

    std::vector<QLabel*> teste;
    for (const auto& l : b.F().Label1)
        if (l)
            teste.push_back(l);
    std::sort(teste.begin(), teste.end(), [](QLabel* x, QLabel* y) { return x->x() < y->x(); });
    QStringList testi;
    for (QLabel* l : teste)
        testi << l->text();
    QCOMPARE(testi, intestazioni);
    for (const auto& m : b.F().EtMisura)
        QCOMPARE(m->text().isEmpty(), false);
}

void TestFoglioAbacoFinestra::colonne_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<QStringList>("spesse");
    QTest::newRow("formStampa1") << "formStampa1" << QStringList{"l", "l"};
    QTest::newRow("formStampa2") << "formStampa2" << QStringList{"Kg", "g"};
    QTest::newRow("formStampa3") << "formStampa3" << QStringList{"m", "m"};
    QTest::newRow("formStampa4") << "formStampa4"
                                 << QStringList{"kmq", "hmq", "damq", "mq", "dmq", "cmq", "mmq"};
}

// Every header stands inside one column of its grid, the headerless first column of the
// capacity sheet apart; the columns between two thick lines are the base units'.
void TestFoglioAbacoFinestra::colonne()
{
    QFETCH(QString, foglio);
    QFETCH(QStringList, spesse);
    Banco b(foglio);
    b.Apri();
    std::vector<Linea*> verticali;
    for (const auto& l : b.F().Linee)
        if (l->objectName().startsWith(QLatin1String("Line2(")))
            verticali.push_back(l);
    std::sort(verticali.begin(), verticali.end(), [](Linea* x, Linea* y) { return x->x() < y->x(); });
    std::map<int, QString> sopra; // column (its left line) -> header
    for (const auto& h : b.F().Label1) {
        if (!h)
            continue;
        const int centro = h->geometry().center().x();
        int colonna = -1;
        for (std::size_t i = 0; i + 1 < verticali.size(); ++i)
            if (verticali[i]->x() < centro && centro < verticali[i + 1]->x())
                colonna = static_cast<int>(i);
        QVERIFY2(colonna >= 0, qPrintable(h->text()));
        QVERIFY2(!sopra.count(colonna), qPrintable(h->text()));
        sopra[colonna] = h->text();
    }
    QStringList trovate;
    int vuote = 0;
    for (std::size_t i = 0; i + 1 < verticali.size(); ++i) {
        // Between the grids there is no column.
        if (verticali[i + 1]->x() - verticali[i]->x() > 60)
            continue;
        if (!sopra.count(static_cast<int>(i)))
            ++vuote;
        else if (verticali[i]->Spessore() == 3 && verticali[i + 1]->Spessore() == 3)
            trovate << sopra[static_cast<int>(i)];
    }
    QCOMPARE(trovate, spesse);
    QCOMPARE(vuote, foglio == QLatin1String("formStampa1") ? 2 : 0);
}

void TestFoglioAbacoFinestra::ogniAttivazioneNuoveMisure_data()
{
    RigheFogli();
}

// Back from another window, the sheet draws every measure anew; the edited instruction stays.
void TestFoglioAbacoFinestra::ogniAttivazioneNuoveMisure()
{
    QFETCH(QString, foglio);
    Banco b(foglio);
    b.Apri();
    const QStringList prime = b.Misure();
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QCOMPARE(b.rnd.Estratti(), std::size_t(3 * b.D().NumeroMisure()));
    QCOMPARE(prime.size(), b.D().NumeroMisure());
    b.Text2()->setPlainText(QStringLiteral("Scrivi le cifre"));

    b.rnd.Accoda(0.0); // the start screen's colour
    b.Finestra(NomiFinestre::Avvio).Show();
    Ambiente::Attendi();
    QCOMPARE(b.forms.Attiva()->Nome(), NomiFinestre::Avvio);
    b.AccodaScheda(0.9999);
    b.F().Show();
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    const QStringList seconde = b.Misure();
    for (int i = 0; i < prime.size(); ++i)
        QVERIFY2(prime[i] != seconde[i], qPrintable(prime[i]));
    QCOMPARE(b.Text2()->toPlainText(), QStringLiteral("Scrivi le cifre"));
}

// "Esci" closes the sheet alone; opened again, it shows the instruction of its design.
void TestFoglioAbacoFinestra::esciRicaricaIstruzione()
{
    Banco b(QStringLiteral("formStampa3"));
    b.Apri();
    b.Text2()->setPlainText(QStringLiteral("Scrivi le cifre"));
    b.Voce("mnuesci")->trigger();
    Ambiente::Attendi();
    QVERIFY(!b.F().Caricata());
    b.Apri();
    QCOMPARE(b.Text2()->toPlainText(), Istruzione + u'\n');
}

// The units beside the grid are the sheet's own, whatever window last wrote the unit table.
void TestFoglioAbacoFinestra::simboliDelProprioAbaco()
{
    Banco b(QStringLiteral("formStampa3"));
    b.m.Unita = {"kl", "hl", "dal", "l", "dl", "cl", "ml", "", "", "", ""};
    b.Apri();
    for (const QString& m : b.Misure())
        QCOMPARE(m, QStringLiteral("km 1"));
}

void TestFoglioAbacoFinestra::apertaDallInserimento_data()
{
    QTest::addColumn<QString>("inserimento");
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<QString>("prima");
    for (const DisegnoInserimento& d : DisegniInserimento) {
        const char* simbolo = d.tipo == TipoMisura::Capacita ? "hl 1"
                            : d.tipo == TipoMisura::Lunghezza ? "km 1"
                            : d.tipo == TipoMisura::Peso      ? "t 1"
                                                              : "kmq 1  ";
        QTest::newRow(d.finestra) << d.finestra << d.scheda << simbolo;
    }
}

// "Stampa scheda" shows the sheet of the kind; pressed again while the sheet is open behind,
// it raises the sheet, which draws anew.
void TestFoglioAbacoFinestra::apertaDallInserimento()
{
    QFETCH(QString, inserimento);
    QFETCH(QString, foglio);
    QFETCH(QString, prima);
    Banco b(foglio);
    for (int i = 0; i < 6; ++i)
        b.rnd.Accoda(0.0);
    Form& ins = b.Finestra(inserimento);
    ins.Show();
    QVERIFY(QTest::qWaitForWindowExposed(ins.Finestra()));
    auto* stampa = ins.Finestra()->menuBar()->findChild<QAction*>(QStringLiteral("mnustampa"));
    QVERIFY(stampa);

    b.AccodaScheda();
    stampa->trigger();
    QCOMPARE(b.forms.Attiva(), &b.F());
    QCOMPARE(b.Misure().first(), prima);
    QVERIFY(ins.Caricata());

    ins.Show();
    QCOMPARE(b.forms.Attiva(), &ins);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    b.AccodaScheda(0.9999);
    stampa->trigger();
    QCOMPARE(b.forms.Attiva(), &b.F());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QVERIFY(b.Misure().first() != prima);
}

// The return to the menu closes the exercise windows, not the sheet.
void TestFoglioAbacoFinestra::restaDopoIlMenu()
{
    Banco b(QStringLiteral("formStampa2"));
    for (int i = 0; i < 6; ++i)
        b.rnd.Accoda(0.0);
    b.Finestra(QStringLiteral("FormInsP")).Show();
    QVERIFY(QTest::qWaitForWindowExposed(b.Finestra(QStringLiteral("FormInsP")).Finestra()));
    b.Apri();
    b.dialoghi.Accoda(Risposta::Si);
    b.rnd.Accoda(0.0); // the menu's colour
    b.m.TornaAlMenu();
    Ambiente::Attendi();
    QVERIFY(!b.Finestra(QStringLiteral("FormInsP")).Caricata());
    QVERIFY(b.F().Caricata());
    b.AccodaScheda();
    b.F().Show();
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

void TestFoglioAbacoFinestra::stampa_data()
{
    RigheFogli();
}

// "Stampa   " prints the client area as it shows, as text and lines, without the text cursor:
// no draw, no focus taken, no activation, the measures unchanged.
void TestFoglioAbacoFinestra::stampa()
{
    QFETCH(QString, foglio);
    Banco b(foglio);
    b.Apri();
    b.Text2()->setPlainText(QStringLiteral("Nome: Anna"));
    const QStringList misure = b.Misure();
    QWidget* area = b.F().Area();
    // What the sheet draws with no cursor in the instruction, and with one: a box given the
    // focus shows its cursor at once.
    auto immagine = [&](const QPicture& disegno) {
        QImage i(area->size(), QImage::Format_RGB32);
        i.fill(Qt::black);
        QPainter p(&i);
        p.drawPicture(0, 0, disegno);
        return i;
    };
    auto disegnoQt = [&] {
        QPicture d;
        area->render(&d);
        return d;
    };
    b.Text2()->clearFocus();
    const QPicture senzaCursore = disegnoQt();
    b.Text2()->setFocus();
    QVERIFY(immagine(disegnoQt()) != immagine(senzaCursore));

    b.Voce("mnustampa")->trigger();
    QCOMPARE(b.stampante.Lavori().size(), std::size_t(1));
    const QPicture& disegno = b.stampante.Lavori()[0].disegno;
    QVERIFY(b.stampante.Lavori()[0].testo.isEmpty());
    QCOMPARE(disegno.boundingRect(), area->rect());
    QCOMPARE(immagine(disegno), immagine(senzaCursore));
    // Played larger and elsewhere, as on a page: nothing outside the window's client area, not
    // even the instruction box, which is wider than the window.
    {
        const qreal scala = 1.5;
        const QPointF margine(40, 30);
        QImage pagina((QSizeF(area->size()) * scala + QSizeF(2 * margine.x(), 2 * margine.y())).toSize(),
                      QImage::Format_RGB32);
        pagina.fill(Qt::magenta);
        QPainter p(&pagina);
        p.translate(margine);
        p.scale(scala, scala);
        p.drawPicture(0, 0, disegno);
        p.end();
        const QRect dentro = QRectF(margine, QSizeF(area->size()) * scala).toAlignedRect();
        int fuori = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                fuori += !dentro.contains(x, y) && pagina.pixel(x, y) != QColor(Qt::magenta).rgb();
        QCOMPARE(fuori, 0);
    }
    // Not even a cursor of no width, which a printer draws as a hairline.
    QCOMPARE(Contenuto(disegno).forme, Contenuto(senzaCursore).forme);

    // Text stays text: every measure, header and the instruction; no bitmap at all.
    const ContenutoDisegno c = Contenuto(disegno);
    QCOMPARE(c.bitmap, 0);
    QStringList attesi = misure;
    for (const auto& h : b.F().Label1)
        if (h)
            attesi << h->text();
    attesi << QStringLiteral("Nome: Anna");
    for (const QString& t : attesi)
        QVERIFY2(c.testi.contains(t.trimmed()) || c.testi.contains(t), qPrintable(t + " not drawn as text: " + c.testi.join(u'|')));

    QCOMPARE(b.Misure(), misure);
    QCOMPARE(b.rnd.Estratti(), std::size_t(3 * b.D().NumeroMisure()));
    QCOMPARE(b.F().Finestra()->focusWidget(), b.Text2());
    QVERIFY(b.Text2()->hasFocus());
    QVERIFY(!b.Text2()->isReadOnly());
    QVERIFY(b.Text2()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(b.forms.Attiva(), &b.F());
    QVERIFY(b.dialoghi.Richieste().empty());
}

// With no printer nothing goes out and nothing is said; the sheet stays as it was.
void TestFoglioAbacoFinestra::stampaFallita()
{
    Banco b(QStringLiteral("formStampa1"));
    b.Apri();
    const QStringList misure = b.Misure();
    b.stampante.guasta = true;
    b.Voce("mnustampa")->trigger();
    QVERIFY(b.stampante.Lavori().empty());
    QVERIFY(b.dialoghi.Richieste().empty());
    QCOMPARE(b.Misure(), misure);
    QVERIFY(b.F().Caricata());
    QCOMPARE(b.forms.Attiva(), &b.F());
    b.stampante.guasta = false;
    b.Voce("mnustampa")->trigger();
    QCOMPARE(b.stampante.Lavori().size(), std::size_t(1));
}

QTEST_MAIN(TestFoglioAbacoFinestra)
#include "test_abacus_sheet_window.moc"
