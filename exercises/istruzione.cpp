#include "exercises/istruzione.h"

#include "platform/controlli.h"
#include "platform/design.h"

#include <QLabel>
#include <algorithm>

QLabel* CreaIstruzione(QWidget* area, const QString& testo, QRect posto)
{
    auto* istruzione = new QLabel(testo, area);
    Nomina(istruzione, QStringLiteral("Label4"));
    istruzione->setGeometry(posto);
    istruzione->setFont(Carattere(QStringLiteral("Arial"), 12));
    istruzione->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    istruzione->setWordWrap(true);
    // With Liberation Sans a sentence may be a pixel wider than its label: it grows downwards
    // rather than losing its last word.
    istruzione->resize(istruzione->width(),
                       std::max(istruzione->height(), istruzione->heightForWidth(istruzione->width())));
    ImpostaTesto(istruzione, Colore(ColoreTestoFinestra));
    return istruzione;
}
