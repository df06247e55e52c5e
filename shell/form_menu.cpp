/*
 * Builds the main menu window: sixteen exercise buttons laid out from the Esercizi table, two
 * radio options that choose whether exercises go on by themselves or wait for a button, and an
 * exit button. Clicking an exercise shows that window by name through the shared registry and then
 * unloads the menu. The options write straight into Modulo1's AttendiBottone flag, and Form_Load
 * reads that flag back each time the menu loads, so the radios show the current mode.
 */
#include "shell/form_menu.h"

#include "platform/controlli.h"
#include "platform/design.h"
#include "shell/modulo1.h"
#include "shell/nomi_finestre.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <algorithm>
#include <vector>

// Positions are in twips: left 480 for the first eight rows and 5380 for the rest, which makes two
// columns. The tabIndex values 1 to 16 and the numero values 2 to 17 each appear once.
const std::array<FormMenu::VoceEsercizio, 16> FormMenu::Esercizi = {{
    {11, "              Ordinare l'abaco                 misure di lunghezza", 480, 105, 10, "FormOrdl"},
    {10, "              Ordinare l'abaco                 misure di capacità ", 480, 840, 9, "FormOrdc"},
    {12, "              Ordinare l'abaco                 misure di peso", 480, 1575, 11, "FormOrdp"},
    {13, "              Ordinare l'abaco                 misure di superficie", 480, 2310, 12, "FormOrds"},
    {15, "    Abbinare il simbolo alla parola      misure di lunghezza", 480, 3045, 14, "FormSimL"},
    {14, "    Abbinare il simbolo alla parola      misure di capacità", 480, 3780, 13, "FormSimC"},
    {16, "    Abbinare il simbolo alla parola      misure di peso", 480, 4515, 15, "FormSimP"},
    {17, "    Abbinare il simbolo alla parola      misure di superficie", 480, 5250, 16, "FormSimS"},
    {8, "              Inserire nell'abaco                 misure di lunghezza", 480, 6000, 7, "FormInsL"},
    {6, "              Inserire nell'abaco                 misure di capacità ", 5380, 120, 5, "FormInsC"},
    {7, "              Inserire nell'abaco                 misure di peso", 5380, 855, 6, "FormInsP"},
    {9, "              Inserire nell'abaco               misure di superficie", 5380, 1590, 8, "FormInsS"},
    {2, " Equivalenze con misure di lunghezza", 5380, 2340, 2, "FormeqL"},
    {3, " Equivalenze con misure di peso", 5380, 3060, 3, "Formeqp"},
    {5, " Equivalenze con misure di capacità", 5380, 3780, 1, "FormeqC"},
    {4, " Equivalenze con misure di superficie", 5380, 4500, 4, "FormeqS"},
}};

FormMenu::FormMenu(Modulo1& modulo) : FormColorata(modulo, NomiFinestre::Menu) {}

void FormMenu::CreaControlli(QWidget* area)
{
    // Controls in the order of their tab index.
    std::vector<std::pair<int, QWidget*>> ordine;

    // One font is shared by every exercise button and both options; Esci gets its own larger one.
    const QFont carattere = Carattere(QStringLiteral("Arial"), 9.75);
    for (const VoceEsercizio& v : Esercizi) {
        auto* b = new BottoneACapo(QString::fromUtf8(v.testo), area);
        Nomina(b, QStringLiteral("Command%1").arg(v.numero));
        b->setGeometry(Twips(v.sinistra, v.alto, 3735, 615));
        b->setFont(carattere);
        const QString finestra = QString::fromUtf8(v.apre);
        // The window name is captured by value, so each lambda keeps its own copy after this loop
        // iteration ends.
        connect(b, &QPushButton::clicked, this, [this, finestra] { CommandEsercizio_Click(finestra); });
        // numero runs from 2 to 17 and so fits the 18 slots; slot 0 stays empty and slot 1 is
        // filled by Esci below.
        Command[static_cast<std::size_t>(v.numero)] = b;
        ordine.emplace_back(v.tabIndex, b);
    }

    struct VoceOpzione {
        const char* testo;
        int alto;
        int larghezza;
        int tabIndex;
    };
    const VoceOpzione opzioni[2] = {
        {"prosegue automaticamente  negli esercizi", 5160, 3855, 17},
        {"attende la pressione del bottone per proseguire", 5760, 3975, 18},
    };
    auto* gruppo = new QButtonGroup(area);
    for (int i = 0; i < 2; ++i) {
        auto* o = new OpzioneACapo(QString::fromUtf8(opzioni[i].testo), area);
        Nomina(o, QStringLiteral("Option1"), i);
        o->setGeometry(Twips(5380, opzioni[i].alto, opzioni[i].larghezza, 615));
        o->setFont(carattere);
        // The group makes the two options exclusive; ids 0 and 1 match the index later passed to
        // Option1_Click.
        gruppo->addButton(o, i);
        // Only the learner's click is a choice; selecting at load is not.
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[static_cast<std::size_t>(i)] = o;
        ordine.emplace_back(opzioni[i].tabIndex, o);
    }
    // The wait option starts checked until Form_Load applies the shared flag.
    Option1[1]->setChecked(true);

    auto* esci = new BottoneACapo(QStringLiteral("Esci"), area);
    Nomina(esci, QStringLiteral("Command1"));
    esci->setGeometry(Twips(5380, 6480, 3735, 735));
    esci->setFont(Carattere(QStringLiteral("Arial"), 18));
    connect(esci, &QPushButton::clicked, this, &FormMenu::Command1_Click);
    Command[1] = esci;
    // Tab index 0 makes Esci sort first in the tab chain, and it is also the control that takes
    // focus.
    ordine.emplace_back(0, esci);

    // Sorting by tabIndex gives the order Esci, exercises 1 to 16, then the options 17 and 18;
    // linking each pair of neighbours sets the whole tab cycle.
    std::sort(ordine.begin(), ordine.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1].second, ordine[i].second);
    for (auto& [indice, controllo] : ordine)
        controllo->setFocusPolicy(Qt::StrongFocus);
    esci->setFocus();
}

void FormMenu::Form_Load()
{
    // The radios follow the shared flag, which Main sets to true at start and Option1_Click
    // changes afterwards.
    if (M.AttendiBottone)
        Option1[1]->setChecked(true);
    else
        Option1[0]->setChecked(true);
    CaricaColori();
    // The option backgrounds are set only after the new colour has been drawn.
    for (auto& o : Option1)
        ImpostaSfondo(o, ColoreSfondo());
}

void FormMenu::CommandEsercizio_Click(const QString& finestra)
{
    // A window not built into this program leaves the menu as it is.
    if (!M.Forms().Esiste(finestra))
        return;
    // The exercise window is shown first and the menu is unloaded after it.
    M.Forms().Mostra(finestra);
    Unload();
}

void FormMenu::Command1_Click()
{
    // The program ends only if the learner answers yes in the box.
    M.ChiediUscita();
}

void FormMenu::Option1_Click(int Index)
{
    // Index 0 means automatic advance and index 1 means waiting for the button, so only index 1
    // sets AttendiBottone to true.
    M.AttendiBottone = Index != 0;
}
