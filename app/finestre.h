#pragma once

class Modulo1;
class RegistroForm;

// Registers every window of the program under its name.
void RegistraFinestre(RegistroForm& forms, Modulo1& modulo);
