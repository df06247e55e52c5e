#include "platform/casella_multiriga.h"
#include "printing/form_stampa.h"
#include "printing/impagina.h"
#include "shell/nomi_finestre.h"
#include "support/ambiente.h"
#include "support/domande.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>

namespace {
// km 3,5 = m, answer 3500; on a length sheet every line is the same.
constexpr Domanda Km35 = {0, 7, 3, 9, 35, 99, 4, 4};
const QString CrLf = QStringLiteral("\r\n");

struct Banco : Ambiente {
    explicit Banco(const QString& esercizio = QStringLiteral("FormeqL")) : esercizio(esercizio) {}
    QString esercizio;

    // The exercise window on some question, then its "Stampa scheda" on a sheet of one item
    // repeated.
    void ApriEsercizio()
    {
        rnd.AccodaIntero(0, 18);
        AccodaDomanda(rnd, Km35);
        Finestra(esercizio).Show();
        // Its activation reaches the window before the sheet opens, as a user's click would.
        Attendi();
    }
    void ApriScheda(const Domanda& d = Km35)
    {
        if (!Finestra(esercizio).Caricata())
            ApriEsercizio();
        AccodaScheda(d);
        Voce("mnustampa")->trigger();
        Attendi();
        QCOMPARE(rnd.Rimasti(), std::size_t(0));
    }
    void AccodaScheda(const Domanda& d = Km35)
    {
        for (int i = 0; i < 20; ++i)
            AccodaDomanda(rnd, d);
    }
    QAction* Voce(const char* nome)
    {
        return Finestra(esercizio).Finestra()->menuBar()->findChild<QAction*>(QLatin1String(nome));
    }
    FormStampa& S() { return static_cast<FormStampa&>(Finestra(NomiFinestre::SchedaEquivalenze)); }
    QString Scheda() { return S().txtCD->Testo(); }
    QString Correzione() { return S().TextCor->Testo(); }
    void Clic(const char* nome) { Ambiente::Clic(NomiFinestre::SchedaEquivalenze, QLatin1String(nome)); }
};

QString Riga(const QString& testo, int n)
{
    return testo.split(CrLf).value(n);
}
} // namespace

class TestFormStampa : public QObject {
    Q_OBJECT
private slots:
    void disegno();
    void schedaDelTipo_data();
    void schedaDelTipo();
    void nuovaSchedaAdOgniAttivazione();
    void tipoSchedaFuoriDaiLimiti();
    void unitaDiUnAltraFinestra();
    void chiusura_data();
    void chiusura();
    void stampa_data();
    void stampa();
    void senzaStampante();
    void limiteDelTestoImpostato();
    void limiteDellaCasella_data();
    void limiteDellaCasella();
    void annullaIlTaglio_data();
    void annullaIlTaglio();
};

