#include "platform/segnali_fine.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int Segnali[] = {SIGTERM, SIGHUP};

// Written by the handler, read by the event loop. Made once and never closed, so that a signal
// that comes at any later moment still has somewhere to go.
int tubo[2] = {-1, -1};

extern "C" void Annota(int)
{
    // The handler may interrupt any code of any thread, which may be about to read errno.
    const int errnoPrima = errno;
    const char byte = 0;
    // Non-blocking: a full pipe already holds signals not yet read, and one is enough.
    [[maybe_unused]] const ssize_t scritto = write(tubo[1], &byte, 1);
    errno = errnoPrima;
}

bool ApriTubo()
{
    return tubo[0] >= 0 || pipe2(tubo, O_CLOEXEC | O_NONBLOCK) == 0;
}

void Svuota()
{
    char bytes[64];
    while (read(tubo[0], bytes, sizeof bytes) > 0) {
    }
}
} // namespace

SegnaliFine::SegnaliFine(std::function<void()> azione)
{
    if (!ApriTubo())
        return;
    // What an earlier watch left unread was its own.
    Svuota();
    avviso_ = std::make_unique<QSocketNotifier>(tubo[0], QSocketNotifier::Read);
    QObject::connect(avviso_.get(), &QSocketNotifier::activated, avviso_.get(), [azione = std::move(azione)] {
        Svuota();
        azione();
    });
    for (const int segnale : Segnali) {
        struct sigaction prima {};
        if (sigaction(segnale, nullptr, &prima) != 0 || prima.sa_handler == SIG_IGN)
            continue;
        struct sigaction nuova {};
        nuova.sa_handler = Annota;
        sigemptyset(&nuova.sa_mask);
        // Whatever a thread was waiting on when the signal came goes on waiting.
        nuova.sa_flags = SA_RESTART;
        sigaction(segnale, &nuova, nullptr);
    }
}

SegnaliFine::~SegnaliFine() = default;
