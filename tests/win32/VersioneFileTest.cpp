// The version resource as the system's own calls read it
// (GetFileVersionInfo/VerQueryValue), against the portable PE reader on the
// same files: programs made by windres and the system's own files.
#include "Win32Support.h"

#include "common/platform/PeVersion.h"
#include "common/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

// The fixtures lie in a "pe" folder beside the test executable.
std::string Fixture(const char* nome) { return CartellaEseguibile() + "\\pe\\" + nome; }

std::string CartellaSistema() {
    wchar_t buf[MAX_PATH] = {};
    const UINT n = GetSystemDirectoryW(buf, MAX_PATH);
    // n is the count of characters copied; on failure it is 0 and the result is empty.
    return Utf8(std::wstring(buf, n));
}

// What the backend reads matches the portable reader in every part.
void ConfrontaConLettore(const std::string& file) {
    SCOPED_TRACE(file);
    const auto lettore = platform::ReadPeVersionInfo(file);
    // When the portable reader finds no version information, the backend must fail both queries as
    // well.
    if (!lettore) {
        EXPECT_FALSE(platform::FileVersion(file));
        EXPECT_FALSE(platform::FileTranslation(file));
        return;
    }
    EXPECT_EQ(platform::FileVersion(file), lettore->fileVersion);
    const auto traduzione = platform::FileTranslation(file);
    // The backend must have a translation exactly when the reader lists at least one, and only the
    // first is compared.
    ASSERT_EQ(traduzione.has_value(), !lettore->translations.empty());
    if (!traduzione) return;
    EXPECT_EQ(traduzione->Key(), lettore->translations.front().Key());
    // "Mancante" is a name that no file defines, so both sides must agree on its absence.
    for (const char* nome : {"FileDescription", "FileVersion", "CompanyName", "ProductName", "Mancante"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(platform::FileVersionString(file, traduzione->Key(), nome),
                  lettore->StringValue(traduzione->Key(), nome));
    }
}

}  // namespace

TEST(VersioneFile, SystemCallsAgreeWithThePortableReader) {
    const std::string sistema = CartellaSistema();
    // kernel32.dll carries a version resource in several languages; notepad.exe none.
    for (const std::string& file : {Fixture("descritto.exe"), Fixture("descritto32.exe"),
                                    Fixture("senza-traduzione.exe"), Fixture("senza-versione.exe"),
                                    sistema + "\\kernel32.dll", sistema + "\\shell32.dll",
                                    sistema + "\\notepad.exe"})
        ConfrontaConLettore(file);
}

TEST(VersioneFile, ReadsVersionAndDescriptionOfTheMadePrograms) {
    struct Caso {
        const char* file;
        platform::PeFileVersion versione;
        const char* descrizione;
    };
    // Both fixtures carry the same single translation key, under which the description is read
    // back as UTF-8, non-ASCII characters included.
    const Caso casi[] = {
        {"descritto.exe", {7, 3, 12, 4001}, "Gestionale àè € – prova"},
        {"descritto32.exe", {26, 12, 0, 9}, "Programma a 32 bit"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        const std::string file = Fixture(c.file);
        EXPECT_EQ(platform::FileVersion(file), c.versione);
        const auto traduzione = platform::FileTranslation(file);
        ASSERT_TRUE(traduzione.has_value());
        EXPECT_EQ(traduzione->Key(), "041004e4");
        EXPECT_EQ(platform::FileVersionString(file, traduzione->Key(), "FileDescription"), c.descrizione);
    }
}

TEST(VersioneFile, FolderAndFileNamesOutsideAsciiAreFound) {
    CartellaProva cartella("versione àè");
    const std::string copia = cartella.File("programma è €.exe");
    // FALSE lets the copy overwrite; the copy puts the fixture under non-ASCII folder and file
    // names.
    ASSERT_TRUE(CopyFileW(Wide(Fixture("descritto.exe")).c_str(), Wide(copia).c_str(), FALSE));
    EXPECT_EQ(platform::FileVersion(copia), (platform::PeFileVersion{7, 3, 12, 4001}));
    // The key is given literally, with no FileTranslation call first.
    EXPECT_EQ(platform::FileVersionString(copia, "041004e4", "FileDescription"), "Gestionale àè € – prova");
}

TEST(VersioneFile, MissingPartsLeaveTheSystemsReason) {
    // The description's error comes from the system's last error.
    EXPECT_FALSE(platform::FileTranslation(Fixture("senza-traduzione.exe")));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_TRUE(platform::FileVersion(Fixture("senza-traduzione.exe")).has_value());

    // Without a version resource, the portable reader gives nothing as well.
    EXPECT_FALSE(platform::ReadPeVersionInfo(Fixture("senza-versione.exe")));
    EXPECT_FALSE(platform::FileVersion(Fixture("senza-versione.exe")));
    EXPECT_FALSE(platform::FileTranslation(Fixture("senza-versione.exe")));
    // A program with no resources at all.
    EXPECT_EQ(platform::LastErrorCode(), ERROR_RESOURCE_DATA_NOT_FOUND);
    // The system has a message for the code left by the failure.
    EXPECT_FALSE(platform::LastErrorMessage().empty());

    // A missing file reports ERROR_FILE_NOT_FOUND rather than a resource error.
    EXPECT_FALSE(platform::FileTranslation(Fixture("manca.exe")));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_NOT_FOUND);
}
