#pragma once

#include "shell/form_orvanta.h"

#include <QSize>

// A stand-in exercise or printing window that only counts what the lifecycle runs.
class FormFinta final : public FormColorata {
    Q_OBJECT
public:
    FormFinta(Modulo1& m, QString nome) : FormColorata(m, std::move(nome)) {}

    int caricamenti = 0;
    int attivazioni = 0;

protected:
    QSize DimensioniTwips() const override { return {4500, 3000}; }
    void CreaControlli(QWidget*) override {}
    void Form_Load() override { ++caricamenti; }
    void Form_Activate() override { ++attivazioni; }
};
