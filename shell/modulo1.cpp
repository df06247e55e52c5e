/*
 * Holds the state shared for the whole run and the steps for start-up, the information box, exit
 * and the return to the menu. Each step goes through the services passed in at construction.
 */
#include "shell/modulo1.h"

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/random.h"
#include "shell/nomi_finestre.h"

#include <limits>

const QString Modulo1::TitoloProgramma = QStringLiteral("Orvanta");
const QString Modulo1::TestoInformazioni = QStringLiteral(
    "Orvanta\n\n"
    "Esercizi sulle unità di misura di lunghezza, capacità, peso e superficie: "
    "equivalenze, abaco e simboli.");

Modulo1::Modulo1(const Servizi& servizi)
    : servizi_(servizi), suoni_(servizi.rnd, servizi.suono, servizi.cartellaEseguibile)
{
}

void Modulo1::Main()
{
    // The generator is seeded before the first window is shown, so every later colour or sound
    // draw comes after it.
    servizi_.rnd.Randomize();
    AttendiBottone = true;
    servizi_.forms.Mostra(NomiFinestre::Avvio);
}

void Modulo1::MostraInformazioni()
{
    servizi_.dialoghi.MsgBox(TestoInformazioni, Bottoni::Ok, Icona::Informazione,
                             TitoloProgramma);
}

void Modulo1::ChiediUscita()
{
    if (servizi_.dialoghi.MsgBox(QStringLiteral("Vuoi uscire dal programma?"), Bottoni::SiNo,
                                 Icona::Domanda, TitoloProgramma) == Risposta::Si)
        servizi_.forms.TerminaProgramma();
}

void Modulo1::TornaAlMenu()
{
    if (servizi_.dialoghi.MsgBox(QStringLiteral("Vuoi tornare al menù?"), Bottoni::SiNo,
                                 Icona::Domanda, TitoloProgramma) != Risposta::Si)
        return;
    // The menu is shown before the exercise windows are closed, and both counters restart at zero.
    servizi_.forms.Mostra(NomiFinestre::Menu);
    for (const QString& nome : NomiFinestre::Esercizi)
        servizi_.forms.Chiudi(nome);
    ContaEsatti = 0;
    ContaErrati = 0;
}

void Incrementa(std::int16_t& contatore)
{
    // At 32767 the counter stays as it is: 32766 becomes 32767, and then stays there.
    if (contatore < std::numeric_limits<std::int16_t>::max())
        ++contatore;
}
