/*
 * Runs one symbol matching window from its DisegnoSimboli. CreaControlliFamiglia lays out a boxed
 * label for the unit name and one button per drawable unit. Form_Load writes the unit names into
 * the shared table and asks the first question. A button press is judged by comparing its index
 * with Domanda. BloccaRisposte(Index) turns the given button red and disables every button, while
 * SbloccaRisposte enables them all again in grey. Domanda and DomandaPrecedente are members, so a
 * question is never asked twice in a row, even after the controls are rebuilt.
 */
#include "exercises/symbol_matching/form_simboli.h"

#include "exercises/symbol_matching/domanda_simboli.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "shell/modulo1.h"

#include <QLabel>

namespace {
constexpr std::uint32_t ColoreBottone = 0x8000000F;
constexpr std::uint32_t Grigio = 0x00C0C0C0;
constexpr std::uint32_t Rosso = 0x000000FF;
} // namespace

FormSimboli::FormSimboli(Modulo1& modulo, const DisegnoSimboli& disegno)
    : FormEsercizio(modulo, QString::fromLatin1(disegno.finestra)), disegno_(disegno)
{
}

// This count sizes both the row of buttons and the range of the draw.
int FormSimboli::N() const
{
    return TabellaDi(disegno_.tipo).NumeroUnita;
}

void FormSimboli::CreaControlliFamiglia(QWidget* area)
{
    const auto& d = disegno_;
    auto* nome = new QLabel(area);
    Nomina(nome, QStringLiteral("EtNumero"));
    nome->setGeometry(Twips(d.etNumeroSinistra, d.etNumeroAlto, 5055, 615));
    nome->setFont(Carattere(QStringLiteral("Arial"), 18));
    nome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nome->setFrameStyle(QFrame::Box | QFrame::Plain);
    ImpostaSfondo(nome, Colore(0x00FFFFFF));
    ImpostaTesto(nome, Colore(ColoreTestoFinestra));
    EtNumero = nome;

    ComandoNumero.clear();
    // The design must hold a caption for each of the N buttons: 7, 6, 10 and 7 for the four kinds.
    for (int i = 0; i < N(); ++i) {
        auto* b = new BottoneGrafico(QString::fromUtf8(d.simboli[static_cast<std::size_t>(i)]), area);
        Nomina(b, QStringLiteral("ComandoNumero"), i);
        b->setGeometry(Twips(d.bottoniSinistra + d.bottoniPasso * i, d.bottoniAlto, d.bottoniLarghezza, 615));
        b->setFont(Carattere(QStringLiteral("Arial"), d.puntiBottoni));
        // Only the design's grigio index starts grey, and a value of -1 matches no button.
        b->ImpostaColore(Colore(i == d.grigio ? Grigio : ColoreBottone));
        connect(b, &QPushButton::clicked, this, [this, i] { ComandoNumero_Click(i); });
        ComandoNumero.emplace_back(b);
    }
}

void FormSimboli::ComandoNumero_Click(int Index)
{
    // A button's index and Domanda count from the same first drawable unit, so they match only on
    // the right symbol.
    if (Index == Domanda) {
        MostraEsito(true);
        SegnaEsatto();
        AttendiOProsegui(Index);
    } else {
        MostraEsito(false);
        SegnaErrato();
    }
}

void FormSimboli::Form_Load()
{
    PreparaAvanti();
    AzzeraEtichette();
    ScriviUnita(NomiDomande(disegno_.tipo));
    NuovaDomanda();
}

void FormSimboli::NuovaDomanda()
{
    CaricaColori();
    Domanda = EstraiDomanda(N(), DomandaPrecedente, M.Rnd());
    // This read relies on Form_Load having written the names from index 0.
    EtNumero->setText(M.Unita[static_cast<std::size_t>(Domanda)]);
    DomandaPrecedente = Domanda;
}

void FormSimboli::BloccaRisposte(int Index)
{
    // Index must be a valid button index, because it is used directly to pick the button.
    ComandoNumero[static_cast<std::size_t>(Index)]->ImpostaColore(Colore(Rosso));
    for (auto& b : ComandoNumero)
        b->setEnabled(false);
}

void FormSimboli::SbloccaRisposte()
{
    for (auto& b : ComandoNumero) {
        b->setEnabled(true);
        // After unlocking, every button is grey, including those that the design coloured as
        // buttons.
        b->ImpostaColore(Colore(Grigio));
    }
}
