/*
 * Registers the start window and the menu window, both built on the shared module, with the form
 * registry.
 */
#include "shell/avvio.h"

#include "platform/forms.h"
#include "shell/form_avvio.h"
#include "shell/form_menu.h"

#include <memory>

void RegistraFinestre(RegistroForm& forms, Modulo1& modulo)
{
    forms.Aggiungi(std::make_unique<FormAvvio>(modulo));
    forms.Aggiungi(std::make_unique<FormMenu>(modulo));
}
