/*
 * Tests the start screen, the menu, the exit and back-to-menu questions, the sound choice, the
 * colour table, the counter limit and the handling of queued input. Each test builds an Ambiente
 * that supplies scripted random draws, queued dialog answers, recorded sound requests and a window
 * registry. Programma fills that registry with the real start and menu windows plus fake windows,
 * FormFinta, that count how often they are loaded and activated. Colours are scripted as values in
 * 0..17 and must be queued before the call that draws them, so the order of AccodaIntero calls
 * follows the program's own draws.
 */
#include "platform/design.h"
#include "shell/colori.h"
#include "shell/form_avvio.h"
#include "shell/form_menu.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/form_finta.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

namespace {
// A click or a key queued for a control, as the window system delivers it later.
void AccodaClic(QWidget* controllo)
{
    // The centre is taken in the control's own coordinates and mapped to the screen, so both
    // positions of the mouse event describe the same point.
    const QPointF punto = QRectF(controllo->rect()).center();
    const QPointF globale = controllo->mapToGlobal(punto);
    // Posting, unlike sending, only queues the event, so several clicks can wait before the first
    // is handled. The press carries LeftButton in its button state and the release carries
    // NoButton, as no button is held after a release.
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(controllo, new QMouseEvent(tipo, punto, globale, Qt::LeftButton,
                                                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                               Qt::NoModifier));
}

// Press and release are posted as a pair, so the key is handled only when the event loop next
// runs.
void AccodaTasto(QWidget* controllo, Qt::Key tasto)
{
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(controllo, new QKeyEvent(tipo, tasto, Qt::NoModifier));
}

// The argument is 1-based: ColoreTabella(1) reads TabellaColori[0], so a scripted draw of k is
// checked against ColoreTabella(k + 1).
QColor ColoreTabella(int voce)
{
    return Colore(TabellaColori[static_cast<std::size_t>(voce - 1)]);
}

// The window colour is read from the palette of the form's area, which is where the drawn
// background colour is checked.
QColor Sfondo(Form& f)
{
    return f.Area()->palette().color(QPalette::Window);
}

// The start screen and the menu with a stand-in for every exercise window and the worksheet.
struct Programma : Ambiente {
    // No windows come from the base environment; the start screen, the menu, one fake window per
    // exercise name and the worksheet window are registered here.
    Programma() : Ambiente(Finestre::Nessuna)
    {
        forms.Aggiungi(std::make_unique<FormAvvio>(m));
        forms.Aggiungi(std::make_unique<FormMenu>(m));
        for (const QString& nome : NomiFinestre::Esercizi)
            forms.Aggiungi(std::make_unique<FormFinta>(m, nome));
        forms.Aggiungi(std::make_unique<FormFinta>(m, NomiFinestre::SchedaEquivalenze));
    }
    // The cast holds only for names registered as FormFinta, which are the exercise names and the
    // worksheet.
    FormFinta& Finta(const QString& nome) { return static_cast<FormFinta&>(Finestra(nome)); }

    // Start-up and "Avvio", with the two colours drawn on the way.
    void FinoAlMenu(int coloreAvvio = 1, int coloreMenu = 2)
    {
        // The start screen's colour is drawn inside Main, so it is queued first; a colour of c is
        // scripted as c - 1 out of 18, for example colour 2 as 1.
        rnd.AccodaIntero(coloreAvvio - 1, 18);
        m.Main();
        // The menu's colour is drawn when Command1 is clicked, so it has to be queued before that
        // click.
        rnd.AccodaIntero(coloreMenu - 1, 18);
        Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
        // Lets queued events run, so the start screen has finished closing before the test goes
        // on.
        Attendi();
    }
};
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void mainMostraAvvioInUnColore();
    void avvioMostraIlMenuPoiChiude();
    void opzioneSegueIlModo_data();
    void opzioneSegueIlModo();
    void opzioneScelta_data();
    void opzioneScelta();
    void esciNoLasciaIlMenu();
    void esciSiTermina();
    void bottoniEsercizio_data();
    void bottoniEsercizio();
    void bottoneSenzaFinestra();
    void tornaAlMenuNo();
    void tornaAlMenuSi();
    void suonoGiusto_data();
    void suonoGiusto();
    void suonoSbagliato();
    void contatoreFermoA32767();
    void boxNonAttivanoLaFinestra();
    void chiusuraDalBordo();
    void coloriDellaTabella();
    void toolkitInItaliano();
    void invioPremeIlBottone();
    void clicInCodaPerIlMenuChiuso();
    void tastoInCodaPerIlMenuChiuso();
};

