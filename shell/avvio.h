#pragma once

#include <functional>

class QApplication;
class Modulo1;
class RegistroForm;

// Runs the program: the application, Italian texts also for the toolkit's own, the windows
// that registra puts in the registry, start-up and the event loop, and the end: a temporary
// folder of the program's own, gone at the end, and a print job still stuck at the print server
// left with nothing taken down under it. SIGTERM and SIGHUP end the run as the quit box's "Sì"
// does. The hook runs once the application exists, before start-up.
int EseguiOrvanta(int argc, char** argv,
                  const std::function<void(RegistroForm&, Modulo1&)>& registra,
                  const std::function<void(QApplication&)>& primaDiAvviare = {});

// Loads the toolkit's own Italian translations and the Italian number settings.
void ImpostaItaliano(QApplication& app);
