#pragma once

#include "exercises/equivalences/disegno_equivalenze.h"
#include "shell/form_esercizio.h"

#include <QPointer>
#include <vector>

class CasellaTesto;
class QLabel;

// An equivalence window: a question such as "km 3,5 = m", an answer box judged on Enter.
class FormEquivalenze final : public FormEsercizio {
    Q_OBJECT
public:
    FormEquivalenze(Modulo1& modulo, const DisegnoEquivalenze& disegno);

    QPointer<QLabel> Label3;
    QPointer<CasellaTesto> Text1;
    std::vector<QPointer<QLabel>> EtNumero;

    // The expected answer of the question on screen.
    double Risultato = 0;

protected:
    void CreaControlliFamiglia(QWidget* area) override;
    void Form_Load() override;
    void Form_Activate() override;
    void NuovoElemento() override { NuovaDomanda(); }
    void BloccaRisposte(int mossa) override;
    void SbloccaRisposte() override;
    void BottoneAvanti_Click() override;
    void mnustampa_Click() override;

private:
    void NuovaDomanda();
    void Text1_KeyUp(int tasto);

    const DisegnoEquivalenze& disegno_;
};
