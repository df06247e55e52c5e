#include "platform/printer.h"

#include "platform/testo_stampato.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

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
    const auto larghezza = [&metriche](QStringView s) { return metriche.horizontalAdvance(s.toString()); };
    int pagina = 0;
    for (const RigaSuPagina& r : DisponiTesto(testo, larghezza, QSizeF(stampante.width(), stampante.height()),
                                              metriche.lineSpacing())) {
        if (r.pagina != pagina) {
            if (!stampante.newPage())
                break;
            pagina = r.pagina;
        }
        pittore.drawText(QPointF(0, r.alto + metriche.ascent()), r.testo);
    }
    return pittore.end();
}

bool StampanteSistema::StampaDisegno(const QPicture& disegno)
{
    const QRect dove = disegno.boundingRect();
    if (dove.isEmpty())
        return false;
    // Fonts the drawing holds in points are measured again on the printer: at the drawing's own
    // resolution they take the room they took when it was drawn.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setResolution(disegno.logicalDpiX());
    QPainter pittore;
    if (!ApriStampante(stampante, pittore))
        return false;
    const QRectF pagina = pittore.viewport();
    const qreal scala = std::min(pagina.width() / dove.width(), pagina.height() / dove.height());
    pittore.translate(pagina.x() + (pagina.width() - dove.width() * scala) / 2,
                      pagina.y() + (pagina.height() - dove.height() * scala) / 2);
    pittore.scale(scala, scala);
    pittore.translate(-dove.topLeft());
    pittore.drawPicture(0, 0, disegno);
    return pittore.end();
}
