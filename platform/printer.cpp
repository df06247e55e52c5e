#include "platform/printer.h"

#include "platform/entro_tempo.h"
#include "platform/invio_trattenuto.h"
#include "platform/testo_stampato.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {
// How long a press waits for the print server, in all: every step through it (finding the
// default printer, its paper, sending the job) can wait minutes for a server that does not
// answer, and the program would not answer either. The job's own work does not count.
constexpr std::chrono::seconds AttesaServer(15);

// The default printer, or none: a QPrinter with no printer behind it would write a file. Its
// pages are spooled for the held job.
bool ApriStampante(QPrinter& stampante, QPainter& pittore, InvioTrattenuto& invio, const Attesa& attesa)
{
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull())
        return false;
    stampante.setPrinterName(predefinita.printerName());
    stampante.setDocName(QStringLiteral("Orvanta"));
    // Nothing more for a press that gave up while the server looked the printer up.
    if (attesa.Tardi() || !invio.Prepara(stampante))
        return false;
    return pittore.begin(&stampante);
}

bool StampaTestoOra(const QString& testo, const QString& carattere, double punti, Attesa& attesa)
{
    QPrinter stampante(QPrinter::HighResolution);
    InvioTrattenuto invio;
    QPainter pittore;
    if (!ApriStampante(stampante, pittore, invio, attesa))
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
    return pittore.end() && invio.Invia(stampante, attesa);
}

bool StampaDisegnoOra(const QPicture& disegno, Attesa& attesa)
{
    const QRect dove = disegno.boundingRect();
    if (dove.isEmpty())
        return false;
    // Fonts the drawing holds in points are measured again on the printer: at the drawing's own
    // resolution they take the room they took when it was drawn.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setResolution(disegno.logicalDpiX());
    InvioTrattenuto invio;
    QPainter pittore;
    if (!ApriStampante(stampante, pittore, invio, attesa))
        return false;
    const QRectF pagina = pittore.viewport();
    const qreal scala = std::min(pagina.width() / dove.width(), pagina.height() / dove.height());
    pittore.translate(pagina.x() + (pagina.width() - dove.width() * scala) / 2,
                      pagina.y() + (pagina.height() - dove.height() * scala) / 2);
    pittore.scale(scala, scala);
    pittore.translate(-dove.topLeft());
    pittore.drawPicture(0, 0, disegno);
    return pittore.end() && invio.Invia(stampante, attesa);
}
} // namespace

// The handlers wait for the job, but no longer than the server is given.
bool StampanteSistema::StampaTesto(const QString& testo, const QString& carattere, double punti)
{
    return EseguiEntro(AttesaServer, [testo, carattere, punti](Attesa& attesa) {
        return StampaTestoOra(testo, carattere, punti, attesa);
    });
}

bool StampanteSistema::StampaDisegno(const QPicture& disegno)
{
    return EseguiEntro(AttesaServer, [disegno](Attesa& attesa) {
        return StampaDisegnoOra(disegno, attesa);
    });
}
