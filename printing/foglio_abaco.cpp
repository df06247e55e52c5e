/*
 * Builds one abacus sheet window from a DisegnoFoglio table: the instruction box, the horizontal
 * and vertical grid lines, the column headers, one measure label per row, and a menu to print or
 * close. Every activation fills the labels with fresh random measures from MisureFoglio, and
 * printing sends the drawing of the whole area to the printer. The form keeps the table by
 * reference, so the DisegnoFoglio must outlive it.
 */
#include "printing/foglio_abaco.h"

#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/disegno_area.h"
#include "platform/linea.h"
#include "platform/printer.h"
#include "printing/misure_foglio.h"
#include "shell/modulo1.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>

const QString FormFoglioAbaco::TestoText2 =
    QStringLiteral("Inserisci le cifre al posto esatto nell'abaco\r\n");

FormFoglioAbaco::FormFoglioAbaco(Modulo1& modulo, const DisegnoFoglio& disegno)
    : FormOrvanta(modulo, QString::fromLatin1(disegno.finestra)), disegno_(disegno)
{
}

void FormFoglioAbaco::PreparaScheda()
{
    // Stores by index into EtMisura, so it needs CreaControlli to have run first and made one
    // label for each measure.
    const std::vector<QString> misure = MisureFoglio(disegno_, M.Rnd());
    for (std::size_t i = 0; i < misure.size(); ++i)
        EtMisura[i]->setText(misure[i]);
}

void FormFoglioAbaco::CreaControlli(QWidget* area)
{
    const auto& d = disegno_;
    ImpostaSfondo(area, Colore(0x00FFFFFF));
    area->setFont(Carattere(QStringLiteral("MS Sans Serif"), 12));

    // First in the tab order, so it has the focus when the window opens.
    auto* istruzione = new QPlainTextEdit(area);
    // Index 0 only on the sheet where Text2 is member 0 of a control array, otherwise -1.
    Nomina(istruzione, QStringLiteral("Text2"), d.text2InMatrice ? 0 : -1);
    istruzione->setGeometry(Twips(d.text2Sinistra, d.text2Alto, 9255, 375));
    istruzione->setFont(Carattere(QStringLiteral("Arial"), 15.75));
    istruzione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    istruzione->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    istruzione->setTabChangesFocus(true);
    // The box is barely taller than its line: no room for the document's usual margin.
    istruzione->document()->setDocumentMargin(0);
    istruzione->setPlainText(TestoText2);
    istruzione->moveCursor(QTextCursor::Start);
    istruzione->setFocus();
    Text2 = istruzione;

    // The lists are emptied before filling, so each holds only this area's controls; EtMisura is
    // sized first so measures can be stored by index.
    Linee.clear();
    Label1.clear();
    EtMisura.assign(static_cast<std::size_t>(d.NumeroMisure()), nullptr);
    // Counts Line2 members across grids, so the right grid's columns go on after the left's: 0 to
    // 7, then 8 to 15.
    int verticali = 0;
    for (const GrigliaFoglio& g : d.griglie)
        CreaGriglia(area, g, verticali);
    // Only the surface sheet has mezzerie: seven 1-pixel lines from the first row line, at 840,
    // down to 6720.
    for (std::size_t i = 0; i < d.mezzerie.size(); ++i) {
        auto* l = new Linea(d.mezzerie[i], PrimaRigaFoglio, d.mezzerie[i], BassoColonneFoglio, 1, area);
        l->setObjectName(QStringLiteral("Line5(%1)").arg(i));
        Linee.emplace_back(l);
    }

    for (int i = 0; i < d.NumeroMisure(); ++i) {
        const PostoMisura posto = PostoDi(i, static_cast<int>(d.griglie.size()));
        const GrigliaFoglio& g = d.griglie[static_cast<std::size_t>(posto.griglia)];
        auto* m = new QLabel(area);
        Nomina(m, QStringLiteral("EtMisura"), i);
        // A measure sits 105 twips below the line above its row: row 0 at 945 under the line at
        // 840, row 13 at 6405 under the line at 6300.
        m->setGeometry(Twips(g.misureSinistra, 945 + PassoRigheFoglio * posto.riga, g.misureLarghezza, 300));
        m->setFont(Carattere(QStringLiteral("Arial"), 12));
        m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        EtMisura[static_cast<std::size_t>(i)] = m;
    }

    QMenuBar* barra = BarraMenu();
    QAction* stampa = barra->addAction(QStringLiteral("Stampa   "));
    stampa->setObjectName(QStringLiteral("mnustampa"));
    connect(stampa, &QAction::triggered, this, &FormFoglioAbaco::mnustampa_Click);
    QAction* esci = barra->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("mnuesci"));
    connect(esci, &QAction::triggered, this, &FormFoglioAbaco::mnuesci_Click);
}

void FormFoglioAbaco::CreaGriglia(QWidget* area, const GrigliaFoglio& g, int& verticali)
{
    const auto& d = disegno_;
    // Fifteen lines, r from 0 to 14, bound the fourteen rows, from y 840 to 6720.
    for (int r = 0; r <= RigheFoglio; ++r) {
        const int y = PrimaRigaFoglio + PassoRigheFoglio * r;
        // Only the bottom line, and only where fondoA is set, takes the sheet's own span: on the
        // surface sheet 315 to 8310 instead of 300 to 8295.
        const bool fondo = r == RigheFoglio && d.fondoA != 0;
        auto* l = new Linea(fondo ? d.fondoDa : g.orizzontaliDa, y, fondo ? d.fondoA : g.orizzontaliA, y, 1, area);
        l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(g.lineeOrizzontali)).arg(r));
        Linee.emplace_back(l);
    }
    for (const VerticaleFoglio& c : g.colonne) {
        auto* l = new Linea(c.x, c.alto, c.x, c.basso, c.spessore, area);
        l->setObjectName(QStringLiteral("Line2(%1)").arg(verticali++));
        Linee.emplace_back(l);
    }
    for (const IntestazioneFoglio& t : g.intestazioni) {
        auto* h = new QLabel(QString::fromLatin1(t.testo), area);
        Nomina(h, QStringLiteral("Label1"), t.indice);
        h->setGeometry(Twips(t.x, t.y, t.larghezza, d.altezzaIntestazioni));
        h->setFont(Carattere(QStringLiteral("Arial"), d.puntiIntestazioni));
        h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Header indices come out of order (the length sheet's left grid starts with 12), so the
        // list grows to the highest index met and slots without a header stay null.
        if (Label1.size() <= static_cast<std::size_t>(t.indice))
            Label1.resize(static_cast<std::size_t>(t.indice) + 1);
        Label1[static_cast<std::size_t>(t.indice)] = h;
    }
}

void FormFoglioAbaco::Form_Activate()
{
    PreparaScheda();
}

void FormFoglioAbaco::mnuesci_Click()
{
    Unload();
}

void FormFoglioAbaco::mnustampa_Click()
{
    // A job that fails prints nothing and says nothing; the sheet stays as it is.
    M.Stampa().StampaDisegno(DisegnoArea(Area()));
}
