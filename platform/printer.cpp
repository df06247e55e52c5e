#include "platform/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The default printer, or none: a QPrinter with no printer behind it would write a file.
bool ApriStampante(QPrinter& stampante, QPainter& pittore)
{
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull())
        return false;
    stampante.setPrinterName(predefinita.printerName());
    stampante.setDocName(QStringLiteral("Orvanta"));
    return pittore.begin(&stampante);
}
} // namespace

std::vector<QString> RigheStampa(const QString& testo)
{
    std::vector<QString> righe;
    QString riga;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == u'\r' || c == u'\n') {
            righe.push_back(riga);
            riga.clear();
            if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
                ++i;
        } else {
            riga += c;
        }
    }
    if (!riga.isEmpty())
        righe.push_back(riga);
    return righe;
}

bool StampanteSistema::StampaTesto(const QString& testo, const QString& carattere, double punti)
{
    QPrinter stampante(QPrinter::HighResolution);
    QPainter pittore;
    if (!ApriStampante(stampante, pittore))
        return false;
    QFont font(carattere);
    font.setPointSizeF(punti);
    pittore.setFont(font);
    const QFontMetricsF metriche(font, &stampante);
    const qreal altezza = stampante.height();
    const qreal passo = metriche.lineSpacing();
    qreal y = 0;
    for (const QString& riga : RigheStampa(testo)) {
        if (y > 0 && y + passo > altezza) {
            if (!stampante.newPage())
                break;
            y = 0;
        }
        pittore.drawText(QPointF(0, y + metriche.ascent()), riga);
        y += passo;
    }
    return pittore.end();
}

bool StampanteSistema::StampaImmagine(const QImage& immagine)
{
    if (immagine.isNull())
        return false;
    QPrinter stampante(QPrinter::HighResolution);
    QPainter pittore;
    if (!ApriStampante(stampante, pittore))
        return false;
    const QRect pagina = pittore.viewport();
    const QSize dimensioni = immagine.size().scaled(pagina.size(), Qt::KeepAspectRatio);
    const QRect dove(pagina.x() + (pagina.width() - dimensioni.width()) / 2,
                     pagina.y() + (pagina.height() - dimensioni.height()) / 2,
                     dimensioni.width(), dimensioni.height());
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawImage(dove, immagine);
    return pittore.end();
}
