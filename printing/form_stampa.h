#pragma once

#include "shell/form_orvanta.h"

#include <QPointer>

class CasellaMultiriga;
class QListWidget;
class QToolButton;
struct DisegnoScheda;

// The equivalence worksheet: twenty random items of one kind in an editable box, their
// answers in a hidden one, both built anew at every activation, and both printable.
class FormStampa final : public FormOrvanta {
    Q_OBJECT
public:
    explicit FormStampa(Modulo1& modulo);

    // Each appends its sheet, title block and twenty items, to both boxes.
    void FaiScheda1();
    void FaiScheda2();
    void FaiScheda3();
    void FaiScheda4();

    QPointer<CasellaMultiriga> txtCD;
    QPointer<QToolButton> btnCD;
    QPointer<QToolButton> Command1;
    QPointer<CasellaMultiriga> TextCor;
    QPointer<QListWidget> List1;
    QPointer<QToolButton> BottoneEsci;

protected:
    QSize DimensioniTwips() const override { return {9480, 6795}; }
    std::optional<QPoint> PosizioneTwips() const override { return QPoint{1035, 1140}; }
    void CreaControlli(QWidget* area) override;
    void Form_Activate() override;

private:
    void BottoneEsci_Click();
    void btnCD_Click();
    void Command1_Click();

    void AccodaScheda(const DisegnoScheda& disegno);
    // Every failure of the printer is ignored: nothing is shown and nothing changes.
    void StampaCasella(const CasellaMultiriga& casella, int larghezza);
};
