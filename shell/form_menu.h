#pragma once

#include "shell/form_orvanta.h"

#include <QPointer>
#include <array>

class QPushButton;
class QRadioButton;

// The main menu: sixteen exercises, the advance mode and "Esci".
class FormMenu final : public FormColorata {
    Q_OBJECT
public:
    explicit FormMenu(Modulo1& modulo);

    // Command1 is "Esci"; Command2 to Command17 open the exercises.
    std::array<QPointer<QPushButton>, 18> Command;
    std::array<QPointer<QRadioButton>, 2> Option1;

    struct VoceEsercizio {
        int numero;         // CommandN
        const char* testo;  // with its runs of blanks
        int sinistra;
        int alto;
        int tabIndex;
        const char* apre;   // the window shown
    };
    static const std::array<VoceEsercizio, 16> Esercizi;

protected:
    QSize DimensioniTwips() const override { return {9600, 8175}; }
    std::optional<QPoint> PosizioneTwips() const override { return QPoint{1110, 1440}; }
    void CreaControlli(QWidget* area) override;
    void Form_Load() override;

private:
    void CommandEsercizio_Click(const QString& finestra);
    void Command1_Click();
    void Option1_Click(int Index);
};
