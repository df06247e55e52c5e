#pragma once

#include <functional>

class QApplication;
class Modulo1;
class RegistroForm;

// Runs the program: the application, Italian texts also for the toolkit's own, the windows,
// start-up and the event loop. The hook runs once the application exists, before start-up.
int EseguiOrvanta(int argc, char** argv,
                  const std::function<void(QApplication&)>& primaDiAvviare = {});

// Loads the toolkit's own Italian translations and the Italian number settings.
void ImpostaItaliano(QApplication& app);

// Registers every window of the program under its name.
void RegistraFinestre(RegistroForm& forms, Modulo1& modulo);
