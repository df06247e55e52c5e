/*
 * Constructs program windows registered under their name with the shared module, and draws a
 * random background colour.
 */
#include "shell/form_orvanta.h"

#include "platform/design.h"
#include "shell/colori.h"
#include "shell/modulo1.h"

FormOrvanta::FormOrvanta(Modulo1& modulo, QString nome)
    : Form(modulo.Forms(), std::move(nome)), M(modulo)
{
}

void FormColorata::CaricaColori()
{
    ImpostaColoreSfondo(Colore(EstraiColore(M.Rnd())));
}
