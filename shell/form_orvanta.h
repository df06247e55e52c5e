#pragma once

#include "platform/forms.h"

class Modulo1;

// A window of the program: it reaches the shared state and services through Modulo1.
class FormOrvanta : public Form {
    Q_OBJECT
public:
    FormOrvanta(Modulo1& modulo, QString nome);

protected:
    Modulo1& M;
};

// A window that takes a random background colour from the colour table.
class FormColorata : public FormOrvanta {
    Q_OBJECT
public:
    using FormOrvanta::FormOrvanta;
    // One draw: a new background colour, set even when it equals the present one.
    void CaricaColori();
};
