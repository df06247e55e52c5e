/*
 * Builds and runs one abacus insertion window from its DisegnoInserimento. CreaControlliFamiglia
 * lays out one drop target per abacus column, the unit label, two hidden commas and three digit
 * buttons. Form_Load passes the abacus's column symbols to ScriviUnita and starts the first
 * exercise; from then on column i's symbol is read from M.Unita[i]. NuovoEsercizio draws a measure
 * with GeneraMisuraAbaco, captions and tags the buttons and zeroes Posizionati. EtNumero_DragDrop
 * judges each drop by comparing the button's tag with the column's symbol, and the exercise is
 * marked right once every digit in use is placed.
 */
#include "exercises/abacus_insertion/form_inserimento.h"

#include "exercises/abacus_insertion/misura_abaco.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/drag.h"
#include "exercises/colonna_unita.h"
#include "exercises/istruzione.h"
#include "shell/modulo1.h"

#include <QLabel>

namespace {
// The dynamic property under which NuovoEsercizio stores each digit button's column symbol and
// from which Tag reads it back.
constexpr char ProprietaTag[] = "Tag";
// Left edges in twips, 1200 apart; comma i sits in the gap after button i, e.g. 3480 lies past
// button 0's right edge (2640 + 735 = 3375) and before button 1 at 3840.
constexpr int SinistraCifre[] = {2640, 3840, 5040};
constexpr int SinistraVirgole[] = {3480, 4680};
} // namespace

FormInserimento::FormInserimento(Modulo1& modulo, const DisegnoInserimento& disegno)
    : FormEsercizio(modulo, QString::fromLatin1(disegno.finestra)), disegno_(disegno)
{
}

QString FormInserimento::Tag(const QObject* bottone)
{
    return bottone->property(ProprietaTag).toString();
}

void FormInserimento::CreaControlliFamiglia(QWidget* area)
{
    const auto& d = disegno_;
    const QColor testo = Colore(ColoreTestoFinestra);

    // Emptied first so that the vector holds exactly the columns made below, in index order.
    EtNumero.clear();
    // One target per abacus column, e.g. 7 for length and 10 for weight; length column 3 stands at
    // 240 + 1200 x 3 = 3840 twips.
    for (int i = 0; i < AbacoDi(d.tipo).NumeroColonne(); ++i) {
        auto* c = new EtichettaBersaglio(i, area);
        Nomina(c, QStringLiteral("EtNumero"), i);
        c->setGeometry(Twips(d.colonneSinistra + d.colonnePasso * i, 1080, d.colonneLarghezza, 1455));
        ImpostaColonnaUnita(c, d.tipo, i, d.puntiColonne);
        // "dam", two blanks, "5" is wider than the column: the digit goes on the next line.
        c->setWordWrap(true);
        // Rilasciato carries the index given to the label at creation, which EtNumero_DragDrop
        // uses for both M.Unita and EtNumero.
        connect(c, &EtichettaBersaglio::Rilasciato, this, &FormInserimento::EtNumero_DragDrop);
        EtNumero.emplace_back(c);
    }

    auto* unita = new QLabel(area);
    Nomina(unita, QStringLiteral("Label3"));
    unita->setGeometry(Twips(d.label3Sinistra, 3720, d.label3Larghezza, 735));
    unita->setFont(Carattere(QStringLiteral("Arial"), 24));
    unita->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImpostaSfondo(unita, Colore(ColoreSfondoFinestra));
    ImpostaTesto(unita, testo);
    Label3 = unita;

    // The commas keep the window's font; they stand under the digit buttons they touch.
    for (int i = 0; i < 2; ++i) {
        auto* v = new QLabel(QStringLiteral(","), area);
        Nomina(v, QStringLiteral("virgola"), i);
        v->setGeometry(Twips(SinistraVirgole[i], 3480, 375, 1335));
        v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImpostaTesto(v, testo);
        // Hidden until NuovoEsercizio draws a measure whose layout puts a comma here.
        v->hide();
        virgola[static_cast<std::size_t>(i)] = v;
    }

    for (int i = 0; i < 3; ++i) {
        auto* b = new BottoneTrascinabile(area);
        Nomina(b, QStringLiteral("ComandoNumero"), i);
        b->setGeometry(Twips(SinistraCifre[i], 3840, 735, 615));
        b->setFont(Carattere(QStringLiteral("Arial"), 18));
        ComandoNumero[static_cast<std::size_t>(i)] = b;
    }

    Label4 = CreaIstruzione(area, QStringLiteral("Trascina ogni cifra al posto esatto nell'abaco"),
                            Twips(d.label4Sinistra, d.label4Alto, 5085, 285));
}

