#pragma once

#include "printing/disegno_fogli.h"
#include "shell/form_orvanta.h"

#include <QPointer>
#include <vector>

class Linea;
class QLabel;
class QPlainTextEdit;

// An abacus sheet: an empty grid with a random measure beside each row, new at every
// activation, which the pupil fills in on paper once it is printed.
class FormFoglioAbaco final : public FormOrvanta {
    Q_OBJECT
public:
    FormFoglioAbaco(Modulo1& modulo, const DisegnoFoglio& disegno);

    // Writes a new random measure beside every row.
    void PreparaScheda();

    QPointer<QPlainTextEdit> Text2;
    std::vector<QPointer<QLabel>> EtMisura;
    // By header index; the grids' headers are the only members.
    std::vector<QPointer<QLabel>> Label1;
    std::vector<QPointer<Linea>> Linee;

    static const QString TestoText2;

protected:
    QSize DimensioniTwips() const override { return {9405, 6870}; }
    std::optional<QPoint> PosizioneTwips() const override { return QPoint{1005, 1110}; }
    void CreaControlli(QWidget* area) override;
    void Form_Activate() override;

private:
    void CreaGriglia(QWidget* area, const GrigliaFoglio& griglia, int& verticali);
    void mnuesci_Click();
    void mnustampa_Click();

    const DisegnoFoglio& disegno_;
};
