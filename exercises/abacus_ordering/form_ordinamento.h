#pragma once

#include "exercises/abacus_ordering/disegno_ordinamento.h"
#include "shell/form_esercizio.h"

#include <QPointer>
#include <array>
#include <cstdint>

class BottoneTrascinabile;
class EtichettaBersaglio;
class QLabel;

// An abacus ordering window: the unit symbols, dealt onto tiles in random order, which the
// learner drags onto their headers, one drop judged at a time.
class FormOrdinamento final : public FormEsercizio {
    Q_OBJECT
public:
    FormOrdinamento(Modulo1& modulo, const DisegnoOrdinamento& disegno);

    // By unit index; null at the indices the window has no header or tile for.
    std::array<QPointer<EtichettaBersaglio>, MassimoTessere> EtNumero;
    std::array<QPointer<BottoneTrascinabile>, MassimoTessere> ComandoNumero;
    QPointer<QLabel> Label4;

    // Tiles of the row on screen already on their header.
    std::int16_t Posizionati = 0;
    // The symbols not yet dealt, by unit index; empty after every deal.
    SimboliPerIndice SimboliRimasti;

protected:
    void CreaControlliFamiglia(QWidget* area) override;
    void NuovoElemento() override { NuovoEsercizio(); }
    void Form_Load() override;

private:
    void ControllaCompletamento();
    void EtNumero_DragDrop(int Index, BottoneTrascinabile* Source);
    void NuovoEsercizio();

    const DisegnoOrdinamento& disegno_;
};
