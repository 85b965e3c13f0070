/*
 * Exercises the settings functions against Quorvane.ini in a temporary home. The read functions
 * return the default when the file, section or key is missing or the value cannot be parsed. The
 * fourth argument writes the default only when the key is missing, and the fifth always writes the
 * given value. Writing must leave every other line, comment and byte as it was. A section can also
 * be read whole, and a failed write still returns the default.
 */
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Settings : public ::testing::Test {
protected:
    TempHome home;
    QString ini() const { return home.File(QStringLiteral("Quorvane.ini")); }
};

}  // namespace

TEST_F(Settings, MissingFileGivesDefaultsAndCreatesNothing) {
    EXPECT_EQ(IniStr("CONFIG", "X", "def"), "def");
    EXPECT_EQ(IniInt("CONFIG", "N", 7), 7);
    EXPECT_TRUE(IniBool("CONFIG", "B", true));
    EXPECT_EQ(IniDate("CONFIG", "D", QDate(2024, 3, 5)), QDate(2024, 3, 5));
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Settings, WriteIfMissingWritesOnceAndForceWriteAlways) {
    // The key is missing, so the default is returned and stored as 1 with CRLF line ends.
    EXPECT_TRUE(IniBool("CONFIG", "FMXFast", true, true, false));
    EXPECT_EQ(home.Read("Quorvane.ini"), QByteArray("[CONFIG]\r\nFMXFast=1\r\n"));
    // Present now: the stored value wins over a different default.
    EXPECT_TRUE(IniBool("CONFIG", "FMXFast", false, true, false));
    // Forcing the write stores 0 over the 1 and returns the value just written.
    EXPECT_FALSE(IniBool("CONFIG", "FMXFast", false, false, true));
    EXPECT_EQ(home.Read("Quorvane.ini"), QByteArray("[CONFIG]\r\nFMXFast=0\r\n"));
}

TEST_F(Settings, WritingKeepsOtherSectionsKeysAndComments) {
    home.Write("Quorvane.ini",
               "; kept comment\r\n[LOG]\r\nWeekLog=0\r\n\r\n[config]\r\nbrowser = 0\r\n; trailing note\r\n[OTHER]\r\nk=v\r\n");
    // The lowercase [config] and browser match CONFIG and Browser, so the stored 0 wins over the
    // default true.
    EXPECT_FALSE(IniBool("CONFIG", "Browser", true));  // names match without regard to case
    // The new key goes after the section's last key and before its trailing comment, inside the
    // lowercase section the lookup matched.
    IniStr("CONFIG", "CodiceCliente", "C123", false, true);
    IniBool("LOG", "WeekLog", true, false, true);
    EXPECT_EQ(home.Read("Quorvane.ini"),
              QByteArray("; kept comment\r\n[LOG]\r\nWeekLog=1\r\n\r\n[config]\r\nbrowser = 0\r\nCodiceCliente=C123\r\n"
                         "; trailing note\r\n[OTHER]\r\nk=v\r\n"));
}

TEST_F(Settings, WritingKeepsTheOtherLinesByteForByte) {
    struct Caso {
        const char* nome;
        QByteArray prima, dopo;
    } casi[] = {
        {"code page, undefined bytes", QByteArray("[A]\r\nk=\x81\x8D\x8F\x90\x9D\xE8\r\n"),
         QByteArray("[A]\r\nk=\x81\x8D\x8F\x90\x9D\xE8\r\n\r\n[CONFIG]\r\nX=1\r\n")},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n"),
         QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n\r\n[CONFIG]\r\nX=1\r\n")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        home.Write("Quorvane.ini", c.prima);
        // k is read first, so the check below confirms the value reads back unchanged after
        // another section was written.
        const QString k = IniStr("A", "k", {});
        // A missing section is appended after a blank line, leaving the earlier bytes, including
        // the UTF-8 mark, untouched.
        IniStr("CONFIG", "X", "1", false, true);
        EXPECT_EQ(home.Read("Quorvane.ini"), c.dopo);
        EXPECT_EQ(IniStr("A", "k", {}), k);
    }
}

TEST_F(Settings, ASectionReadsWholeInTheFilesOrderWithoutCommentsOrOtherSections) {
    // Two sections that differ only in case read as one; the spaces around " Korva = 7 " are
    // trimmed and the comment line is skipped.
    home.Write("Quorvane.ini", "[SALTA]\r\nMondrix=2105\r\n[salta]\r\n; note\r\n Korva = 7 \r\nEbranil=\r\n[X]\r\nk=v\r\n");
    const QList<QPair<QString, QString>> attese{{"Mondrix", "2105"}, {"Korva", "7"}, {"Ebranil", ""}};
    EXPECT_EQ(IniApplicazione().ReadSection("Salta"), attese);
    EXPECT_TRUE(IniApplicazione().ReadSection("ASSENTE").isEmpty());
}

TEST_F(Settings, UnreadableValuesGiveTheDefault) {
    // 31/02/2024 is no date, while 05/03/2024 reads as 5 March, so dates are read as
    // day/month/year.
    home.Write("Quorvane.ini", "[A]\nN=abc\nB=yes\nD=31/02/2024\nOK=12\nDate=05/03/2024\n");
    EXPECT_EQ(IniInt("A", "N", 3), 3);
    EXPECT_TRUE(IniBool("A", "B", true));
    EXPECT_EQ(IniDate("A", "D", QDate(2000, 1, 1)), QDate(2000, 1, 1));
    EXPECT_EQ(IniInt("A", "OK", 3), 12);
    EXPECT_EQ(IniDate("A", "Date", QDate()), QDate(2024, 3, 5));
}

TEST_F(Settings, WriteFailureInAFolderThatIsMissingLeavesTheDefault) {
    // The file's folder does not exist, so writing fails and both calls still return the default.
    ImpostaFileIni(home.File("missing/folder/Quorvane.ini"));
    EXPECT_EQ(IniStr("CONFIG", "K", "d", true), "d");
    EXPECT_EQ(IniInt("CONFIG", "K", 4, false, true), 4);
}
