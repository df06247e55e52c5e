#pragma once

#include <QString>

class Attesa;
class QPrinter;

// A print job that the print server holds until its press has taken the result: a press that
// gave up, whatever step the server stopped at, never prints. The pages are spooled to a file of
// the job's own by the printer's own engine, exactly as it would send them, then sent as a job
// created held; it is released only once the press has taken the job as printed, and cancelled
// if the press gave up meanwhile.
class InvioTrattenuto {
public:
    InvioTrattenuto() = default;
    InvioTrattenuto(const InvioTrattenuto&) = delete;
    InvioTrattenuto& operator=(const InvioTrattenuto&) = delete;
    ~InvioTrattenuto();

    // Points the printer, already set to its print queue, at the spool file. False when no file
    // can be made.
    bool Prepara(QPrinter& stampante);
    // Sends the spooled pages to the printer's queue, held; then, if the press still waits,
    // hands it the result and releases the job. A job that the press no longer waits for is
    // cancelled. Whether the press took the job as printed.
    bool Invia(const QPrinter& stampante, Attesa& attesa);

private:
    QString file_;
};
