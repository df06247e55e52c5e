#include "platform/invio_trattenuto.h"

#include "platform/entro_tempo.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

#include <cups/cups.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {
// The options the printer's own engine sends with a job, as it would send them for this printer.
int OpzioniDellaStampante(const QPrinter& stampante, cups_option_t** opzioni)
{
    int n = 0;
    const QPageLayout pagina = stampante.pageLayout();
    n = cupsAddOption("media", pagina.pageSize().key().toLocal8Bit().constData(), n, opzioni);
    if (stampante.copyCount() > 1) {
        n = cupsAddOption("copies", QByteArray::number(stampante.copyCount()).constData(), n, opzioni);
        if (stampante.collateCopies())
            n = cupsAddOption("Collate", "True", n, opzioni);
    }
    const bool verticale = pagina.orientation() == QPageLayout::Portrait;
    const char* lati = "one-sided";
    switch (stampante.duplex()) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        lati = verticale ? "two-sided-long-edge" : "two-sided-short-edge";
        break;
    case QPrinter::DuplexLongSide:
        lati = "two-sided-long-edge";
        break;
    case QPrinter::DuplexShortSide:
        lati = "two-sided-short-edge";
        break;
    }
    n = cupsAddOption("sides", lati, n, opzioni);
    if (!verticale)
        n = cupsAddOption("landscape", "", n, opzioni);
    return n;
}

bool Riuscito()
{
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

bool Rilascia(int lavoro)
{
    ipp_t* richiesta = ippNewRequest(IPP_OP_RELEASE_JOB);
    std::array<char, HTTP_MAX_URI> uri{};
    std::snprintf(uri.data(), uri.size(), "ipp://localhost/jobs/%d", lavoro);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.data());
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, richiesta, "/jobs/"));
    return Riuscito();
}

// Sends the file as the job's one document; whether the server took it all.
bool InviaDocumento(const char* coda, int lavoro, const QString& file)
{
    QFile dati(file);
    if (!dati.open(QIODevice::ReadOnly))
        return false;
    const QByteArray nome = QFileInfo(file).fileName().toLocal8Bit();
    http_status_t stato = cupsStartDocument(CUPS_HTTP_DEFAULT, coda, lavoro, nome.constData(), CUPS_FORMAT_AUTO, 1);
    std::array<char, 65536> blocco{};
    qint64 letti = 0;
    while (stato == HTTP_STATUS_CONTINUE && (letti = dati.read(blocco.data(), blocco.size())) > 0)
        stato = cupsWriteRequestData(CUPS_HTTP_DEFAULT, blocco.data(), static_cast<size_t>(letti));
    const bool inviato = stato == HTTP_STATUS_CONTINUE && letti == 0;
    // Finished in any case, so that the connection reads the server's answer.
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, coda) == IPP_STATUS_OK && inviato;
}
} // namespace

InvioTrattenuto::~InvioTrattenuto()
{
    if (!file_.isEmpty())
        QFile::remove(file_);
}

bool InvioTrattenuto::Prepara(QPrinter& stampante)
{
    // Where the engine would spool the pages itself; a name without ".pdf" keeps the printer's
    // own engine, and with it its paper and margins.
    std::array<char, 1024> nome{};
    const int fd = cupsTempFd(nome.data(), static_cast<int>(nome.size()));
    if (fd < 0)
        return false;
    ::close(fd);
    file_ = QString::fromLocal8Bit(nome.data());
    stampante.setOutputFileName(file_);
    return true;
}

bool InvioTrattenuto::Invia(const QPrinter& stampante, Attesa& attesa)
{
    // The queue without the instance, if any, after a slash.
    const QByteArray coda = stampante.printerName().section(u'/', 0, 0).toLocal8Bit();
    const QByteArray titolo = stampante.docName().toLocal8Bit();
    cups_option_t* opzioni = nullptr;
    int n = OpzioniDellaStampante(stampante, &opzioni);
    n = cupsAddOption("job-hold-until", "indefinite", n, &opzioni);
    const int lavoro = cupsCreateJob(CUPS_HTTP_DEFAULT, coda.constData(), titolo.constData(), n, opzioni);
    cupsFreeOptions(n, opzioni);
    if (lavoro <= 0)
        return false;
    // Held until the press takes it; the pages go only while it still waits.
    if (attesa.Tardi() || !InviaDocumento(coda.constData(), lavoro, file_) || !attesa.Consegna(true)
        || !Rilascia(lavoro)) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, coda.constData(), lavoro, 0);
        return false;
    }
    return true;
}
