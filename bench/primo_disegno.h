#pragma once

// Shared by the programs that misura_avvio starts: at the first paint of any widget, once the
// painted frame has gone to the window system, writes its CLOCK_MONOTONIC time in ns to the
// descriptor named by MISURA_AVVIO_FD (stdout without it) and ends the process.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace misura {

inline void Segnala()
{
    timespec ora{};
    clock_gettime(CLOCK_MONOTONIC, &ora);
    char riga[32];
    const int n = std::snprintf(riga, sizeof riga, "%lld\n",
                                static_cast<long long>(ora.tv_sec) * 1000000000LL + ora.tv_nsec);
    const char* fd = std::getenv("MISURA_AVVIO_FD");
    if (write(fd ? std::atoi(fd) : STDOUT_FILENO, riga, static_cast<std::size_t>(n)) != n)
        std::perror("misura");
}

class PrimoDisegno final : public QObject {
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType() && !visto_) {
            visto_ = true;
            // Queued, so it runs after the whole window is painted and flushed. The process
            // ends at once: work that the program queued for after its first paint (loading
            // the sounds) would otherwise still run and blur the peak memory.
            QTimer::singleShot(0, this, [] {
                Segnala();
                _exit(0);
            });
        }
        return false;
    }

private:
    bool visto_ = false;
};

// Watches the application for its first paint; the filter lives as long as the application.
inline void AlPrimoDisegno(QApplication& app)
{
    auto* filtro = new PrimoDisegno;
    filtro->setParent(&app);
    app.installEventFilter(filtro);
}

} // namespace misura
