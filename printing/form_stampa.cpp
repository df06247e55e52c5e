/*
 * Builds the worksheet window and fills two multi-line boxes: the visible worksheet and the hidden
 * answer key. Each activation empties both boxes and the hidden list. M.TipoScheda from 1 to 4
 * then picks one DisegniSchede entry; FaiScheda draws that sheet with the module's random source,
 * and the result is appended to both boxes. Any other value leaves the boxes empty. The two print
 * buttons wrap one box's text with ImpaginaTesto and send it to the module's printer. The boxes
 * are used without checks, so CreaControlli has to have built them first.
 */
#include "printing/form_stampa.h"

#include "platform/casella_multiriga.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/printer.h"
#include "printing/impagina.h"
#include "printing/scheda_equivalenze.h"
#include "shell/immagini.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QListWidget>
#include <QMainWindow>

namespace {
// The character limit given to each new multi-line box.
constexpr int MassimoCaratteri = 64000;
// Wrap widths for printing. ImpaginaTesto allows width + 1 characters a line, so worksheet lines
// hold up to 101 characters and key lines up to 91.
constexpr int LarghezzaScheda = 100;
constexpr int LarghezzaCorrezione = 90;
// The same value as the cyan entry of TabellaColori.
constexpr std::uint32_t Ciano = 0x00FFFF00;

// One box, named and placed on area, in 9.75-point Arial; both boxes are made this way.
CasellaMultiriga* NuovaCasella(QWidget* area, const QString& nome, const QRect& posto)
{
    auto* c = new CasellaMultiriga(MassimoCaratteri, area);
    Nomina(c, nome);
    c->setGeometry(posto);
    c->setFont(Carattere(QStringLiteral("Arial"), 9.75, false));
    return c;
}

BottoneImmagine* NuovoBottone(QWidget* area, const QIcon& immagine, const QString& testo,
                              const QString& nome, const QRect& posto, const QFont& font)
{
    auto* b = new BottoneImmagine(immagine, testo, area);
    Nomina(b, nome);
    b->setGeometry(posto);
    b->setFont(font);
    return b;
}
} // namespace

FormStampa::FormStampa(Modulo1& modulo) : FormOrvanta(modulo, NomiFinestre::SchedaEquivalenze) {}

void FormStampa::FaiScheda1() { AccodaScheda(DisegniSchede[0]); }
void FormStampa::FaiScheda2() { AccodaScheda(DisegniSchede[1]); }
void FormStampa::FaiScheda3() { AccodaScheda(DisegniSchede[2]); }
void FormStampa::FaiScheda4() { AccodaScheda(DisegniSchede[3]); }

void FormStampa::CreaControlli(QWidget* area)
{
    Finestra()->setWindowTitle(QStringLiteral("Common Dialogs Example"));
    area->setFont(Carattere(QStringLiteral("MS Sans Serif"), 12));
    ImpostaColoreSfondo(Colore(Ciano));

    // TextCor, the answer key, is created hidden. It is only read when Command1 prints it.
    txtCD = NuovaCasella(area, QStringLiteral("txtCD"), Twips(75, 165, 6090, 6630));
    const QFont piccolo = Carattere(QStringLiteral("MS Sans Serif"), 8.25, false);
    btnCD = NuovoBottone(area, Immagini::Stampante(), QStringLiteral("Stampa scheda"),
                         QStringLiteral("btnCD"), Twips(8040, 3240, 1215, 855), piccolo);
    Command1 = NuovoBottone(area, Immagini::Stampante(), QStringLiteral("Stampa correzione"),
                            QStringLiteral("Command1"), Twips(8040, 4440, 1215, 855), piccolo);
    TextCor = NuovaCasella(area, QStringLiteral("TextCor"), Twips(120, 3240, 6090, 6630));
    TextCor->hide();
    auto* lista = new QListWidget(area);
    Nomina(lista, QStringLiteral("List1"));
    lista->setGeometry(Twips(6720, 480, 1575, 2430));
    lista->hide();
    List1 = lista;
    BottoneEsci = NuovoBottone(area, Immagini::Stop(), QStringLiteral("Esci"),
                               QStringLiteral("BottoneEsci"), Twips(7080, 5520, 1920, 945),
                               Carattere(QStringLiteral("Arial"), 27.75, false));

    // The tab chain follows the order the controls were made, including the two hidden ones.
    QWidget::setTabOrder(txtCD, btnCD);
    QWidget::setTabOrder(btnCD, Command1);
    QWidget::setTabOrder(Command1, TextCor);
    QWidget::setTabOrder(TextCor, List1);
    QWidget::setTabOrder(List1, BottoneEsci);
    txtCD->setFocus();

    // Only the three buttons get handlers; the list has none.
    connect(BottoneEsci, &QToolButton::clicked, this, &FormStampa::BottoneEsci_Click);
    connect(btnCD, &QToolButton::clicked, this, &FormStampa::btnCD_Click);
    connect(Command1, &QToolButton::clicked, this, &FormStampa::Command1_Click);
}

void FormStampa::BottoneEsci_Click()
{
    Unload();
}

void FormStampa::btnCD_Click()
{
    StampaCasella(*txtCD, LarghezzaScheda);
}

void FormStampa::Command1_Click()
{
    StampaCasella(*TextCor, LarghezzaCorrezione);
}

void FormStampa::StampaCasella(const CasellaMultiriga& casella, int larghezza)
{
    // The text is wrapped with CR LF line ends, then printed in 12-point MS Sans Serif.
    M.Stampa().StampaTesto(ImpaginaTesto(casella.Testo(), larghezza), QStringLiteral("MS Sans Serif"), 12);
}

void FormStampa::Form_Activate()
{
    // The boxes are cleared first, so each activation shows one fresh sheet instead of adding to
    // the last one.
    txtCD->ImpostaTesto(QString());
    TextCor->ImpostaTesto(QString());
    List1->clear();
    switch (M.TipoScheda) {
    case 1: FaiScheda1(); break;
    case 2: FaiScheda2(); break;
    case 3: FaiScheda3(); break;
    case 4: FaiScheda4(); break;
    default: break;
    }
}

void FormStampa::AccodaScheda(const DisegnoScheda& disegno)
{
    // One FaiScheda call writes both the sheet and its key from the same drawn items, so the key
    // matches the sheet line for line.
    const Scheda scheda = FaiScheda(disegno, M.Rnd());
    txtCD->ImpostaTesto(txtCD->Testo() + scheda.testo);
    TextCor->ImpostaTesto(TextCor->Testo() + scheda.correzione);
}
