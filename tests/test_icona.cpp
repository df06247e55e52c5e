// The desktop icon that the build writes is the start picture: the SVG file, drawn by an SVG
// renderer, looks like the "Avvio" picture drawn at the same size.
#include "shell/immagini.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

class TestIcona : public QObject {
    Q_OBJECT
private slots:
    void iconaEDisegnoDiAvvio();
};

void TestIcona::iconaEDisegnoDiAvvio()
{
    const QByteArray build = qgetenv("ORVANTA_BUILD_DIR");
    QVERIFY2(!build.isEmpty(), "ORVANTA_BUILD_DIR not set");
    const QString file = QDir(QString::fromLocal8Bit(build)).filePath("resources/orvanta.svg");
    QSvgRenderer svg(file);
    QVERIFY2(svg.isValid(), qPrintable(file));
    QCOMPARE(svg.viewBox(), QRect(0, 0, 32, 32));

    constexpr int Lato = 96;
    QImage letta(Lato, Lato, QImage::Format_ARGB32_Premultiplied);
    letta.fill(Qt::transparent);
    {
        QPainter p(&letta);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, Lato, Lato));
    }
    const QImage attesa = Immagini::TestaAsinello()
                              .pixmap(QSize(Lato, Lato))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(attesa.size(), letta.size());

    // Antialiasing may differ at the edges; the bodies of the shapes may not.
    int diverse = 0;
    int piene = 0;
    for (int y = 0; y < Lato; ++y)
        for (int x = 0; x < Lato; ++x) {
            const QRgb a = attesa.pixel(x, y);
            const QRgb l = letta.pixel(x, y);
            piene += qAlpha(a) > 0;
            const int scarto = std::abs(qRed(a) - qRed(l)) + std::abs(qGreen(a) - qGreen(l))
                               + std::abs(qBlue(a) - qBlue(l)) + std::abs(qAlpha(a) - qAlpha(l));
            diverse += scarto > 96;
        }
    QVERIFY2(piene > Lato * Lato / 3, "the start picture drew almost nothing");
    QVERIFY2(diverse < Lato * Lato / 50, qPrintable(QStringLiteral("%1 pixels differ").arg(diverse)));
    // The red nose stands below the middle.
    const QRgb naso = letta.pixel(Lato / 2, Lato * 223 / 320);
    QVERIFY2(qRed(naso) > 200 && qGreen(naso) < 60 && qBlue(naso) < 60, "no red nose");
}

QTEST_MAIN(TestIcona)
#include "test_icona.moc"
