#include "platform/cartella_temporanea.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Plain C++ only: it is removed at exit, when the toolkit is gone.
std::string cartella;
} // namespace

void CreaCartellaTemporanea()
{
    if (!cartella.empty())
        return;
    const char* sistema = std::getenv("TMPDIR");
    std::string modello = sistema != nullptr && *sistema != '\0' ? sistema : "/tmp";
    modello += "/orvanta-XXXXXX";
    // Made by mkdtemp: a name no one else can have taken, open to this user alone.
    if (mkdtemp(modello.data()) == nullptr)
        return;
    cartella = modello;
    setenv("TMPDIR", cartella.c_str(), 1);
    std::atexit(RimuoviCartellaTemporanea);
}

void RimuoviCartellaTemporanea()
{
    if (cartella.empty())
        return;
    // A thread that makes a file while the folder is being emptied keeps it from going; once it
    // has gone, no file can be made in it.
    std::error_code errore;
    for (int volte = 0; volte < 100 && std::filesystem::exists(cartella, errore); ++volte)
        std::filesystem::remove_all(cartella, errore);
    cartella.clear();
}