void TestShell::mainMostraAvvioInUnColore()
{
    Programma p;
    // The flag is cleared first so that the check after Main shows that Main itself sets it.
    p.m.AttendiBottone = false;
    // A draw of 16 must show as entry 17 of the table, the last of the 18.
    p.rnd.AccodaIntero(16, 18);
    p.m.Main();
    QVERIFY(p.m.AttendiBottone);
    QCOMPARE(p.rnd.Estratti(), std::size_t(1));
    Form& avvio = p.Finestra(NomiFinestre::Avvio);
    QVERIFY(avvio.Caricata());
    QVERIFY(avvio.Finestra()->isVisible());
    QCOMPARE(Sfondo(avvio), ColoreTabella(17));
    QCOMPARE(avvio.Area()->size(), QSize(652, 541));
    QVERIFY(avvio.Finestra()->windowTitle().isEmpty());
    // The menu is loaded only when Avvio is pressed, not by Main.
    QVERIFY(!p.Finestra(NomiFinestre::Menu).Caricata());
    QCOMPARE(p.m.ContaEsatti, 0);
    QCOMPARE(p.m.ContaErrati, 0);
    auto* bottone = p.Controllo<QWidget>(NomiFinestre::Avvio, QStringLiteral("Command1"));
    QCOMPARE(avvio.Finestra()->focusWidget(), bottone);
}