void FormInserimento::ControllaCompletamento()
{
    // Only right drops raise Posizionati, so wrong drops never bring the exercise closer to
    // completion; layout D, for instance, completes after three.
    if (Posizionati != NumeroCifre)
        return;
    SegnaEsatto();
    AttendiOProsegui();
}

void FormInserimento::EtNumero_DragDrop(int Index, BottoneTrascinabile* Source)
{
    const QString& colonna = M.Unita[static_cast<std::size_t>(Index)];
    // For "m 34,5" (layout D, source m at index 3), button 0 is tagged "dam", the column at 3 - 1
    // + 0 = 2, so dropping " 3" there is right.
    if (Tag(Source) == colonna) {
        MostraEsito(true);
        ++Posizionati;
        // The button's caption already begins with a blank, so the column reads e.g. "dam" and two
        // blanks, then "3".
        EtNumero[static_cast<std::size_t>(Index)]->setText(colonna + u' ' + Source->text());
        // A hidden button cannot be dragged again, so each digit raises Posizionati once.
        Source->hide();
        ControllaCompletamento();
    } else {
        MostraEsito(false);
        SegnaErrato();
    }
}

void FormInserimento::Form_Load()
{
    PreparaAvanti();
    AzzeraEtichette();
    // Must precede NuovoEsercizio, which reads the column symbols back from M.Unita.
    ScriviUnita(AbacoDi(disegno_.tipo).Colonne);
    NuovoEsercizio();
}

void FormInserimento::NuovoEsercizio()
{
    // Runs before the five draws of GeneraMisuraAbaco, keeping the order of random draws that the
    // measure relies on.
    CaricaColori();
    for (auto& b : ComandoNumero)
        b->setVisible(true);
    // Restores the bare symbols, undoing the "symbol and digit" captions of the previous exercise.
    for (std::size_t i = 0; i < EtNumero.size(); ++i)
        EtNumero[i]->setText(M.Unita[i]);
    Posizionati = 0;

    const MisuraAbaco misura = GeneraMisuraAbaco(disegno_.tipo, M.Rnd());
    Label3->setText(M.Unita[static_cast<std::size_t>(misura.Sorgente)]);
    for (int i = 0; i < misura.NumeroCifre; ++i) {
        const BottoneCifra& cifra = misura.Bottoni[static_cast<std::size_t>(i)];
        BottoneTrascinabile* b = ComandoNumero[static_cast<std::size_t>(i)];
        b->setText(cifra.Testo);
        b->setProperty(ProprietaTag, cifra.Colonna);
    }
    // Unused buttons are only hidden; they keep their old caption and tag.
    for (int i = misura.NumeroCifre; i < 3; ++i)
        ComandoNumero[static_cast<std::size_t>(i)]->setVisible(false);
    virgola[0]->setVisible(misura.Virgola[0]);
    virgola[1]->setVisible(misura.Virgola[1]);
    // NumeroCifre is at most 3, so the narrowing is lossless.
    NumeroCifre = static_cast<std::int16_t>(misura.NumeroCifre);
}

void FormInserimento::mnustampa_Click()
{
    // Shows the abacus sheet named in the design, e.g. "formStampa3" for length.
    M.Forms().Mostra(QString::fromLatin1(disegno_.scheda));
}
