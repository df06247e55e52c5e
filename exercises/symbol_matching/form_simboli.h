#pragma once

#include "exercises/symbol_matching/disegno_simboli.h"
#include "shell/form_esercizio.h"

#include <QPointer>
#include <cstdint>
#include <vector>

class BottoneGrafico;
class QLabel;

// A symbol matching window: the name of a unit, and one button per unit symbol to press.
class FormSimboli final : public FormEsercizio {
    Q_OBJECT
public:
    FormSimboli(Modulo1& modulo, const DisegnoSimboli& disegno);

    QPointer<QLabel> EtNumero;
    std::vector<QPointer<BottoneGrafico>> ComandoNumero;

    // The unit asked now and the one asked before; they outlive the window's controls.
    std::int16_t Domanda = 0;
    std::int16_t DomandaPrecedente = 0;

protected:
    void CreaControlliFamiglia(QWidget* area) override;
    void Form_Load() override;
    void NuovoElemento() override { NuovaDomanda(); }
    void BloccaRisposte(int Index) override;
    void SbloccaRisposte() override;

private:
    void ComandoNumero_Click(int Index);
    void NuovaDomanda();
    int N() const;

    const DisegnoSimboli& disegno_;
};
