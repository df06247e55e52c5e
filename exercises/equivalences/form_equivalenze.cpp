/*
 * Builds and runs one equivalence exercise window from its DisegnoEquivalenze.
 * CreaControlliFamiglia lays out the header labels, the question label Label3 and the answer box
 * Text1. Form_Load may zero the shared counters and writes the kind's symbols into the shared unit
 * table. Form_Activate and BottoneAvanti_Click ask a new question, and NuovaDomanda leaves the
 * expected answer in Risultato. When Enter is pressed in Text1, Text1_KeyUp judges the answer
 * against Risultato with RispostaGiusta.
 */
#include "exercises/equivalences/form_equivalenze.h"

#include "exercises/equivalences/generatore_equivalenze.h"
#include "exercises/equivalences/giudizio.h"
#include "platform/controlli.h"
#include "platform/design.h"
#include "exercises/colonna_unita.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QLabel>

FormEquivalenze::FormEquivalenze(Modulo1& modulo, const DisegnoEquivalenze& disegno)
    : FormEsercizio(modulo, QString::fromLatin1(disegno.finestra)), disegno_(disegno)
{
}

void FormEquivalenze::CreaControlliFamiglia(QWidget* area)
{
    const auto& d = disegno_;
    EtNumero.clear();
    // The headers stop at the first null entry or at the end of the array, whichever comes first.
    for (int k = 0; k < static_cast<int>(d.intestazioni.size()) && d.intestazioni[k]; ++k) {
        auto* l = new QLabel(QString::fromUtf8(d.intestazioni[k]), area);
        Nomina(l, QStringLiteral("EtNumero"), k);
        l->setGeometry(Twips(d.intestazioniSinistra + d.intestazioniPasso * k, d.intestazioniAlto,
                             d.intestazioniLarghezza, d.intestazioniAltezza));
        ImpostaColonnaUnita(l, d.tipo, k, 18);
        EtNumero.emplace_back(l);
    }

    auto* domanda = new QLabel(area);
    Nomina(domanda, QStringLiteral("Label3"));
    domanda->setGeometry(Twips(d.label3.sinistra, d.label3.alto, d.label3.larghezza, d.label3.altezza));
    domanda->setFont(Carattere(QStringLiteral("Arial"), d.label3.punti));
    domanda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImpostaSfondo(domanda, Colore(ColoreSfondoFinestra));
    ImpostaTesto(domanda, Colore(ColoreTestoFinestra));
    Label3 = domanda;

    auto* risposta = new CasellaTesto(area);
    Nomina(risposta, QStringLiteral("Text1"));
    risposta->setGeometry(Twips(d.text1.sinistra, d.text1.alto, d.text1.larghezza, d.text1.altezza));
    risposta->setFont(Carattere(QStringLiteral("Arial"), d.text1.punti));
    risposta->setAlignment(Qt::AlignCenter);
    connect(risposta, &CasellaTesto::KeyUp, this, [this](int tasto) { Text1_KeyUp(tasto); });
    Text1 = risposta;
}

void FormEquivalenze::Form_Load()
{
    // The counters start again only when the design asks for it; otherwise the counts of an
    // earlier window carry on.
    if (disegno_.azzeraContatori) {
        M.ContaEsatti = 0;
        M.ContaErrati = 0;
    }
    AzzeraEtichette();
    // TestoEquivalenza later reads M.Unita at the source index, so the symbols must be in the
    // table before a question is written.
    ScriviUnita(TabellaDi(disegno_.tipo).Simboli);
}

void FormEquivalenze::Form_Activate()
{
    PreparaAvanti();
    Text1->setEnabled(true);
    NuovaDomanda();
}

void FormEquivalenze::NuovaDomanda()
{
    CaricaColori();
    Text1->clear();
    // Each question takes four draws from the shared generator.
    const Equivalenza item = GeneraEquivalenza(disegno_.tipo, M.Rnd());
    Risultato = item.Risultato;
    Label3->setText(TestoEquivalenza(item, M.Unita));
    Text1->setFocus();
}

void FormEquivalenze::Text1_KeyUp(int tasto)
{
    const QString testo = Text1->text();
    // Any other key, or Enter on an empty box, does nothing.
    if ((tasto != Qt::Key_Return && tasto != Qt::Key_Enter) || testo.isEmpty())
        return;
    if (RispostaGiusta(testo, Risultato)) {
        MostraEsito(true);
        SegnaEsatto();
        AttendiOProsegui();
    } else {
        MostraEsito(false);
        SegnaErrato();
        // A wrong answer leaves the box enabled and focused for another try.
        Text1->setFocus();
    }
}

// There is only one answer box, so the index passed in is not needed.
void FormEquivalenze::BloccaRisposte(int)
{
    Text1->setEnabled(false);
}

void FormEquivalenze::SbloccaRisposte()
{
    Text1->setEnabled(true);
    Text1->setFocus();
}

// The box is unlocked before the new question so that NuovaDomanda can give it focus.
void FormEquivalenze::BottoneAvanti_Click()
{
    SbloccaRisposte();
    BottoneAvanti->setEnabled(false);
    NuovaDomanda();
}

void FormEquivalenze::mnustampa_Click()
{
    // The sheet window is shown only after it has been told which kind of measure to print.
    M.TipoScheda = static_cast<std::int16_t>(disegno_.tipo);
    M.Forms().Mostra(NomiFinestre::SchedaEquivalenze);
}
