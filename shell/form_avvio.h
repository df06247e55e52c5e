#pragma once

#include "shell/form_orvanta.h"

#include <QPointer>

class QLabel;
class QToolButton;

// The start screen: the series and program titles and the "Avvio" button.
class FormAvvio final : public FormColorata {
    Q_OBJECT
public:
    explicit FormAvvio(Modulo1& modulo);

    QPointer<QLabel> Label2[2];
    QPointer<QToolButton> Command1;

protected:
    QSize DimensioniTwips() const override { return {9780, 8115}; }
    std::optional<QPoint> PosizioneTwips() const override { return QPoint{1800, 1935}; }
    void CreaControlli(QWidget* area) override;
    void Form_Load() override;

private:
    void Command1_Click();
};
