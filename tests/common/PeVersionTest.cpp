// The version resource reader on executables built by mingw-w64, and on
// truncated, corrupted and hostile copies of them. This executable is built
// with AddressSanitizer, so a read out of bounds fails the test.
#include "common/ErroreSistema.h"
#include "common/VersioneFile.h"
#include "common/platform/PeVersion.h"
#include "support/PeFixture.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Passing a size smaller than bytes.size() parses a truncated prefix of the executable.
std::optional<platform::PeVersionInfo> Parse(const QByteArray& bytes, qsizetype size) {
    // An exact-size copy, so that a read past its end is caught.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.begin() + size);
    return platform::ParsePeVersionInfo(copy.data(), copy.size());
}

qsizetype Find(const QByteArray& bytes, const QString& text) {
    // The text is searched as its raw UTF-16 code units, the form that version block keys take
    // inside the file.
    return bytes.indexOf(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
}

quint32 Get32At(const QByteArray& b, qsizetype at) {
    // The last byte is widened to quint32 before the 24-bit shift, so a value of 0x80 or more is
    // not shifted into an int's sign bit.
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// File offset of the ".rsrc" section, from the section table.
qsizetype ResourceSection(const QByteArray& b) {
    // Offset 0x3C holds the PE header's offset. From that header come the section count (at +6)
    // and the optional header's size (at +20). Section headers start after the 24-byte signature
    // and file header plus the optional header, and each is 40 bytes.
    const qsizetype pe = Get32At(b, 0x3C);
    const int sections = quint8(b[pe + 6]) | quint8(b[pe + 7]) << 8;
    const int optional = quint8(b[pe + 20]) | quint8(b[pe + 21]) << 8;
    for (int i = 0; i < sections; ++i) {
        const qsizetype s = pe + 24 + optional + i * 40;
        // The section's raw-data file offset is the 32-bit field 20 bytes into its header. The
        // function returns -1 when no section is named .rsrc.
        if (b.mid(s, 5) == ".rsrc") return Get32At(b, s + 20);
    }
    return -1;
}

void Put16(QByteArray& b, qsizetype at, quint16 v) {
    // Little-endian, as every field the reader parses.
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

}  // namespace

// Every reader test runs on a 64-bit (PE32+) and a 32-bit (PE32) program.
class PeReader : public ::testing::TestWithParam<bool> {};
// The names are the suite suffixes: a false parameter builds PE32+, a true one PE32.
INSTANTIATE_TEST_SUITE_P(Architetture, PeReader, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PE32" : "PE32plus"; });

TEST(VersioneFile, FormatsTheFirstParts) {
    // The first part is printed as is, and later parts are zero-padded to two digits. Asking for 0
    // parts or more than 4 gives empty text.
    const struct { const char* version; int parti; const char* expected; } cases[] = {
        {"21.10.3.7", 1, "21"},        {"21.10.3.7", 2, "21.10"},
        {"21.10.3.7", 3, "21.10.03"},  {"21.10.3.7", 4, "21.10.03.07"},
        {"2.5.0.1", 2, "2.05"},        {"2.5.0.1", 4, "2.05.00.01"},
        {"0.0.0.0", 4, "0.00.00.00"},  {"65535.65535.65535.65535", 4, "65535.65535.65535.65535"},
        {"21.10.3.7", 0, ""},          {"21.10.3.7", 5, ""},
    };
    TempHome home;
    for (bool a32bit : {false, true}) {
        for (const auto& c : cases) {
            // The version is in the file name, so each case writes a separate executable.
            const QString exe = home.File(QStringLiteral("App %1.exe").arg(c.version));
            ASSERT_TRUE(ScriviPe(exe, c.version, "Prova", a32bit));
            EXPECT_EQ(VersioneFile(exe, c.parti), c.expected) << c.version << " " << c.parti << " " << a32bit;
        }
    }
}

TEST(VersioneFile, FilesWithoutAVersionGiveEmptyText) {
    TempHome home;
    home.Write("testo.exe", "MZ solo testo, nessuna intestazione PE");
    home.Write("vuoto.exe", "");
    // Plain text, an empty file, a missing file, a folder and a PE without a version resource all
    // give empty text; none of them throws.
    for (const QString& f : {home.File("testo.exe"), home.File("vuoto.exe"), home.File("manca.exe"), home.Path(),
                             PeSenzaVersione()})
        EXPECT_EQ(VersioneFile(f, 2), "") << f.toStdString();
}

TEST(DescrizioneFile, ReadsTheDescriptionOfTheFirstTranslation) {
    TempHome home;
    const QString exe = home.File("Magazzino.exe");
    ASSERT_TRUE(ScriviPe(exe, "3.1.0.0", QStringLiteral("Gestione \"magazzino\" è più veloce")));
    EXPECT_EQ(DescrizioneFile(exe), QStringLiteral("Gestione \"magazzino\" è più veloce"));
    // An empty description reads back as empty text, not as an error.
    ASSERT_TRUE(ScriviPe(exe, "3.1.0.0", QString()));
    EXPECT_EQ(DescrizioneFile(exe), "");
}

TEST(DescrizioneFile, RaisesWithoutVersionResourceOrTranslation) {
    TempHome home;
    home.Write("testo.exe", "testo");
    // Unlike VersioneFile, DescrizioneFile throws EErroreSistema when there is no version
    // resource, no translation, no PE at all or no file.
    for (const QString& f : {PeSenzaTraduzione(), PeSenzaVersione(), home.File("testo.exe"), home.File("manca.exe")})
        EXPECT_THROW(DescrizioneFile(f), EErroreSistema) << f.toStdString();
}

TEST_P(PeReader, ReadsEveryPartOfTheVersionBlock) {
    const QByteArray exe = PeEseguibile("4.3.2.1", "Prova", GetParam());
    const auto info = Parse(exe, exe.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->fileVersion, (platform::PeFileVersion{4, 3, 2, 1}));
    EXPECT_EQ(info->productVersion, (platform::PeFileVersion{4, 3, 2, 1}));
    ASSERT_EQ(info->translations.size(), 1u);
    EXPECT_EQ(info->translations[0].Key(), "041004e4");
    // The translation key and the string name are both matched regardless of case.
    EXPECT_EQ(info->StringValue("041004E4", "filedescription"), "Prova");
    EXPECT_EQ(info->StringValue("041004e4", "FileVersion"), "4.3.2.1");
    // A translation that the file does not have gives no value, not an empty one.
    EXPECT_EQ(info->StringValue("040904b0", "FileDescription"), std::nullopt);
}

TEST_P(PeReader, TruncatedCopiesNeverGiveAWrongVersion) {
    const QByteArray exe = PeEseguibile("7.8.9.10", "Prova", GetParam());
    int read = 0;
    for (qsizetype size = 0; size < exe.size(); ++size) {
        const auto info = Parse(exe, size);
        if (info && info->fileVersion) {
            EXPECT_EQ(info->fileVersion, (platform::PeFileVersion{7, 8, 9, 10})) << "size " << size;
            ++read;
        }
    }
    // Only bytes after the version block can go.
    EXPECT_LT(read, exe.size());
    TempHome home;
    // Through the file API too, a truncated copy gives either empty text or the whole correctly
    // formatted version.
    for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(64), qsizetype(300), exe.size() / 2, exe.size() - 1}) {
        home.Write("corto.exe", exe.left(size));
        const QString v = VersioneFile(home.File("corto.exe"), 4);
        EXPECT_TRUE(v.isEmpty() || v == "7.08.09.10") << size;
    }
}

TEST_P(PeReader, CorruptedBytesNeverCrash) {
    const QByteArray exe = PeEseguibile("1.2.3.4", "Prova", GetParam());
    const quint8 values[] = {0x00, 0xFF, 0x80, 0x7F, 0x01};
    // Every byte of the headers and of the resource section, and a sample of the rest.
    const qsizetype rsrc = ResourceSection(exe);
    ASSERT_GT(rsrc, 0);
    for (qsizetype at = 0; at < exe.size(); ++at) {
        // The first 1024 bytes (headers) and everything from the resource section on are mutated
        // byte by byte; the rest only every 97th byte, to keep the run short.
        const bool interesting = at < 1024 || at >= rsrc;
        if (!interesting && at % 97 != 0) continue;
        for (quint8 v : values) {
            QByteArray bad = exe;
            bad[at] = char(v);
            const auto info = Parse(bad, bad.size());
            // The lookup walks the string tables again, so a corrupted result is also read, not
            // just produced.
            if (info) info->StringValue("041004e4", "FileDescription");
        }
    }
}

TEST_P(PeReader, HostileLengthsAreBoundedByTheirParents) {
    const QByteArray exe = PeEseguibile("1.2.3.4", "Prova", GetParam());
    // The 6 bytes before a key are its block's three 16-bit words: length, value length and type.
    // So block+2 is the value length.
    const qsizetype root = Find(exe, QStringLiteral("VS_VERSION_INFO")) - 6;
    const qsizetype description = Find(exe, QStringLiteral("FileDescription")) - 6;
    const qsizetype translation = Find(exe, QStringLiteral("Translation")) - 6;
    ASSERT_GT(root, 0);
    const struct { const char* what; qsizetype at; quint16 value; } cases[] = {
        {"root length past the end", root, 0xFFFF},
        {"root length too small", root, 2},
        {"root value length past the block", root + 2, 0xFFFF},
        {"string value length past the block", description + 2, 0xFFFF},
        {"string length zero", description, 0},
        {"translation value length past the block", translation + 2, 0xFFFF},
        {"translation length past the end", translation, 0xFFFF},
    };
    for (const auto& c : cases) {
        QByteArray bad = exe;
        Put16(bad, c.at, c.value);
        const auto info = Parse(bad, bad.size());
        if (info) info->StringValue("041004e4", "FileDescription");
        // The only real check is that nothing crashes and AddressSanitizer reports no bad read;
        // the message labels the case.
        SUCCEED() << c.what;
    }
    // A bare block with an impossible root.
    const std::uint8_t tiny[] = {0xFF, 0xFF, 0x00, 0x00};
    // A root length of 0xFFFF inside a 4-byte buffer must be rejected. A null buffer with size
    // zero is rejected as well.
    EXPECT_FALSE(platform::ParseVersionBlock(tiny, sizeof tiny));
    EXPECT_FALSE(platform::ParsePeVersionInfo(nullptr, 0));
}

TEST_P(PeReader, ResourceDirectoryWithHugeEntryCounts) {
    const QByteArray exe = PeEseguibile("1.2.3.4", "Prova", GetParam());
    // Every resource directory header has 16 bytes; its two counts are its last four.
    // Setting every 16-bit word of the section's first 64 bytes to 0xFFFF in turn
    // hits the counts of the root and of the type directory.
    const qsizetype rsrc = ResourceSection(exe);
    ASSERT_GT(rsrc, 0);
    for (qsizetype at = rsrc; at < rsrc + 64; at += 2) {
        QByteArray bad = exe;
        Put16(bad, at, 0xFFFF);
        // The result does not matter; the parse must only stay inside the buffer despite counts of
        // up to 65535 entries.
        Parse(bad, bad.size());
    }
}
