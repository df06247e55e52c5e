#pragma once

#include "app/finestre.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/modulo1.h"

#include <QString>

// The program as the benchmarks drive it: every window registered, the real sound player, the
// clock's draws, and scripted boxes and a recording printer, which have nothing to time.
struct ProgrammaBench {
    explicit ProgrammaBench(const QString& build)
        : suono(build), modulo(Servizi{rnd, dialoghi, suono, forms, build, stampante})
    {
        RegistraFinestre(forms, modulo);
        modulo.AttendiBottone = true;
    }

    CasualeOrologio rnd;
    DialoghiScriptati dialoghi;
    SuonoQt suono;
    RegistroForm forms;
    StampanteRegistrata stampante;
    Modulo1 modulo;
};