void TestShell::avvioMostraIlMenuPoiChiude()
{
    Programma p;
    p.rnd.AccodaIntero(0, 18);
    p.m.Main();

    // The menu comes first: when it shows, the start screen is still there.
    bool avvioAncoraAperto = false;
    // The filter sees every object's events and returns false, so the Show event still reaches the
    // menu after it has been noted.
    struct Spia : QObject {
        std::function<void()> f;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == NomiFinestre::Menu)
                f();
            return false;
        }
    } spia;
    // Records whether the start screen was still loaded at the moment the menu showed.
    spia.f = [&] { avvioAncoraAperto = p.Finestra(NomiFinestre::Avvio).Caricata(); };
    qApp->installEventFilter(&spia);
    p.rnd.AccodaIntero(5, 18);
    p.Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
    qApp->removeEventFilter(&spia);
    // With the filter removed, the pending events are let run so that the start screen can close.
    Ambiente::Attendi();

    QVERIFY(avvioAncoraAperto);
    QVERIFY(!p.Finestra(NomiFinestre::Avvio).Caricata());
    Form& menu = p.Finestra(NomiFinestre::Menu);
    QVERIFY(menu.Caricata());
    QCOMPARE(Sfondo(menu), ColoreTabella(6));
    // Exactly two draws were made: one for the start screen and one for the menu.
    QCOMPARE(p.rnd.Estratti(), std::size_t(2));
    QCOMPARE(menu.Finestra()->focusWidget(),
             p.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command1")));
    // The option buttons take the window's colour; the command buttons keep theirs.
    for (const char* nome : {"Option1(0)", "Option1(1)"}) {
        auto* o = p.Controllo<QWidget>(NomiFinestre::Menu, QLatin1String(nome));
        QVERIFY(o->autoFillBackground());
        QCOMPARE(o->palette().color(o->backgroundRole()), ColoreTabella(6));
    }
    // Command2 is one of the command buttons, which do not fill their background with the window
    // colour.
    QVERIFY(!p.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command2"))->autoFillBackground());
}

void TestShell::opzioneSegueIlModo_data()
{
    QTest::addColumn<bool>("attende");
    QTest::newRow("attende") << true;
    QTest::newRow("prosegue") << false;
}

void TestShell::opzioneSegueIlModo()
{
    QFETCH(bool, attende);
    Programma p;
    p.FinoAlMenu();
    // Command2 opens FormeqL and closes the menu, so TornaAlMenu below has a window to come back
    // from.
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command2"));
    p.m.AttendiBottone = attende;
    // Back to the menu: it loads anew and shows the mode without changing it.
    p.dialoghi.Accoda(Risposta::Si);
    p.rnd.AccodaIntero(3, 18);
    p.m.TornaAlMenu();
    // Loading the menu again does not reset the mode; the radio buttons only reflect it.
    QCOMPARE(p.m.AttendiBottone, attende);
    auto* automatico = p.Controllo<QRadioButton>(NomiFinestre::Menu, QStringLiteral("Option1(0)"));
    auto* attesa = p.Controllo<QRadioButton>(NomiFinestre::Menu, QStringLiteral("Option1(1)"));
    QCOMPARE(attesa->isChecked(), attende);
    QCOMPARE(automatico->isChecked(), !attende);
}

void TestShell::opzioneScelta_data()
{
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<bool>("attende");
    QTest::newRow("prosegue") << QStringLiteral("Option1(0)") << false;
    QTest::newRow("attende") << QStringLiteral("Option1(1)") << true;
}

void TestShell::opzioneScelta()
{
    QFETCH(QString, opzione);
    QFETCH(bool, attende);
    Programma p;
    p.FinoAlMenu();
    // The flag starts at the opposite value, so the comparison proves that the click set it.
    p.m.AttendiBottone = !attende;
    p.Clic(NomiFinestre::Menu, opzione);
    QCOMPARE(p.m.AttendiBottone, attende);
    QVERIFY(p.Controllo<QRadioButton>(NomiFinestre::Menu, opzione)->isChecked());
}

void TestShell::esciNoLasciaIlMenu()
{
    Programma p;
    // The menu colour 9 is scripted as a draw of 8 and is read back as ColoreTabella(9) below.
    p.FinoAlMenu(1, 9);
    p.dialoghi.Accoda(Risposta::No);
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command1"));
    QCOMPARE(p.dialoghi.Richieste().size(), std::size_t(1));
    const auto& box = p.dialoghi.Richieste().front();
    QCOMPARE(box.testo, QStringLiteral("Vuoi uscire dal programma?"));
    QCOMPARE(box.titolo, QStringLiteral("Orvanta"));
    QCOMPARE(box.icona, Icona::Domanda);
    QCOMPARE(box.bottoni, Bottoni::SiNo);
    QVERIFY(!p.terminato);
    Form& menu = p.Finestra(NomiFinestre::Menu);
    QVERIFY(menu.Caricata());
    QCOMPARE(Sfondo(menu), ColoreTabella(9));
    // Main set the waiting mode, so the second option is the checked one.
    QVERIFY(p.Controllo<QRadioButton>(NomiFinestre::Menu, QStringLiteral("Option1(1)"))->isChecked());
    // Answering No draws no new colour, so nothing queued is left.
    QCOMPARE(p.rnd.Rimasti(), std::size_t(0));
}

void TestShell::esciSiTermina()
{
    Programma p;
    p.FinoAlMenu();
    p.dialoghi.Accoda(Risposta::Si);
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command1"));
    QVERIFY(p.terminato);
    // After a Yes the program is marked as ended and no window is loaded.
    QVERIFY(!p.forms.QualcunaCaricata());
}

void TestShell::bottoniEsercizio_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("finestra");
    // Each menu button from Command2 to Command17 opens the window paired with it here.
    const std::pair<int, const char*> tabella[] = {
        {2, "FormeqL"},   {3, "Formeqp"},   {4, "FormeqS"},   {5, "FormeqC"},
        {6, "FormInsC"},  {7, "FormInsP"},  {8, "FormInsL"},  {9, "FormInsS"},
        {10, "FormOrdc"}, {11, "FormOrdl"}, {12, "FormOrdp"}, {13, "FormOrds"},
        {14, "FormSimC"}, {15, "FormSimL"}, {16, "FormSimP"}, {17, "FormSimS"},
    };
    for (const auto& [numero, finestra] : tabella) {
        const QString bottone = QStringLiteral("Command%1").arg(numero);
        QTest::newRow(qPrintable(bottone)) << bottone << QString::fromLatin1(finestra);
    }
}

