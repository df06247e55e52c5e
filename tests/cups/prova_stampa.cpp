// Prints through the system printer as the program does: "testo FILE" prints the file's text
// in MS Sans Serif 12, "disegno" a drawing of 300 x 200 whose left half is black. Exits 0 when
// the job went out.
#include "platform/entro_tempo.h"
#include "platform/printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString tipo = QString::fromLocal8Bit(argv[1]);
    StampanteSistema stampante;
    bool fatto = false;
    if (tipo == QLatin1String("testo") && argc == 3) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        fatto = stampante.StampaTesto(QString::fromUtf8(f.readAll()), QStringLiteral("MS Sans Serif"), 12);
    } else if (tipo == QLatin1String("disegno") && argc == 2) {
        QPicture disegno;
        {
            QPainter p(&disegno);
            p.fillRect(0, 0, 150, 200, Qt::black);
        }
        disegno.setBoundingRect(QRect(0, 0, 300, 200));
        fatto = stampante.StampaDisegno(disegno);
    } else {
        return 2;
    }
    // As the program ends: a job still at the server must find nothing taken down.
    if (!ChiudiLavori())
        _exit(fatto ? 0 : 1);
    return fatto ? 0 : 1;
}
