/*
 * Start-up is left to EseguiOrvanta, given the function that registers every window.
 */
#include "app/finestre.h"
#include "shell/avvio.h"

int main(int argc, char** argv)
{
    return EseguiOrvanta(argc, argv, RegistraFinestre);
}