void TestShell::bottoniEsercizio()
{
    QFETCH(QString, bottone);
    QFETCH(QString, finestra);
    Programma p;
    p.FinoAlMenu();
    p.Clic(NomiFinestre::Menu, bottone);
    Ambiente::Attendi();
    FormFinta& esercizio = p.Finta(finestra);
    QVERIFY(esercizio.Caricata());
    QCOMPARE(esercizio.caricamenti, 1);
    QCOMPARE(esercizio.attivazioni, 1);
    QVERIFY(!p.Finestra(NomiFinestre::Menu).Caricata());
    // Only the chosen window was loaded; every other exercise window has a count of 0.
    for (const QString& altra : NomiFinestre::Esercizi)
        if (altra != finestra)
            QCOMPARE(p.Finta(altra).caricamenti, 0);
}

void TestShell::bottoneSenzaFinestra()
{
    // A menu whose exercise windows are not part of this build.
    Ambiente a(Ambiente::Finestre::Nessuna);
    // Only the start screen and the menu are registered, so the window behind Command11 cannot be
    // found.
    a.forms.Aggiungi(std::make_unique<FormAvvio>(a.m));
    a.forms.Aggiungi(std::make_unique<FormMenu>(a.m));
    a.rnd.AccodaIntero(0, 18);
    a.rnd.AccodaIntero(0, 18);
    a.m.Main();
    a.Clic(NomiFinestre::Avvio, QStringLiteral("Command1"));
    a.Clic(NomiFinestre::Menu, QStringLiteral("Command11"));
    QVERIFY(a.Finestra(NomiFinestre::Menu).Caricata());
    // Clicking a button with no window makes no colour draw, and the menu stays loaded.
    QCOMPARE(a.rnd.Estratti(), std::size_t(2));
}

void TestShell::tornaAlMenuNo()
{
    Programma p;
    p.FinoAlMenu();
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command2"));
    p.m.ContaEsatti = 5;
    p.m.ContaErrati = 3;
    p.dialoghi.Accoda(Risposta::No);
    p.m.TornaAlMenu();
    // The last recorded request is the back-to-menu question.
    const auto& box = p.dialoghi.Richieste().back();
    QCOMPARE(box.testo, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(box.titolo, QStringLiteral("Orvanta"));
    QCOMPARE(box.icona, Icona::Domanda);
    QCOMPARE(box.bottoni, Bottoni::SiNo);
    // After No the exercise stays open, the menu is not loaded again and the counters are kept.
    QVERIFY(p.Finta(QStringLiteral("FormeqL")).Caricata());
    QVERIFY(!p.Finestra(NomiFinestre::Menu).Caricata());
    QCOMPARE(p.m.ContaEsatti, 5);
    QCOMPARE(p.m.ContaErrati, 3);
}

void TestShell::tornaAlMenuSi()
{
    Programma p;
    p.FinoAlMenu();
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command8"));
    // The worksheet is shown, so it is loaded when the menu comes back.
    p.Finta(NomiFinestre::SchedaEquivalenze).Show();
    p.m.ContaEsatti = 5;
    p.m.ContaErrati = 3;
    p.dialoghi.Accoda(Risposta::Si);
    p.rnd.AccodaIntero(0, 18);
    p.m.TornaAlMenu();
    Ambiente::Attendi();
    QVERIFY(p.Finestra(NomiFinestre::Menu).Caricata());
    QVERIFY(!p.Finta(QStringLiteral("FormInsL")).Caricata());
    // Going back to the menu closes the exercise but leaves the worksheet window loaded.
    QVERIFY(p.Finta(NomiFinestre::SchedaEquivalenze).Caricata());
    // A Yes resets both counters to 0.
    QCOMPARE(p.m.ContaEsatti, 0);
    QCOMPARE(p.m.ContaErrati, 0);
    // The windows never opened were not loaded on the way.
    for (const QString& nome : NomiFinestre::Esercizi)
        if (nome != QLatin1String("FormInsL"))
            QCOMPARE(p.Finta(nome).caricamenti, 0);
    QCOMPARE(p.rnd.Rimasti(), std::size_t(0));
}

void TestShell::suonoGiusto_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("file");
    // The value drawn in 0..1 picks one of four files by quarter: 0.2499 still gives si1 and 0.25
    // already gives si2, up to si4 for 0.75 and above.
    QTest::newRow("0") << 0.0 << QStringLiteral("si1.wav");
    QTest::newRow("0.2499") << 0.2499 << QStringLiteral("si1.wav");
    QTest::newRow("0.25") << 0.25 << QStringLiteral("si2.wav");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("si3.wav");
    QTest::newRow("0.75") << 0.75 << QStringLiteral("si4.wav");
    QTest::newRow("0.9999") << 0.9999 << QStringLiteral("si4.wav");
}

