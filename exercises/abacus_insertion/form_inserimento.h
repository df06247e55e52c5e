#pragma once

#include "exercises/abacus_insertion/disegno_inserimento.h"
#include "shell/form_esercizio.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

class BottoneTrascinabile;
class EtichettaBersaglio;
class QLabel;

// An abacus insertion window: a measure such as "m 34,5" whose digits the learner drags onto
// the columns of the abacus, one drop judged at a time.
class FormInserimento final : public FormEsercizio {
    Q_OBJECT
public:
    FormInserimento(Modulo1& modulo, const DisegnoInserimento& disegno);

    std::vector<QPointer<EtichettaBersaglio>> EtNumero;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    std::array<QPointer<BottoneTrascinabile>, 3> ComandoNumero;
    std::array<QPointer<QLabel>, 2> virgola;

    // Digits of the measure on screen already on their column, and how many it has.
    std::int16_t Posizionati = 0;
    std::int16_t NumeroCifre = 0;

    // The symbol of the column where a digit button belongs, kept on the button as its tag.
    static QString Tag(const QObject* bottone);

protected:
    void CreaControlliFamiglia(QWidget* area) override;
    void NuovoElemento() override { NuovoEsercizio(); }
    void Form_Load() override;
    void mnustampa_Click() override;

private:
    void ControllaCompletamento();
    void EtNumero_DragDrop(int Index, BottoneTrascinabile* Source);
    void NuovoEsercizio();

    const DisegnoInserimento& disegno_;
};
