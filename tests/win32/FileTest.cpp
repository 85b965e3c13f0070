// Files in use and free disk space as the system reports them.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// A file that does not exist is reported as in use as well, so only a false answer says that the
// file can be taken.
TEST(IsFileInUso, OnlyAFileFreeToReadAndWriteIsNotInUse) {
    CartellaProva cartella("in-uso");
    const std::string libero = cartella.File("libero.txt");
    ASSERT_TRUE(ScriviFile(libero, "x"));
    EXPECT_FALSE(platform::IsFileInUse(libero));
    EXPECT_TRUE(platform::IsFileInUse(cartella.File("manca.txt")));

    struct Caso {
        DWORD accesso, condivisione;
        bool inUso;
    };
    // Each row opens the file with one access and share mode and gives the expected answer: a
    // handle that does not share writing makes the file in use, while one that shares both reading
    // and writing does not, whatever access it holds.
    const Caso casi[] = {
        {GENERIC_READ, 0, true},
        {GENERIC_READ, FILE_SHARE_READ, true},
        {GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
        {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
    };
    const std::string aperto = cartella.File("aperto.txt");
    ASSERT_TRUE(ScriviFile(aperto, "x"));
    for (const Caso& c : casi) {
        // The trace shows access and sharing as decimal numbers, so a failure names its row of
        // casi.
        SCOPED_TRACE(std::to_string(c.accesso) + "/" + std::to_string(c.condivisione));
        const HANDLE h =
            CreateFileW(Wide(aperto).c_str(), c.accesso, c.condivisione, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_EQ(platform::IsFileInUse(aperto), c.inUso);
        // Each handle is closed before the next row opens its own, so no row's handle is still
        // open during the next row's check.
        CloseHandle(h);
    }
    EXPECT_FALSE(platform::IsFileInUse(aperto));
}

TEST(IsFileInUso, ARunningProgramIsInUse) {
    wchar_t exe[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    // Windows keeps the running executable's file open for as long as the process runs, so it
    // counts as in use without any handle opened here.
    EXPECT_TRUE(platform::IsFileInUse(Utf8(exe)));
}

TEST(OperazioniFile, CopiesAndRenamesReplaceOnlyWhenAskedAndLeaveNothingBehind) {
    CartellaProva cartella("operazioni");
    const std::string nuovo = cartella.File("nuovo.txt"), vecchio = cartella.File("vecchio.txt");
    ASSERT_TRUE(ScriviFile(nuovo, "nuovo"));
    ASSERT_TRUE(ScriviFile(vecchio, "vecchio"));

    // With the third argument true, CopyFileTo refuses an existing destination and sets
    // ERROR_FILE_EXISTS; with false it overwrites, as the copy further down shows.
    EXPECT_FALSE(platform::CopyFileTo(nuovo, vecchio, true));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_EXISTS);
    EXPECT_EQ(LeggiFile(vecchio), "vecchio");
    // A copy that cannot be made keeps the destination and leaves no partial file beside it.
    EXPECT_FALSE(platform::CopyFileTo(cartella.File("manca.txt"), vecchio, false));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LeggiFile(vecchio), "vecchio");
    // NomiIn sorts, so the expected list is in sorted order; any file left beside the destination
    // by the failed copy would show up here.
    EXPECT_EQ(NomiIn(cartella.Percorso()), (std::vector<std::string>{"nuovo.txt", "vecchio.txt"}));
    EXPECT_TRUE(platform::CopyFileTo(nuovo, vecchio, false));
    EXPECT_EQ(LeggiFile(vecchio), "nuovo");
    // The non-ASCII name checks that the path survives the UTF-8 to UTF-16 conversion.
    EXPECT_TRUE(platform::CopyFileTo(nuovo, cartella.File("copia è.txt"), true));
    EXPECT_EQ(LeggiFile(cartella.File("copia è.txt")), "nuovo");

    ASSERT_TRUE(ScriviFile(vecchio, "vecchio"));
    // RenameFile does not replace: onto an existing name it fails with ERROR_ALREADY_EXISTS, while
    // MoveReplacing overwrites.
    EXPECT_FALSE(platform::RenameFile(nuovo, vecchio));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(LeggiFile(vecchio), "vecchio");
    EXPECT_TRUE(platform::MoveReplacing(nuovo, vecchio));
    EXPECT_EQ(LeggiFile(vecchio), "nuovo");
    EXPECT_TRUE(platform::RenameFile(vecchio, nuovo));
    EXPECT_TRUE(platform::RemoveFile(nuovo));
    // The second removal fails because the file is already gone.
    EXPECT_FALSE(platform::RemoveFile(nuovo));
    EXPECT_EQ(NomiIn(cartella.Percorso()), (std::vector<std::string>{"copia è.txt"}));
}

TEST(IsSpazioDiscoBasso, FreeSpaceOfTheDriveIsWhatTheHostSees) {
    // scripts/test-wine.sh measures the free bytes of the prefix's drive C: with df.
    const char* misurato = std::getenv("QV_LIBERO_C");
    ASSERT_NE(misurato, nullptr) << "run through scripts/test-wine.sh";
    // strtod yields 0 on text it cannot parse, and the margin then falls back to 256 MiB.
    const double atteso = std::strtod(misurato, nullptr);
    const auto libero = platform::FreeDiskSpace("C:\\");
    ASSERT_TRUE(libero.has_value());
    // Other programs write meanwhile: 1% or 256 MiB, whichever is more.
    const double margine = std::max(atteso * 0.01, 256.0 * 1024 * 1024);
    EXPECT_NEAR(static_cast<double>(*libero), atteso, margine);

    // A drive letter that names no drive.
    const DWORD unita = GetLogicalDrives();
    char lettera = 'Y';
    while (lettera > 'D' && (unita & (1u << (lettera - 'A')))) --lettera;
    ASSERT_GT(lettera, 'D');
    EXPECT_FALSE(platform::FreeDiskSpace(std::string(1, lettera) + ":\\"));
}
