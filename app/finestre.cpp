/*
 * Builds each window of the program and hands it, as a unique_ptr, to the form registry, all of
 * them sharing the one Modulo1. The start and menu windows come first, then one window for each
 * entry of each exercise and abacus-sheet design table, and the print window last.
 */
#include "app/finestre.h"

#include "exercises/abacus_insertion/form_inserimento.h"
#include "exercises/abacus_ordering/form_ordinamento.h"
#include "exercises/equivalences/form_equivalenze.h"
#include "exercises/symbol_matching/form_simboli.h"
#include "platform/forms.h"
#include "printing/foglio_abaco.h"
#include "printing/form_stampa.h"
#include "shell/form_avvio.h"
#include "shell/form_menu.h"

#include <memory>

void RegistraFinestre(RegistroForm& forms, Modulo1& modulo)
{
    forms.Aggiungi(std::make_unique<FormAvvio>(modulo));
    forms.Aggiungi(std::make_unique<FormMenu>(modulo));
    // An empty design table adds no window of that family.
    for (const DisegnoEquivalenze& d : DisegniEquivalenze)
        forms.Aggiungi(std::make_unique<FormEquivalenze>(modulo, d));
    for (const DisegnoInserimento& d : DisegniInserimento)
        forms.Aggiungi(std::make_unique<FormInserimento>(modulo, d));
    for (const DisegnoOrdinamento& d : DisegniOrdinamento)
        forms.Aggiungi(std::make_unique<FormOrdinamento>(modulo, d));
    for (const DisegnoSimboli& d : DisegniSimboli)
        forms.Aggiungi(std::make_unique<FormSimboli>(modulo, d));
    for (const DisegnoFoglio& d : DisegniFogli)
        forms.Aggiungi(std::make_unique<FormFoglioAbaco>(modulo, d));
    forms.Aggiungi(std::make_unique<FormStampa>(modulo));
}
