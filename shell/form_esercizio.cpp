/*
 * Base for the exercise windows. It reads the window's frame from the Cornici table at
 * construction. From that frame it builds the shared counters, face icons, forward button and
 * menu, then calls CreaControlliFamiglia for the family's own controls. The right and wrong counts
 * live in the module M and are shown in two labels. A happy or sad face marks the last answer.
 * After an answer, if the forward button is visible, answers are locked until it is pressed;
 * otherwise the next item comes at once.
 */
#include "shell/form_esercizio.h"

#include "platform/controlli.h"
#include "platform/design.h"
#include "platform/numbers.h"
#include "shell/cornici.h"
#include "shell/immagini.h"
#include "shell/modulo1.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// CorniceDi aborts on an unknown name, so building this with a name missing from the frame table
// ends the program.
FormEsercizio::FormEsercizio(Modulo1& modulo, QString nome)
    : FormColorata(modulo, std::move(nome)), cornice_(CorniceDi(Nome()))
{
}

QSize FormEsercizio::DimensioniTwips() const
{
    return {cornice_.areaL, cornice_.areaA};
}

bool FormEsercizio::AvantiVisibile() const
{
    return BottoneAvanti && !BottoneAvanti->isHidden();
}

void FormEsercizio::CreaControlli(QWidget* area)
{
    Finestra()->setWindowIcon(Immagini::Faccina());
    area->setFont(Carattere(QStringLiteral("Arial"), cornice_.puntiFinestra));
    // Label1's corner anchors the counters and faces. For example, FormeqL's 600,375 puts
    // EtichettaEsatti at 1440,255 and the faces at 6120,120 twips.
    const int x = cornice_.label1X;
    const int y = cornice_.label1Y;

    auto etichetta = [area](const char* nome, const QString& testo, QRect posto, double punti) {
        auto* l = new QLabel(testo, area);
        Nomina(l, QLatin1String(nome));
        l->setGeometry(posto);
        l->setFont(Carattere(QStringLiteral("Arial"), punti));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImpostaTesto(l, Colore(ColoreTestoFinestra));
        return l;
    };
    Label1 = etichetta("Label1", QStringLiteral("Esatti"), Twips(x, y, 735, 375), 12);
    EtichettaEsatti = etichetta("EtichettaEsatti", QString(), Twips(x + 840, y - 120, 975, 615), 18);
    Label2 = etichetta("Label2", QStringLiteral("Errati"), Twips(x + 2400, y, 735, 495), 12);
    EtichettaErrati = etichetta("EtichettaErrati", QString(), Twips(x + 3240, y - 120, 855, 615), 18);

    // Both faces share one spot. ComandoIconaSi starts hidden, and MostraEsito keeps exactly one
    // of the two visible.
    auto faccia = [area, x, y](const char* nome, const QIcon& immagine) {
        auto* b = new BottoneImmagine(immagine, QString(), area);
        Nomina(b, QLatin1String(nome));
        b->setGeometry(Twips(x + 5520, y - 255, 855, 750));
        // A picture of the last judgement: pressing it does nothing and takes no focus.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ComandoIconaSi = faccia("ComandoIconaSi", Immagini::FacciaFelice());
    ComandoIconaSi->hide();
    ComandoIconaNo = faccia("ComandoIconaNo", Immagini::FacciaTriste());

    auto* avanti = new BottoneImmagine(Immagini::FrecciaAvanti(), QStringLiteral("avanti"), area);
    Nomina(avanti, QStringLiteral("BottoneAvanti"));
    avanti->setGeometry(Twips(cornice_.avantiX, cornice_.avantiY, 1935, 975));
    avanti->setFont(Carattere(QStringLiteral("Arial"), 14.25));
    avanti->hide();
    connect(avanti, &QToolButton::clicked, this, [this] { BottoneAvanti_Click(); });
    BottoneAvanti = avanti;

    CreaMenu();
    CreaControlliFamiglia(area);
}

void FormEsercizio::CreaMenu()
{
    QMenuBar* barra = BarraMenu();
    auto voce = [this, barra](const char* nome, const QString& testo, void (FormEsercizio::*azione)()) {
        QAction* a = barra->addAction(testo);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, azione);
    };
    // Trailing blanks pad each caption on the menu bar, and the print item is added only for
    // frames with conStampa.
    voce("MenuAzzera", QStringLiteral("Azzera conteggio") + QString(cornice_.bianchiAzzera, u' '),
         &FormEsercizio::MenuAzzera_Click);
    if (cornice_.conStampa)
        voce("mnustampa", QStringLiteral("Stampa scheda") + QString(8, u' '),
             &FormEsercizio::mnustampa_Click);
    voce("MenuInformazioni",
         QStringLiteral("Informazioni") + QString(cornice_.bianchiInformazioni, u' '),
         &FormEsercizio::MenuInformazioni_Click);
    voce(cornice_.nomeEsci, QStringLiteral("Esci"), &FormEsercizio::mnuesci_Click);
}