void TestFormStampa::disegno()
{
    Banco b;
    b.ApriScheda();
    FormStampa& s = b.S();
    QMainWindow* w = s.Finestra();
    QCOMPARE(w->windowTitle(), QStringLiteral("Common Dialogs Example"));
    QVERIFY(w->menuWidget() == nullptr);
    QCOMPARE(s.Area()->size(), QSize(632, 453));
    QCOMPARE(s.Area()->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(s.Area()->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(s.Area()->font().bold());

    struct Atteso {
        QWidget* controllo;
        QRect posto;
        bool visibile;
    };
    const Atteso controlli[] = {
        {s.txtCD, {5, 11, 406, 442}, true},
        {s.btnCD, {536, 216, 81, 57}, true},
        {s.Command1, {536, 296, 81, 57}, true},
        {s.TextCor, {8, 216, 406, 442}, false},
        {s.List1, {448, 32, 105, 162}, false},
        {s.BottoneEsci, {472, 368, 128, 63}, true},
    };
    for (const Atteso& a : controlli) {
        QCOMPARE(a.controllo->geometry(), a.posto);
        QCOMPARE(!a.controllo->isHidden(), a.visibile);
    }
    // The tab order of the design, and the focus on its first control.
    QList<QWidget*> attesi, ordine;
    for (const Atteso& a : controlli)
        attesi.push_back(a.controllo);
    QWidget* w1 = s.txtCD;
    do {
        if (attesi.contains(w1))
            ordine.push_back(w1);
        w1 = w1->nextInFocusChain();
    } while (w1 != s.txtCD);
    QCOMPARE(ordine, attesi);
    QCOMPARE(w->focusWidget(), s.txtCD.data());

    QCOMPARE(s.btnCD->text(), QStringLiteral("Stampa scheda"));
    QCOMPARE(s.Command1->text(), QStringLiteral("Stampa correzione"));
    QCOMPARE(s.BottoneEsci->text(), QStringLiteral("Esci"));
    for (QToolButton* bottone : {s.btnCD.data(), s.Command1.data(), s.BottoneEsci.data()}) {
        QVERIFY(!bottone->icon().isNull());
        QCOMPARE(bottone->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(s.btnCD->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!s.btnCD->font().bold());
    QCOMPARE(s.BottoneEsci->font().family(), QStringLiteral("Arial"));
    for (CasellaMultiriga* c : {s.txtCD.data(), s.TextCor.data()}) {
        QCOMPARE(c->font().family(), QStringLiteral("Arial"));
        QCOMPARE(c->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(c->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(c->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!c->isReadOnly());
    }
    QCOMPARE(s.List1->count(), 0);
}

void TestFormStampa::schedaDelTipo_data()
{
    QTest::addColumn<QString>("esercizio");
    QTest::addColumn<Domanda>("domanda");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("rigaCorrezione");
    QTest::newRow("FormeqC") << "FormeqC" << Domanda{2, 6, 4, 10, 35, 99, 4, 6}
                             << QString::fromUtf8("       Esegui le equivalenze: misure di capacità.")
                             << "    l 3,5 = dl  ___________" << "    l 3,5 = dl   35";
    QTest::newRow("FormeqL") << "FormeqL" << Km35
                             << "       Esegui le equivalenze: misure di lunghezza."
                             << "    km 3,5 = m  ___________" << "    km 3,5 = m   3.500   ";
    QTest::newRow("Formeqp") << "Formeqp" << Domanda{3, 10, 4, 10, 12, 99, 7, 7}
                             << "       Esegui le equivalenze: misure di peso."
                             << "    kg 1,2 = t  ___________" << "    kg 1,2 = t   0,001";
    QTest::newRow("FormeqS") << "FormeqS" << Domanda{1, 7, 4, 9, 12, 99, 4, 6}
                             << "       Esegui le equivalenze: misure di superficie."
                             << "    hmq 0,12 = kmq  ___________" << "    hmq 0,12 = kmq   0,0012    ";
}

// "Stampa scheda" of each equivalence window shows the sheet of its kind, with CR LF breaks.
void TestFormStampa::schedaDelTipo()
{
    QFETCH(QString, esercizio);
    QFETCH(Domanda, domanda);
    QFETCH(QString, titolo);
    QFETCH(QString, riga);
    QFETCH(QString, rigaCorrezione);
    Banco b(esercizio);
    b.ApriScheda(domanda);
    QCOMPARE(b.m.Forms().Attiva(), &b.S());
    for (const QString& testo : {b.Scheda(), b.Correzione()}) {
        QVERIFY(testo.startsWith(CrLf + titolo + CrLf + CrLf));
        QVERIFY(testo.endsWith(CrLf + CrLf));
        QCOMPARE(testo.count(CrLf), 3 + 2 * 20);
    }
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(Riga(b.Scheda(), 3 + 2 * i), riga);
        QCOMPARE(Riga(b.Correzione(), 3 + 2 * i), rigaCorrezione);
    }
    QVERIFY(b.S().TextCor->isHidden());
}

void TestFormStampa::nuovaSchedaAdOgniAttivazione()
{
    Banco b;
    b.ApriScheda();
    b.S().txtCD->moveCursor(QTextCursor::End);
    QTest::keyClicks(b.S().txtCD, QStringLiteral("scritto"));
    QVERIFY(b.Scheda().endsWith(QStringLiteral("scritto")));

    // To the exercise window behind and back: its new question, then a new sheet.
    b.ApriEsercizio();
    const Domanda m35 = {3, 7, 4, 10, 35, 99, 2, 5};
    b.AccodaScheda(m35);
    b.S().Show();
    Ambiente::Attendi();
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QVERIFY(!b.Scheda().contains(QStringLiteral("scritto")));
    QCOMPARE(Riga(b.Scheda(), 3), QStringLiteral("    m 3,5 = m  ___________"));
    QCOMPARE(Riga(b.Correzione(), 41), QStringLiteral("    m 3,5 = m   3,5   "));

    // "Stampa scheda" again while the sheet is open raises it and builds it anew.
    b.ApriEsercizio();
    b.ApriScheda(Km35);
    QCOMPARE(Riga(b.Scheda(), 3), QStringLiteral("    km 3,5 = m  ___________"));
    QCOMPARE(b.m.Forms().Attiva(), &b.S());
}

void TestFormStampa::tipoSchedaFuoriDaiLimiti()
{
    for (const std::int16_t tipo : {std::int16_t(0), std::int16_t(5), std::int16_t(-1)}) {
        Banco b;
        b.m.TipoScheda = tipo;
        b.S().Show();
        QVERIFY(b.S().Caricata());
        QCOMPARE(b.Scheda(), QString());
        QCOMPARE(b.Correzione(), QString());
        QCOMPARE(b.rnd.Estratti(), std::size_t(0));
    }
}

// A sheet left open across a return to the menu keeps its own kind's symbols, whatever the
// window that loaded last wrote into the shared unit table.
void TestFormStampa::unitaDiUnAltraFinestra()
{
    Banco b;
    b.m.TipoScheda = 2;
    b.m.Unita = {QStringLiteral("chilometro"), QStringLiteral("ettometro"), QStringLiteral("decametro"),
                 QStringLiteral("metro")};
    b.AccodaScheda(Km35);
    b.S().Show();
    QCOMPARE(Riga(b.Scheda(), 3), QStringLiteral("    km 3,5 = m  ___________"));
    QCOMPARE(Riga(b.Correzione(), 3), QStringLiteral("    km 3,5 = m   3.500   "));
}

void TestFormStampa::chiusura_data()
{
    QTest::addColumn<bool>("perCornice");
    QTest::newRow("Esci") << false;
    QTest::newRow("the window frame") << true;
}

// Only the sheet closes. The exercise window behind, waiting after a right answer, becomes
// the active window again: a new question, the answer box enabled and focused, "avanti"
// visible but disabled. The next "Stampa scheda" loads the sheet anew.
void TestFormStampa::chiusura()
{
    QFETCH(bool, perCornice);
    Banco b;
    b.ApriEsercizio();
    auto* text1 = b.Controllo<QLineEdit>(b.esercizio, QStringLiteral("Text1"));
    b.rnd.AccodaIntero(0, 4);
    QTest::keyClicks(text1, QStringLiteral("3.500"));
    QTest::keyClick(text1, Qt::Key_Return);
    QVERIFY(!text1->isEnabled());
    b.ApriScheda();
    b.rnd.AccodaIntero(0, 18);
    AccodaDomanda(b.rnd, {3, 7, 4, 10, 35, 99, 2, 5});
    if (perCornice)
        b.S().Finestra()->close();
    else
        b.Clic("BottoneEsci");
    Ambiente::Attendi();
    QVERIFY(!b.S().Caricata());
    QVERIFY(b.Finestra(b.esercizio).Caricata());
    QVERIFY(!b.terminato);
    QVERIFY(b.dialoghi.Richieste().empty());
    QVERIFY(b.stampante.Lavori().empty());
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
    QCOMPARE(b.m.Forms().Attiva(), &b.Finestra(b.esercizio));
    QCOMPARE(b.Controllo<QLabel>(b.esercizio, QStringLiteral("Label3"))->text(), QStringLiteral("m 3,5 = m"));
    QVERIFY(text1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), text1);
    auto* avanti = b.Controllo<QToolButton>(b.esercizio, QStringLiteral("BottoneAvanti"));
    QVERIFY(!avanti->isHidden());
    QVERIFY(!avanti->isEnabled());
    b.ApriScheda();
    QVERIFY(b.S().Caricata());
    QCOMPARE(Riga(b.Scheda(), 3), QStringLiteral("    km 3,5 = m  ___________"));
}

void TestFormStampa::stampa_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<bool>("scheda");
    QTest::addColumn<int>("larghezza");
    QTest::newRow("Stampa scheda") << "btnCD" << true << 100;
    QTest::newRow("Stampa correzione") << "Command1" << false << 90;
}

// The text as the box holds it at the press, the user's edits included, wrapped and printed
// in MS Sans Serif 12 as one job; the press builds no new sheet.
void TestFormStampa::stampa()
{
    QFETCH(QString, bottone);
    QFETCH(bool, scheda);
    QFETCH(int, larghezza);
    Banco b;
    b.ApriScheda();
    CasellaMultiriga* casella = b.S().txtCD;
    casella->moveCursor(QTextCursor::End);
    QString parole;
    for (int i = 0; i < 30; ++i)
        parole += QStringLiteral("parola ");
    QTest::keyClicks(casella, parole);
    QTest::keyClick(casella, Qt::Key_Return);
    QTest::keyClicks(casella, QStringLiteral("fine"));
    const QString testo = scheda ? b.Scheda() : b.Correzione();
    QCOMPARE(testo.contains(parole), scheda);
    const std::size_t estratti = b.rnd.Estratti();

    b.Clic(qPrintable(bottone));
    QCOMPARE(b.stampante.Lavori().size(), std::size_t(1));
    const auto& lavoro = b.stampante.Lavori().front();
    QCOMPARE(lavoro.testo, ImpaginaTesto(testo, larghezza));
    QCOMPARE(lavoro.carattere, QStringLiteral("MS Sans Serif"));
    QCOMPARE(lavoro.punti, 12.0);
    if (scheda) {
        // The typed line is wrapped; the sheet's own lines are printed as they stand.
        QVERIFY(lavoro.testo.contains(QStringLiteral("parola \r\nparola")));
        QVERIFY(lavoro.testo.endsWith(QStringLiteral("\r\nfine\r\n")));
        QVERIFY(lavoro.testo.startsWith(b.Scheda().left(b.Scheda().indexOf(parole))));
    } else {
        QCOMPARE(lavoro.testo, testo + CrLf);
    }
    QCOMPARE(b.rnd.Estratti(), estratti);
    QCOMPARE(b.Scheda().contains(parole), true);
}

// With no printer nothing is printed, nothing is shown and the window stays as it was.
void TestFormStampa::senzaStampante()
{
    Banco b;
    b.ApriScheda();
    b.stampante.guasta = true;
    const QString scheda = b.Scheda(), correzione = b.Correzione();
    b.Clic("btnCD");
    b.Clic("Command1");
    Ambiente::Attendi();
    QVERIFY(b.stampante.Lavori().empty());
    QVERIFY(b.dialoghi.Richieste().empty());
    QVERIFY(b.S().Caricata());
    QCOMPARE(b.m.Forms().Attiva(), &b.S());
    QCOMPARE(b.Scheda(), scheda);
    QCOMPARE(b.Correzione(), correzione);
    QCOMPARE(b.rnd.Rimasti(), std::size_t(0));
}

namespace {
constexpr int Limite = 64000;
const QString Faccia = QStringLiteral("😀");
const QChar Separatore(QChar::LineSeparator);

// Keys as a user presses them: LF is Enter, a line separator Shift+Enter.
void Digita(QWidget* w, const QString& tasti)
{
    for (QChar t : tasti) {
        if (t == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else if (t == Separatore)
            QTest::keyClick(w, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::keyClicks(w, QString(t));
    }
}

// Ctrl+V of a text put on the clipboard.
void Incolla(QWidget* w, const QString& testo)
{
    QApplication::clipboard()->setText(testo);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// Keys by their names ("Ctrl+End"); a key in brackets is one that the limit refuses, pressed
// only when rifiutati is true.
void Premi(QWidget* w, const QStringList& tasti, bool rifiutati)
{
    for (QString t : tasti) {
        const bool rifiutato = t.startsWith(u'(');
        if (rifiutato)
            t = t.mid(1, t.size() - 2);
        if (rifiutati || !rifiutato)
            QTest::keySequence(w, QKeySequence::fromString(t, QKeySequence::PortableText));
    }
}

// The texts, with CR LF breaks, that Ctrl+Z (or, avanti, Ctrl+Shift+Z) goes through, from the
// one before the first press, until there is nothing left to undo (or to redo).
QStringList Passi(QPlainTextEdit* w, bool avanti)
{
    const auto testo = [w] { return w->toPlainText().replace(u'\n', CrLf); };
    QStringList passi{testo()};
    const Qt::KeyboardModifiers tasti = avanti ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    while (passi.size() < 20 && (avanti ? w->document()->isRedoAvailable() : w->document()->isUndoAvailable())) {
        QTest::keyClick(w, Qt::Key_Z, tasti);
        passi << testo();
    }
    return passi;
}

// The sheet's box holding inizio, its cursor at posizione (-1: the end).
CasellaMultiriga* Casella(Banco& b, const QString& inizio, int posizione)
{
    b.ApriScheda();
    CasellaMultiriga* c = b.S().txtCD;
    c->ImpostaTesto(inizio);
    QTextCursor t = c->textCursor();
    if (posizione < 0)
        t.movePosition(QTextCursor::End);
    else
        t.setPosition(posizione);
    c->setTextCursor(t);
    return c;
}
} // namespace

// A text set in the box is cut to the longest text within the limit, a CR LF counting two.
void TestFormStampa::limiteDelTestoImpostato()
{
    Banco b;
    const QString righe = QString(QStringLiteral("abcdefgh\r\n")).repeated(7000);
    CasellaMultiriga* c = Casella(b, righe, -1);
    QCOMPARE(c->Lunghezza(), Limite);
    QCOMPARE(c->Testo(), righe.left(Limite));
}

void TestFormStampa::limiteDellaCasella_data()
{
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<int>("posizione"); // of the cursor; -1 the end
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("incollato"); // after the keys
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<int>("selezione"); // characters selected after the cursor first, with Shift+Right
    QTest::addColumn<QString>("composto"); // committed by an input method, after the paste
    QTest::addColumn<int>("sostituiti"); // characters before the cursor that the commit replaces

    const QString x63999(63999, u'x');
    QTest::newRow("Enter counts two") << x63999 << -1 << "\nyz" << QString() << x63999 + u'y' << 0 << QString() << 0;
    QTest::newRow("Shift+Enter counts two") << x63999 << -1 << Separatore + QStringLiteral("yz") << QString()
                                            << x63999 + u'y' << 0 << QString() << 0;
    QTest::newRow("Shift+Enter that fits") << QString(63998, u'x') << -1 << Separatore + QStringLiteral("y")
                                           << QString() << QString(63998, u'x') + CrLf << 0 << QString() << 0;
    QTest::newRow("pasted line separators count two")
        << QString(63990, u'x') << -1 << QString() << QString(2000, Separatore) << QString(63990, u'x') + CrLf.repeated(5)
        << 0 << QString() << 0;
    QTest::newRow("pasted line breaks count two") << QString(63990, u'x') << -1 << QString()
                                                  << QString(2000, u'\n') << QString(63990, u'x') + CrLf.repeated(5)
                                                  << 0 << QString() << 0;
    // A face is two units: after "x" the limit falls inside one, which goes whole.
    QTest::newRow("faces after a letter") << QStringLiteral("x") << -1 << QString() << Faccia.repeated(100000)
                                          << u'x' + Faccia.repeated(31999) << 0 << QString() << 0;
    // A flag after a face, four units, one too many: not half a flag.
    QTest::newRow("a flag after a face") << QString(63995, u'x') << -1 << QString()
                                         << Faccia + QStringLiteral("🇮🇹") << QString(63995, u'x') + Faccia
                                         << 0 << QString() << 0;
    // Pasted in the middle, the cut is at the end of what was pasted.
    QTest::newRow("pasted in the middle") << QString(63990, u'x') + QStringLiteral("\r\nfine") << 10 << QString()
                                          << QStringLiteral("ab😀cd😀")
                                          << QString(10, u'x') + QStringLiteral("ab😀") + QString(63980, u'x')
                                                 + QStringLiteral("\r\nfine") << 0 << QString() << 0;
    // A key that does not fit goes in over a selection that makes room for it; over one that
    // does not, nothing changes, the selection included.
    const QString pieno(Limite, u'x');
    const QString aCapo = QString(10, u'x') + CrLf + QString(63988, u'x');
    QTest::newRow("Enter over a selection") << pieno << 10 << "\n" << QString() << aCapo << 2 << QString() << 0;
    QTest::newRow("Shift+Enter over a selection") << pieno << 10 << QString(Separatore) << QString() << aCapo << 2
                                                  << QString() << 0;
    QTest::newRow("a letter over a selection") << pieno << 10 << "y" << QString()
                                               << QString(10, u'x') + u'y' + QString(63989, u'x') << 1 << QString()
                                               << 0;
    QTest::newRow("Enter over too small a selection") << pieno << 10 << "\n" << QString() << pieno << 1 << QString()
                                                      << 0;
    QTest::newRow("Shift+Enter over too small a selection") << pieno << 10 << QString(Separatore) << QString()
                                                            << pieno << 1 << QString() << 0;
    // Then a letter, which fits: the refused key left the selection for it to replace.
    QTest::newRow("Enter over too small a selection, then a letter")
        << pieno << 10 << "\ny" << QString() << QString(10, u'x') + u'y' + QString(63989, u'x') << 1 << QString() << 0;
    QTest::newRow("Tab inserts nothing") << x63999 << -1 << "\t" << QString() << x63999 << 0 << QString() << 0;
    // What an input method commits is cut as a paste is, in whole characters.
    QTest::newRow("composed") << QString(63995, u'x') << -1 << QString() << QString()
                              << QString(63995, u'x') + QStringLiteral("ab😀") << 0
                              << QStringLiteral("ab😀😀cd") << 0;
    QTest::newRow("composed over a selection") << pieno << 10 << QString() << QString()
                                               << QString(10, u'x') + QStringLiteral("ab") + QString(63988, u'x')
                                               << 2 << QStringLiteral("abc") << 0;
    QTest::newRow("composed after a refused Enter") << x63999 << -1 << "\n" << QString() << x63999 + u'a' << 0
                                                    << QStringLiteral("ab") << 0;
    // In place of the text that it replaces; refused whole, it replaces nothing.
    QTest::newRow("composed in place of two") << pieno << -1 << QString() << QString()
                                              << QString(63998, u'x') + QStringLiteral("AB") << 0
                                              << QStringLiteral("ABCD") << 2;
    QTest::newRow("composed in place of one, refused") << pieno << -1 << QString() << QString() << pieno << 0
                                                       << Faccia << 1;
}

// At most 64000 characters as printed, every line break counting two, whether typed or
// pasted; what is cut goes in whole characters.
void TestFormStampa::limiteDellaCasella()
{
    QFETCH(QString, inizio);
    QFETCH(int, posizione);
    QFETCH(QString, digitato);
    QFETCH(QString, incollato);
    QFETCH(QString, atteso);
    QFETCH(int, selezione);
    QFETCH(QString, composto);
    QFETCH(int, sostituiti);
    Banco b;
    CasellaMultiriga* c = Casella(b, inizio, posizione);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    for (int i = 0; i < selezione; ++i)
        QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
    Digita(c, digitato);
    if (!incollato.isEmpty())
        Incolla(c, incollato);
    if (!composto.isEmpty()) {
        QInputMethodEvent e;
        e.setCommitString(composto, -sostituiti, sostituiti);
        QApplication::sendEvent(c, &e);
    }
    QCOMPARE(c->Testo(), atteso);
    QCOMPARE(c->Lunghezza(), atteso.size());
    // What is printed is what the box holds, every break a CR LF.
    b.Clic("btnCD");
    QCOMPARE(b.stampante.Lavori().size(), std::size_t(1));
    QCOMPARE(b.stampante.Lavori()[0].testo, ImpaginaTesto(atteso, 100));
}

void TestFormStampa::annullaIlTaglio_data()
{
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("tagliato"); // what of it stays
    QTest::addColumn<QStringList>("tasti"); // pressed from the sheet instead, Ctrl+V pasting incollato
    QTest::newRow("letters") << QString(100, u'p') << QString(8, u'p') << QStringList();
    QTest::newRow("line separators") << QString(100, Separatore) << CrLf.repeated(4) << QStringList();
    // Keys that the limit refuses leave undo as they find it.
    const QString x63999(63999, u'x');
    QTest::newRow("keys refused at the limit")
        << x63999 << QString()
        << QStringList{"Ctrl+A", "Ctrl+V", "Ctrl+End", "(Return)", "Y", "(Z)", "Backspace", "(Shift+Return)",
                       "Backspace"};
    // Qt's box takes back a paste and a letter typed after it in one step.
    QTest::newRow("a letter that fits after a paste, then one refused")
        << x63999 << QString() << QStringList{"Ctrl+A", "Ctrl+V", "Y", "(Z)"};
    // Over too small a selection a refused key leaves it for the next key to replace.
    QTest::newRow("keys refused over a selection")
        << QString(Limite, u'x') << QString()
        << QStringList{"Ctrl+A", "Ctrl+V", "Shift+Left", "(Return)", "(Shift+Return)", "Y"};
}

// A change that the limit cut is one step of undo: undone, the text before it comes back;
// redone, the change as it was cut; the steps before it stay as they were.
void TestFormStampa::annullaIlTaglio()
{
    QFETCH(QString, incollato);
    QFETCH(QString, tagliato);
    QFETCH(QStringList, tasti);
    Banco b;
    if (!tasti.isEmpty()) {
        // Undo and redo go as in Qt's own box that never got the refused keys: through the
        // same texts, each press one step, and no further.
        b.ApriScheda();
        CasellaMultiriga* c = b.S().txtCD;
        QPlainTextEdit qt;
        qt.setPlainText(c->toPlainText());
        QApplication::clipboard()->setText(incollato);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        Premi(c, tasti, true);
        Premi(&qt, tasti, false);
        for (const bool avanti : {false, true}) {
            const QStringList passi = Passi(c, avanti);
            QCOMPARE(passi, Passi(&qt, avanti));
            for (qsizetype i = 1; i < passi.size(); ++i) {
                QVERIFY(passi[i] != passi[i - 1]);
                QVERIFY(passi[i].size() <= Limite);
            }
        }
        return;
    }
    const QString prima(63990, u'x');
    CasellaMultiriga* c = Casella(b, prima, -1);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    Digita(c, QStringLiteral("ab"));
    // Not one step with the keys before it.
    c->moveCursor(QTextCursor::Left);
    c->moveCursor(QTextCursor::End);
    Incolla(c, incollato);
    const QString incollatoTagliato = prima + QStringLiteral("ab") + tagliato;
    QCOMPARE(c->Testo(), incollatoTagliato);

    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c->Testo(), prima + QStringLiteral("ab"));
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c->Testo(), prima);
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(c->Testo(), prima + QStringLiteral("ab"));
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(c->Testo(), incollatoTagliato);
    // And once more, the whole way.
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c->Testo(), prima + QStringLiteral("ab"));
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(c->Testo(), incollatoTagliato);
    QCOMPARE(c->Lunghezza(), Limite);
}

QTEST_MAIN(TestFormStampa)
#include "test_form_stampa.moc"
