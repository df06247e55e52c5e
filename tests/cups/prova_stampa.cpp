// Prints through the system printer as the program does: "testo FILE" prints the file's text
// in MS Sans Serif 12, "immagine FILE" prints the picture. Exits 0 when the job went out.
#include "platform/printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString tipo = QString::fromLocal8Bit(argv[1]);
    const QString percorso = QString::fromLocal8Bit(argv[2]);
    StampanteSistema stampante;
    bool fatto = false;
    if (tipo == QLatin1String("testo")) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        fatto = stampante.StampaTesto(QString::fromUtf8(f.readAll()), QStringLiteral("MS Sans Serif"), 12);
    } else {
        fatto = stampante.StampaImmagine(QImage(percorso));
    }
    return fatto ? 0 : 1;
}
