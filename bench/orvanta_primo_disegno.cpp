// The real program's start-up, ended at the first paint of its start screen.
#include "app/finestre.h"
#include "bench/primo_disegno.h"
#include "shell/avvio.h"

int main(int argc, char** argv)
{
    return EseguiOrvanta(argc, argv, RegistraFinestre, [](QApplication& app) { misura::AlPrimoDisegno(app); });
}
