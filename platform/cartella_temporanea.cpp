#include "platform/cartella_temporanea.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace {
// Plain C++ only: it may run at exit, when the toolkit is gone.
std::mutex mutex;
std::string cartella;
} // namespace

CartellaTemporanea::CartellaTemporanea()
{
    const char* sistema = std::getenv("TMPDIR");
    std::string modello = sistema != nullptr && *sistema != '\0' ? sistema : "/tmp";
    modello += "/orvanta-XXXXXX";
    // Made by mkdtemp: a name no one else can have taken, open to this user alone.
    if (mkdtemp(modello.data()) == nullptr)
        return;
    {
        const std::lock_guard<std::mutex> chiave(mutex);
        cartella = modello;
    }
    setenv("TMPDIR", modello.c_str(), 1);
    static const bool allUscita = std::atexit(Rimuovi) == 0;
    (void)allUscita;
}

void CartellaTemporanea::Rimuovi()
{
    const std::lock_guard<std::mutex> chiave(mutex);
    if (cartella.empty())
        return;
    // A thread that makes a file while the folder is being emptied keeps it from going; once it
    // has gone, no file can be made in it.
    std::error_code errore;
    for (int volte = 0; volte < 100 && std::filesystem::exists(cartella, errore); ++volte)
        std::filesystem::remove_all(cartella, errore);
    cartella.clear();
}
