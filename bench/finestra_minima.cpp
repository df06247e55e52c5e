// The yardstick: a bare Qt Widgets window the size of the start screen, ended at its first paint.
#include "bench/primo_disegno.h"

#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    misura::AlPrimoDisegno(app);
    QWidget finestra;
    finestra.resize(652, 541);
    finestra.show();
    return app.exec();
}
