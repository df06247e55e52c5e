/*
 * The start screen: two title labels and an "Avvio" button drawn with the same picture as the
 * program icon. Loading the window sets its colours. Pressing the button opens the menu window and
 * then unloads this one.
 */
#include "shell/form_avvio.h"

#include "platform/controlli.h"
#include "platform/design.h"
#include "shell/immagini.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QLabel>
#include <QMainWindow>

FormAvvio::FormAvvio(Modulo1& modulo) : FormColorata(modulo, NomiFinestre::Avvio) {}

void FormAvvio::CreaControlli(QWidget* area)
{
    struct Titolo {
        const char* testo;
        QRect posto;
        double punti;
    };
    const Titolo titoli[2] = {
        {"Orvanta", Twips(240, 1320, 9135, 3135), 60},
        {"Pernolia", Twips(2280, 240, 4935, 615), 18},
    };
    // Both labels take the name Label2 with indices 0 and 1, and fill the Label2 array in that
    // same order.
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(titoli[i].testo), area);
        Nomina(l, QStringLiteral("Label2"), i);
        l->setGeometry(titoli[i].posto);
        l->setFont(Carattere(QStringLiteral("Arial"), titoli[i].punti));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImpostaTesto(l, Colore(ColoreTestoFinestra));
        Label2[i] = l;
    }
    auto* avvio = new BottoneImmagine(Immagini::TestaAsinello(), QStringLiteral("Avvio"), area);
    Nomina(avvio, QStringLiteral("Command1"));
    avvio->setGeometry(Twips(2760, 4800, 4425, 1305));
    avvio->setFont(Carattere(QStringLiteral("Arial"), 24));
    connect(avvio, &QToolButton::clicked, this, &FormAvvio::Command1_Click);
    avvio->setFocus();
    Command1 = avvio;
}

void FormAvvio::Form_Load()
{
    CaricaColori();
}

void FormAvvio::Command1_Click()
{
    // The menu is shown first and this window unloaded after, so the menu is already open when the
    // start screen goes.
    M.Forms().Mostra(NomiFinestre::Menu);
    Unload();
}
