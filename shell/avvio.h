#pragma once

#include <functional>

class QApplication;
class Modulo1;
class RegistroForm;

// Runs the program: the application, Italian texts also for the toolkit's own, the windows
// that registra puts in the registry, start-up and the event loop. The hook runs once the
// application exists, before start-up.
int EseguiOrvanta(int argc, char** argv,
                  const std::function<void(RegistroForm&, Modulo1&)>& registra,
                  const std::function<void(QApplication&)>& primaDiAvviare = {});

// Loads the toolkit's own Italian translations and the Italian number settings.
void ImpostaItaliano(QApplication& app);
