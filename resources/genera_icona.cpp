// Writes the start picture as an SVG file, the program's icon in desktop menus, so the icon
// and the "Avvio" button are one drawing.
#include "shell/immagini.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.svg\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of its own, gone at the end, where the build gives none: Qt would make
    // one in /tmp and leave it there.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);

    constexpr int Lato = 32;
    QSvgGenerator svg;
    svg.setFileName(QString::fromLocal8Bit(argv[1]));
    svg.setSize(QSize(Lato, Lato));
    svg.setViewBox(QRect(0, 0, Lato, Lato));
    svg.setTitle(QStringLiteral("Orvanta"));
    QPainter p;
    if (!p.begin(&svg))
        return 1;
    Immagini::TestaAsinello().paint(&p, QRect(0, 0, Lato, Lato));
    return p.end() ? 0 : 1;
}