void TestShell::suonoGiusto()
{
    QFETCH(double, r);
    QFETCH(QString, file);
    Ambiente a(Ambiente::Finestre::Nessuna);
    a.rnd.Accoda(r);
    a.m.Suoni().SuonoGiusto();
    QCOMPARE(a.rnd.Estratti(), std::size_t(1));
    QCOMPARE(a.suono.Richiesti().size(), std::size_t(1));
    QCOMPARE(a.suono.Richiesti().front(), Ambiente::CartellaEseguibile + "/suoni/" + file);
}

void TestShell::suonoSbagliato()
{
    Ambiente a(Ambiente::Finestre::Nessuna);
    a.m.Suoni().SuonoSbagliato();
    // The sound for a wrong answer is fixed, so no value is drawn.
    QCOMPARE(a.rnd.Estratti(), std::size_t(0));
    QCOMPARE(a.suono.Richiesti().size(), std::size_t(1));
    QCOMPARE(a.suono.Richiesti().front(), Ambiente::CartellaEseguibile + "/suoni/no.wav");
}

void TestShell::contatoreFermoA32767()
{
    // The counter stops at the largest value of int16_t instead of wrapping to a negative one.
    std::int16_t c = 32766;
    Incrementa(c);
    QCOMPARE(c, std::int16_t(32767));
    Incrementa(c);
    QCOMPARE(c, std::int16_t(32767));
}

void TestShell::boxNonAttivanoLaFinestra()
{
    // Real message boxes: their coming and going is no activation of the window behind.
    Programma p;
    DialoghiQt veri;
    // This module uses the real message boxes but the environment's random source, sounds, windows
    // and printer.
    Modulo1 m(Servizi{p.rnd, veri, p.suono, p.forms, Ambiente::CartellaEseguibile, p.stampante});
    FormFinta& esercizio = p.Finta(QStringLiteral("FormeqL"));
    esercizio.Show();
    Ambiente::Attendi();
    QCOMPARE(esercizio.attivazioni, 1);

    // A real box blocks in its own event loop, so the answer is clicked 50 ms later from a timer,
    // after the box has become the active modal widget.
    auto rispondi = [](QMessageBox::StandardButton bottone) {
        QTimer::singleShot(50, [bottone] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(bottone)->click();
        });
    };
    rispondi(QMessageBox::Ok);
    m.MostraInformazioni();
    Ambiente::Attendi();
    rispondi(QMessageBox::No);
    m.TornaAlMenu();
    Ambiente::Attendi();
    // Neither box counted as a new activation of the exercise, and answering No left it loaded.
    QCOMPARE(esercizio.attivazioni, 1);
    QVERIFY(esercizio.Caricata());
}

void TestShell::chiusuraDalBordo()
{
    Programma p;
    p.FinoAlMenu();
    // Command4 opens FormeqS.
    p.Clic(NomiFinestre::Menu, QStringLiteral("Command4"));
    p.m.ContaEsatti = 4;
    FormFinta& esercizio = p.Finta(QStringLiteral("FormeqS"));
    // Closing the window from its frame ends the program without asking, and leaves the counters
    // as they were.
    esercizio.Finestra()->close();
    Ambiente::Attendi();
    QVERIFY(!esercizio.Caricata());
    QVERIFY(p.dialoghi.Richieste().empty());
    QCOMPARE(p.m.ContaEsatti, 4);
    QVERIFY(p.terminato);
}

