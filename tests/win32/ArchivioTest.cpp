// The ZIP extraction's entry checks on Windows path forms. Every entry the
// check lets through is then resolved by the system (GetFullPathName): it
// must land inside the target folder, where the check said.
#include "Win32Support.h"

#include "common/platform/ArchivePath.h"

#include <gtest/gtest.h>

namespace {

// GetFullPathNameW resolves "." and ".." against the current folder; n is the number of characters
// written.
std::string PercorsoCompleto(const std::string& percorso) {
    wchar_t buf[4096] = {};
    const DWORD n = GetFullPathNameW(Wide(percorso).c_str(), 4096, buf, nullptr);
    return Utf8(std::wstring(buf, n));
}

bool StessoPercorso(const std::string& a, const std::string& b) {
    // Windows paths ignore case, so the ordinal comparison does too (TRUE).
    return CompareStringOrdinal(Wide(a).c_str(), -1, Wide(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

// Refused forms include drive paths, whether absolute or drive-relative, rooted paths, UNC and
// device paths, ".." escapes with either separator, alternate data streams, parts made only of
// dots and spaces, and empty or root-only names.
TEST(EstraiZip, WindowsPathFormsThatLeaveTheFolderAreRefused) {
    const char* rifiutati[] = {
        "C:\\Windows\\win.ini",
        "C:/Windows/win.ini",
        "c:relativo.txt",
        "\\radice.txt",
        "/radice.txt",
        "\\\\server\\condivisa\\file.txt",
        "//server/condivisa/file.txt",
        "\\\\?\\C:\\file.txt",
        "\\\\.\\C:\\file.txt",
        "..\\fuori.txt",
        "a\\..\\..\\fuori.txt",
        "a/..\\..\\fuori.txt",
        "a\\b\\..\\..\\..\\fuori.txt",
        "file.txt:flusso",
        "file.txt::$DATA",
        "...\\file.txt",
        "a\\...\\..\\file.txt",
        ".. \\file.txt",
        ". .\\file.txt",
        "a\\ ",
        "",
        ".\\",
        "\\",
    };
    // A refused entry yields no value.
    for (const char* nome : rifiutati) EXPECT_FALSE(platform::ArchiveEntryParts(nome)) << nome;
}

TEST(EstraiZip, AcceptedEntriesLandWhereTheCheckSays) {
    struct Caso {
        const char* nome;
        std::vector<std::string> parti;
    };
    // Mixed separators, "." parts, doubled separators and a trailing separator all reduce to plain
    // parts. "..file.txt" is an ordinary name.
    const Caso casi[] = {
        {"file.txt", {"file.txt"}},
        {"a\\b\\file.txt", {"a", "b", "file.txt"}},
        {"a/b\\file.txt", {"a", "b", "file.txt"}},
        {".\\a\\.\\file.txt", {"a", "file.txt"}},
        {"a\\\\file.txt", {"a", "file.txt"}},
        {"cartella\\", {"cartella"}},
        {"a\\..file.txt", {"a", "..file.txt"}},
        {"file con spazi è.txt", {"file con spazi è.txt"}},
    };
    CartellaProva cartella("zip");
    const std::string radice = cartella.Percorso();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto parti = platform::ArchiveEntryParts(c.nome);
        ASSERT_TRUE(parti.has_value());
        EXPECT_EQ(*parti, c.parti);
        // The extraction joins the parts below the folder: the system must resolve that to the same place.
        std::string atteso = radice;
        // The parts are joined with backslashes below the root, as the extraction does.
        for (const auto& p : *parti) atteso += "\\" + p;
        const std::string risolto = PercorsoCompleto(atteso);
        // If the system resolves the join to itself, no part was reinterpreted.
        EXPECT_TRUE(StessoPercorso(risolto, atteso)) << risolto;
        // The resolved path must begin with the root plus a separator, so it lies inside the
        // folder.
        EXPECT_TRUE(StessoPercorso(risolto.substr(0, radice.size() + 1), radice + "\\")) << risolto;
    }
}

TEST(EstraiZip, LinkDestinationsInWindowsFormsStayInside) {
    struct Caso {
        std::vector<std::string> parti;
        const char* destinazione;
        bool dentro;
    };
    // Destinations are judged from the link's own folder. From "a\\link", "..\\file.txt" reaches
    // the root and stays inside; from a top-level link it leaves the folder.
    const Caso casi[] = {
        {{"a", "link"}, "..\\file.txt", true},
        {{"link"}, "..\\fuori.txt", false},
        {{"a", "link"}, "b\\..\\..\\..\\fuori.txt", false},
        {{"link"}, "C:\\Windows", false},
        {{"link"}, "C:file.txt", false},
        {{"link"}, "\\\\server\\condivisa", false},
        {{"link"}, "\\radice", false},
        {{"a", "b", "link"}, "...\\file.txt", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(platform::ArchiveLinkStaysInside(c.parti, c.destinazione), c.dentro) << c.destinazione;
}
