// Launching: the started program receives each argument as it was given
// (spaces, quotes, backslashes, shell signs) and runs in the given folder.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

// Splits text at NUL characters and keeps only pieces that end with one: "a\0b\0" gives {"a",
// "b"}, and text after the last NUL is dropped.
std::vector<std::string> Parti(const std::string& testo) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find('\0', inizio)) != std::string::npos; inizio = fine + 1)
        parti.push_back(testo.substr(inizio, fine - inizio));
    return parti;
}

}  // namespace

TEST(EseguiProgramma, ArgumentsArriveIntactInTheWorkingFolder) {
    CartellaProva cartella("esecuzione");
    // The program sits in a folder with spaces, as under "Program Files".
    const std::string programmi = cartella.File("Programmi di prova");
    const std::string lavoro = cartella.File("lavoro è");
    ASSERT_TRUE(CreateDirectoryW(Wide(programmi).c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(Wide(lavoro).c_str(), nullptr));
    wchar_t exe[MAX_PATH * 4] = {};
    // The test executable is copied into place as the child program.
    GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    const std::string programma = programmi + "\\figlio di prova.exe";
    // FALSE lets an existing copy be overwritten.
    ASSERT_TRUE(CopyFileW(exe, Wide(programma).c_str(), FALSE));

    const std::string uscita = cartella.File("argomenti.bin");
    const std::vector<std::string> argomenti = {
        "semplice",
        "con spazi",
        "",
        "\"tra virgolette\"",
        "a \"b\" c",
        "fine\\",
        "C:\\Program Files\\",
        "\\\\server\\condivisa",
        "\\\"",
        "tab\tqui",
        "àèì €",
        "a;b & c | d > e",
        "%PATH%",
    };
    std::vector<std::string> riga = {"--scrivi-argomenti", uscita};
    riga.insert(riga.end(), argomenti.begin(), argomenti.end());
    ASSERT_TRUE(platform::Launch(programma, riga, lavoro, false));
    // The child's output file is awaited because the child runs on its own.
    ASSERT_TRUE(AttendiFile(uscita));
    const std::vector<std::string> ricevuti = Parti(LeggiFile(uscita));
    ASSERT_FALSE(ricevuti.empty());
    // The first piece is the child's working folder, and the rest must equal the arguments
    // exactly, with no quoting or shell expansion.
    EXPECT_EQ(ricevuti.front(), lavoro);
    EXPECT_EQ(std::vector<std::string>(ricevuti.begin() + 1, ricevuti.end()), argomenti);
}

TEST(EseguiProgramma, NothingToStartIsReported) {
    CartellaProva cartella("esecuzione-manca");
    // Launching a program that does not exist must report failure.
    EXPECT_FALSE(platform::Launch(cartella.File("manca.exe"), {"a"}, cartella.Percorso(), false));
}
