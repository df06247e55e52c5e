#pragma once

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/modulo1.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// The program with every seam replaced: scripted draws and answers, a recording sound player
// and printer, and an end of the run that only takes note.
class Ambiente {
public:
    enum class Finestre { Tutte, Nessuna };
    explicit Ambiente(Finestre finestre = Finestre::Tutte);
    ~Ambiente();

    CasualeScriptato rnd;
    DialoghiScriptati dialoghi;
    SuonoRegistrato suono;
    StampanteRegistrata stampante;
    RegistroForm forms;
    Modulo1 m;
    bool terminato = false;

    static const QString CartellaEseguibile;

    Form& Finestra(const QString& nome);
    // A control of a loaded window by its name ("EtNumero(3)"); fails the test when missing.
    template <class T = QWidget>
    T* Controllo(const QString& finestra, const QString& nome)
    {
        Form& f = Finestra(finestra);
        if (!f.Caricata())
            return nullptr;
        return f.Finestra()->findChild<T*>(nome);
    }
    // A real mouse click in the middle of a control.
    void Clic(const QString& finestra, const QString& nome);
    // Start-up and "Avvio", each screen in the first colour: the main menu is open.
    void AlMenu();
    // Lets posted events (deletions, activations) run.
    static void Attendi();
};
