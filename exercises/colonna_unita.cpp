/*
 * Styles one label of a unit row: Arial at the given size, centred at the top, boxed when bordo is
 * set, and on the red background when the index is one of the kind's base units, else on sfondo.
 */
#include "exercises/colonna_unita.h"

#include "platform/design.h"

#include <QLabel>
#include <algorithm>

void ImpostaColonnaUnita(QLabel* colonna, TipoMisura tipo, int indice, double punti, bool bordo,
                         std::uint32_t sfondo)
{
    const auto base = TabellaDi(tipo).UnitaBase;
    const bool rossa = std::find(base.begin(), base.end(), indice) != base.end();
    colonna->setFont(Carattere(QStringLiteral("Arial"), punti));
    colonna->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (bordo)
        colonna->setFrameStyle(QFrame::Box | QFrame::Plain);
    ImpostaSfondo(colonna, Colore(rossa ? 0x000000FF : sfondo));
    ImpostaTesto(colonna, Colore(ColoreTestoFinestra));
}