void FormEsercizio::PreparaAvanti()
{
    // With AttendiBottone set, the button is shown but disabled until an answer enables it.
    // Without it the button stays hidden, and AttendiOProsegui then moves straight to the next
    // item.
    if (M.AttendiBottone) {
        BottoneAvanti->setVisible(true);
        BottoneAvanti->setEnabled(false);
    } else {
        BottoneAvanti->setVisible(false);
    }
}

void FormEsercizio::MostraEsito(bool giusto)
{
    if (giusto) {
        ComandoIconaSi->setVisible(true);
        ComandoIconaNo->setVisible(false);
    } else {
        ComandoIconaSi->setVisible(false);
        ComandoIconaNo->setVisible(true);
    }
}

void FormEsercizio::SegnaEsatto()
{
    // The count is raised before it is written, so the label shows the new total, for example 4
    // after 3.
    Incrementa(M.ContaEsatti);
    M.Suoni().SuonoGiusto();
    ScriviEsatti(StrIntero(M.ContaEsatti));
}

void FormEsercizio::SegnaErrato()
{
    M.Suoni().SuonoSbagliato();
    Incrementa(M.ContaErrati);
    ScriviErrati(StrIntero(M.ContaErrati));
}

void FormEsercizio::AttendiOProsegui(int mossa)
{
    // The button's visibility, set in PreparaAvanti, picks the path. If it is visible, answers
    // stay locked with mossa until BottoneAvanti_Click unlocks them and draws the next item.
    if (AvantiVisibile()) {
        BottoneAvanti->setEnabled(true);
        BloccaRisposte(mossa);
    } else {
        NuovoElemento();
    }
}

void FormEsercizio::BottoneAvanti_Click()
{
    BottoneAvanti->setEnabled(false);
    SbloccaRisposte();
    NuovoElemento();
}

void FormEsercizio::AzzeraConteggio()
{
    // Both the labels and the module's counters go back to zero.
    AzzeraEtichette();
    M.ContaEsatti = 0;
    M.ContaErrati = 0;
}

void FormEsercizio::AzzeraEtichette()
{
    ScriviEsatti(QStringLiteral("0"));
    ScriviErrati(QStringLiteral("0"));
}

void FormEsercizio::ScriviEsatti(const QString& testo)
{
    EtichettaEsatti->setText(testo);
    // Pixel(975) is the designed width, and Label2's x is the bound passed for the label's growth;
    // the wrong-answer label is bounded by the faces instead.
    AllargaPerIlTesto(EtichettaEsatti, Pixel(975), Label2->x());
}

void FormEsercizio::ScriviErrati(const QString& testo)
{
    EtichettaErrati->setText(testo);
    AllargaPerIlTesto(EtichettaErrati, Pixel(855), ComandoIconaSi->x());
}

void FormEsercizio::ScriviUnita(std::span<const QStringView> simboli)
{
    // Copies one symbol per index into the module's shared Unita table. Entries past
    // simboli.size() keep whatever an earlier window wrote there.
    for (std::size_t i = 0; i < simboli.size(); ++i)
        M.Unita[i] = simboli[i].toString();
}

void FormEsercizio::MenuAzzera_Click()
{
    AzzeraConteggio();
}

void FormEsercizio::MenuInformazioni_Click()
{
    M.MostraInformazioni();
}

void FormEsercizio::mnuesci_Click()
{
    M.TornaAlMenu();
}