void TestShell::coloriDellaTabella()
{
    // Entries 13 and 14 of the table hold the same value.
    QCOMPARE(TabellaColori[13], TabellaColori[14]);
    // The lowest byte is read as red, the next as green and the next as blue: 0x0080C0FF gives red
    // FF, green C0 and blue 80.
    QCOMPARE(Colore(0x0080C0FF), QColor(0xFF, 0xC0, 0x80));
    CasualeScriptato rnd;
    // Draws of 0 to 17 in order must return the table entries in the same order.
    for (int k = 0; k < 18; ++k)
        rnd.AccodaIntero(k, 18);
    for (int k = 0; k < 18; ++k)
        QCOMPARE(EstraiColore(rnd), TabellaColori[static_cast<std::size_t>(k)]);
}

void TestShell::toolkitInItaliano()
{
    Ambiente a(Ambiente::Finestre::Nessuna);
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    // Accelerator marks are removed before comparing, so only the visible text counts.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Sì"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("No"));
    QLineEdit casella;
    std::unique_ptr<QMenu> menu(casella.createStandardContextMenu());
    QStringList voci;
    for (QAction* azione : menu->actions())
        voci << azione->text().remove(u'&').section(u'\t', 0, 0);
    QVERIFY2(voci.contains(QStringLiteral("Annulla")), qPrintable(voci.join(u'|')));
    QVERIFY2(voci.contains(QStringLiteral("Incolla")), qPrintable(voci.join(u'|')));
}

void TestShell::invioPremeIlBottone()
{
    // Enter on the focused "Esci" asks, as a click does.
    Programma p;
    p.FinoAlMenu();
    p.dialoghi.Accoda(Risposta::No);
    // keyClick delivers the key at once, unlike AccodaTasto.
    QTest::keyClick(p.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command1")), Qt::Key_Return);
    QCOMPARE(p.dialoghi.Richieste().size(), std::size_t(1));
}

void TestShell::clicInCodaPerIlMenuChiuso()
{
    // Clicks on three menu buttons queued before the first is handled: the first opens its
    // window and closes the menu; the others reach nothing.
    Programma p;
    p.FinoAlMenu();
    // All three clicks are queued before any of them is handled.
    for (const char* bottone : {"Command2", "Command3", "Command8"})
        AccodaClic(p.Controllo<QWidget>(NomiFinestre::Menu, QLatin1String(bottone)));
    p.rnd.AccodaIntero(0, 18);
    // Two rounds let the events posted while the first click is handled run as well.
    Ambiente::Attendi();
    Ambiente::Attendi();
    QVERIFY(p.Finta(QStringLiteral("FormeqL")).Caricata());
    int aperte = 0;
    for (const QString& nome : NomiFinestre::Esercizi)
        aperte += p.Finta(nome).caricamenti;
    QCOMPARE(aperte, 1);
    QVERIFY(!p.Finestra(NomiFinestre::Menu).Caricata());
    // The later clicks did not activate the window that opened again.
    QCOMPARE(p.Finta(QStringLiteral("FormeqL")).attivazioni, 1);
}

void TestShell::tastoInCodaPerIlMenuChiuso()
{
    // Enter queued for the menu's "Esci" after a click that closes the menu asks nothing,
    // and does not reach the window that opened.
    Programma p;
    p.FinoAlMenu();
    QWidget* esci = p.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command1"));
    AccodaClic(p.Controllo<QWidget>(NomiFinestre::Menu, QStringLiteral("Command4")));
    // The key is queued after the click, so it arrives once the menu is already closed.
    AccodaTasto(esci, Qt::Key_Return);
    Ambiente::Attendi();
    Ambiente::Attendi();
    QVERIFY(p.Finta(QStringLiteral("FormeqS")).Caricata());
    QVERIFY(p.dialoghi.Richieste().empty());
    // The Enter press reached no exit question, and the program goes on.
    QVERIFY(!p.terminato);
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
