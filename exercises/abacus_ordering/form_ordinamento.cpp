/*
 * Builds and runs one abacus ordering window from its DisegnoOrdinamento. For each unit index from
 * primo to ultimo it places a header, the drop target, and a tile beneath it. Form_Load writes the
 * design's symbols into M.Unita at those indices; NuovoEsercizio empties the headers, copies the
 * symbols into SimboliRimasti and deals them onto the tiles with Distribuisci. A drop is right
 * when the tile's caption equals the header's symbol; the tile is then emptied, and the row
 * completes once every symbol is placed.
 */
#include "exercises/abacus_ordering/form_ordinamento.h"

#include "exercises/colonna_unita.h"
#include "exercises/istruzione.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/drag.h"
#include "shell/modulo1.h"

#include <QLabel>

namespace {
constexpr std::size_t Posto(int i) { return static_cast<std::size_t>(i); }
} // namespace

FormOrdinamento::FormOrdinamento(Modulo1& modulo, const DisegnoOrdinamento& disegno)
    : FormEsercizio(modulo, QString::fromLatin1(disegno.finestra)), disegno_(disegno)
{
}

void FormOrdinamento::CreaControlliFamiglia(QWidget* area)
{
    const auto& d = disegno_;
    // White when the design asks for it, else the window colour.
    const std::uint32_t sfondo = d.intestazioniBianche ? 0x00FFFFFF : ColoreSfondoFinestra;

    // Reset so that indices outside primo..ultimo stay null, e.g. capacity's index 0.
    EtNumero = {};
    ComandoNumero = {};
    for (int i = d.mazzo.primo; i <= d.mazzo.ultimo; ++i) {
        // The design's places start at primo: capacity's index 1 takes the first edge, 600.
        const int sinistra = d.sinistre[Posto(i - d.mazzo.primo)];

        auto* intestazione = new EtichettaBersaglio(i, area);
        Nomina(intestazione, QStringLiteral("EtNumero"), i);
        intestazione->setGeometry(Twips(sinistra, 2040, d.larghezza, 615));
        ImpostaColonnaUnita(intestazione, d.tipo, i, 18, false, sfondo);
        connect(intestazione, &EtichettaBersaglio::Rilasciato, this, &FormOrdinamento::EtNumero_DragDrop);
        // Stored by unit index, the same index the header reports on a drop.
        EtNumero[Posto(i)] = intestazione;

        auto* tessera = new BottoneTrascinabile(area);
        Nomina(tessera, QStringLiteral("ComandoNumero"), i);
        tessera->setGeometry(Twips(sinistra, 3600, d.larghezza, 615));
        tessera->setFont(Carattere(QStringLiteral("Arial"), d.puntiTessere));
        ComandoNumero[Posto(i)] = tessera;
    }

    Label4 = CreaIstruzione(area, QStringLiteral("Trascina ogni simbolo al posto esatto nell'abaco"),
                            Twips(d.label4Sinistra, d.label4Alto, 5505, 285));
}

void FormOrdinamento::ControllaCompletamento()
{
    // A row is complete with one right drop per symbol.
    if (Posizionati != static_cast<int>(disegno_.simboli.size()))
        return;
    SegnaEsatto();
    AttendiOProsegui();
}

void FormOrdinamento::EtNumero_DragDrop(int Index, BottoneTrascinabile* Source)
{
    const QString& simbolo = M.Unita[Posto(Index)];
    // An emptied tile matches no header: every symbol the window wrote has a letter.
    if (!Source->text().isEmpty() && Source->text() == simbolo) {
        MostraEsito(true);
        ++Posizionati;
        EtNumero[Posto(Index)]->setText(simbolo);
        // An empty tile fails the check above on any later drop, so each tile counts once.
        Source->setText(QString());
        ControllaCompletamento();
    } else {
        MostraEsito(false);
        SegnaErrato();
    }
}

void FormOrdinamento::Form_Load()
{
    PreparaAvanti();
    AzzeraEtichette();
    for (int i = disegno_.mazzo.primo; i <= disegno_.mazzo.ultimo; ++i)
        M.Unita[Posto(i)] = disegno_.simboli[Posto(i - disegno_.mazzo.primo)].toString();
    NuovoEsercizio();
}

void FormOrdinamento::NuovoEsercizio()
{
    CaricaColori();
    Posizionati = 0;
    for (int i = disegno_.mazzo.primo; i <= disegno_.mazzo.ultimo; ++i) {
        EtNumero[Posto(i)]->setText(QString());
        // Refilled for every exercise, because Distribuisci empties each entry it deals.
        SimboliRimasti[Posto(i)] = M.Unita[Posto(i)];
    }
    const SimboliPerIndice tessere = Distribuisci(SimboliRimasti, disegno_.mazzo, M.Rnd());
    for (int i = disegno_.mazzo.primo; i <= disegno_.mazzo.ultimo; ++i)
        ComandoNumero[Posto(i)]->setText(tessere[Posto(i)]);
}
