// A shortcut saved by the backend, read back through the shell's own
// IShellLink: target, arguments and working folder as given.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

namespace {

struct Collegamento {
    std::string destinazione, argomenti, cartellaLavoro;
};

// Opens the shortcut through IShellLinkW and IPersistFile. It returns no value if the object
// cannot be created or the file will not load, and releases every interface it obtained.
std::optional<Collegamento> LeggiCollegamento(const std::string& file) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return std::nullopt;
    std::optional<Collegamento> letto;
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        if (SUCCEEDED(persist->Load(Wide(file).c_str(), STGM_READ))) {
            wchar_t percorso[MAX_PATH] = {}, argomenti[4096] = {}, lavoro[MAX_PATH] = {};
            // SLGP_RAWPATH returns the target as stored, without expanding environment variables.
            link->GetPath(percorso, MAX_PATH, nullptr, SLGP_RAWPATH);
            link->GetArguments(argomenti, 4096);
            link->GetWorkingDirectory(lavoro, MAX_PATH);
            letto = Collegamento{Utf8(percorso), Utf8(argomenti), Utf8(lavoro)};
        }
        persist->Release();
    }
    link->Release();
    return letto;
}

// The arguments of a command line as a program started by it receives them.
std::vector<std::string> Dividi(const std::string& argomenti) {
    int n = 0;
    // A dummy program name is put first, because CommandLineToArgvW parses the first token by its
    // own rules; index 0 is then skipped.
    LPWSTR* argv = CommandLineToArgvW(Wide("programma.exe " + argomenti).c_str(), &n);
    std::vector<std::string> out;
    for (int i = 1; i < n; ++i) out.push_back(Utf8(argv[i]));
    // CommandLineToArgvW allocates one block that LocalFree releases.
    LocalFree(argv);
    return out;
}

}  // namespace

TEST(CreaCollegamento, SavedLinkReadsBackAsGiven) {
    // Reading the shortcut back goes through COM on this thread.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    CartellaProva cartella("collegamento");
    const std::string programmi = cartella.File("Programmi di prova è");
    ASSERT_TRUE(CreateDirectoryW(Wide(programmi).c_str(), nullptr));
    const std::string destinazione = programmi + "\\Gestionale.exe";
    ASSERT_TRUE(ScriviFile(destinazione, "MZ"));
    const std::string link = cartella.File("Gestionale") + platform::ShortcutExtension();
    // A file already there under that name is replaced.
    ASSERT_TRUE(ScriviFile(link, "vecchio"));
    // Spaces, embedded quotes, a trailing backslash and an empty string must all survive the round
    // trip through the stored argument text.
    const std::vector<std::string> argomenti = {"NOISTANZACONTROL", "con spazi", "a \"b\" c", "C:\\fine\\", ""};

    ASSERT_TRUE(platform::CreateShortcut(destinazione, argomenti, programmi, link));
    const auto letto = LeggiCollegamento(link);
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(letto->destinazione, destinazione);
    // The stored text, split the way a started program splits it, must give back the original
    // list.
    EXPECT_EQ(Dividi(letto->argomenti), argomenti) << letto->argomenti;
    EXPECT_EQ(letto->cartellaLavoro, programmi);
    CoUninitialize();
}

TEST(CreaCollegamento, InitialisesTheShellItselfAndFailsOnAMissingFolder) {
    // Called on a thread that never set COM up.
    CartellaProva cartella("collegamento-com");
    // This thread never calls CoInitializeEx, so CreateShortcut must set COM up by itself.
    const std::string link = cartella.File("Prova.lnk");
    EXPECT_TRUE(platform::CreateShortcut("C:\\windows\\notepad.exe", {}, "C:\\windows", link));
    EXPECT_NE(GetFileAttributesW(Wide(link).c_str()), INVALID_FILE_ATTRIBUTES);
    // The target folder "manca" does not exist, so saving must fail.
    EXPECT_FALSE(platform::CreateShortcut("C:\\windows\\notepad.exe", {}, "", cartella.File("manca\\Prova.lnk")));
}
