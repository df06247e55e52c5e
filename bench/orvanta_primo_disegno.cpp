// The real program's start-up, ended at the first paint of its start screen.
#include "bench/primo_disegno.h"
#include "shell/avvio.h"

int main(int argc, char** argv)
{
    return EseguiOrvanta(argc, argv, [](QApplication& app) { misura::AlPrimoDisegno(app); });
}
