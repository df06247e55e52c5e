#include "platform/disegno_area.h"

#include "platform/registrazione.h"

#include <QPlainTextEdit>
#include <utility>
#include <vector>

QPicture DisegnoArea(QWidget* area)
{
    // A box that cannot be edited from the keyboard draws no cursor (one of no width would
    // still be a hairline on paper); the boxes get their own way back once drawn.
    std::vector<std::pair<QPlainTextEdit*, Qt::TextInteractionFlags>> caselle;
    for (QPlainTextEdit* casella : area->findChildren<QPlainTextEdit*>()) {
        const Qt::TextInteractionFlags modo = casella->textInteractionFlags();
        caselle.emplace_back(casella, modo);
        casella->setTextInteractionFlags(modo & ~(Qt::TextEditable | Qt::TextSelectableByKeyboard));
    }
    QPicture disegno = RegistraRitagliato(area);
    disegno.setBoundingRect(area->rect());
    for (const auto& [casella, modo] : caselle)
        casella->setTextInteractionFlags(modo);
    return disegno;
}
