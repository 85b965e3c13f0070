/*
 * Exercises the log writer in a temporary home. NomeFileLog builds names from "AM", the date's
 * year and month, an optional ISO week "_S<n>" and a suffix. Log writes into the LogQuorvane
 * folder: it creates the file with a header line, then appends dated lines. Other tests cover
 * writing to a named file, WriteLine and ReadLine, what MsgBox logs, and cleanup by PuliziaLogAl.
 * The fixture reads files as Latin-1, so each byte stays one character, and checks that every line
 * ends in CRLF.
 */
#include "common/Contesto.h"
#include "common/Log.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class LogFiles : public ::testing::Test {
protected:
    TempHome home;
    QString folder() const { return home.File("LogQuorvane/"); }
    QString monthFile() const { return folder() + NomeFileLog(QDate::currentDate(), false); }
    // Reading as Latin-1 maps each byte to one character, so bytes outside ASCII are not lost
    // before the comparison.
    QStringList lines(const QString& path) const {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString all = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(all.endsWith("\r\n"));
        all.chop(2);
        return all.split("\r\n");
    }
    void touch(const QString& name) const { home.Write("LogQuorvane/" + name, "x"); }
    bool exists(const QString& name) const { return QFile::exists(folder() + name); }
};

}  // namespace

TEST(LogNames, MonthlyAndIsoWeekNames) {
    // 30 December 2024 is in ISO week 1 of 2025 but keeps 202412, and 3 January 2021 is in week 53
    // of 2020 yet keeps 202101: the month part comes from the date, the week from its ISO number.
    const struct { QDate date; bool weekly; const char* suffix; const char* name; } cases[] = {
        {QDate(2024, 3, 5), false, "", "AM202403.log"},
        {QDate(2024, 3, 5), false, "_UT7", "AM202403_UT7.log"},
        {QDate(2024, 12, 30), true, "", "AM202412_S1.log"},   // week 1 of the next year
        {QDate(2024, 3, 10), true, "", "AM202403_S10.log"},   // a Sunday ...
        {QDate(2024, 3, 11), true, "", "AM202403_S11.log"},   // ... and the Monday after
        {QDate(2021, 1, 3), true, "_X", "AM202101_S53_X.log"},
    };
    for (const auto& c : cases) EXPECT_EQ(NomeFileLog(c.date, c.weekly, c.suffix), c.name) << c.name;
}

TEST_F(LogFiles, FirstLineCreatesTheFileWithHeaderThenAppends) {
    // The user's locale names the months; the program's users are Italian.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Log("primo");
    Log("secondo");
    QLocale::setDefault(QLocale::system());
    const QStringList l = lines(monthFile());
    ASSERT_EQ(l.size(), 3);
    static const char* const kMesi[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                        "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    static const char* const kMesiBrevi[] = {"gen", "feb", "mar", "apr", "mag", "giu",
                                             "lug", "ago", "set", "ott", "nov", "dic"};
    const QDate today = QDate::currentDate();
    // The header gives the full Italian month name and the year between dashes, after seven
    // spaces.
    EXPECT_EQ(l[0], QStringLiteral("       -  %1  %2  -").arg(QLatin1String(kMesi[today.month() - 1])).arg(today.year()));
    // Each line holds the day, short month, year, time to the millisecond, a number, then the
    // text.
    const QRegularExpression shape(QStringLiteral(R"(^\d\d %1 \d{4} \d\d\.\d\d\.\d\d\.\d{3} - \d+ - primo$)")
                                       .arg(QLatin1String(kMesiBrevi[today.month() - 1])));
    EXPECT_TRUE(shape.match(l[1]).hasMatch()) << l[1].toStdString();
    EXPECT_TRUE(l[2].endsWith(" - secondo"));
}

TEST_F(LogFiles, ContinuationLinesStandUnderTheText) {
    Log("a\r\nb\nc");
    const QStringList l = lines(monthFile());
    ASSERT_EQ(l.size(), 4);
    // The width is the first line's length minus its one-character text "a", so the continuation
    // lines start exactly where the text did.
    const qsizetype width = l[1].size() - 1;
    EXPECT_EQ(l[2], QString(width, ' ') + "b");
    EXPECT_EQ(l[3], QString(width, ' ') + "c");
}

TEST_F(LogFiles, WeeklyFilesAndSuffixes) {
    // The weekly flag is shared state in Contesto and is reset right after the call, so later
    // tests see monthly logs.
    Contesto().isLogSettimanale = true;
    Log("w", "_UT3");
    Contesto().isLogSettimanale = false;
    EXPECT_TRUE(exists(NomeFileLog(QDate::currentDate(), true, "_UT3")));
}

TEST_F(LogFiles, TextOutsideTheCodePageIsReplaced) {
    Log(QStringLiteral("caffè 日"));
    const QStringList l = lines(monthFile());
    ASSERT_EQ(l.size(), 2);
    // "è" is written as is, while "日", outside the code page, becomes "?".
    EXPECT_TRUE(l[1].endsWith(QStringLiteral(" - caffè ?")));
}

TEST_F(LogFiles, ExplicitFileAndFolderNames) {
    // A relative name is resolved under home; with the flag false the file gets no header, so it
    // holds one line.
    ScriviLog("sub/mio.txt", "riga", false);
    EXPECT_EQ(lines(home.File("sub/mio.txt")).size(), 1);  // no header for a named file
    ScriviLog(home.File("altra"), "riga", true);
    // A folder with the flag true gets the monthly file plus its header, so it holds two lines.
    EXPECT_EQ(lines(home.File("altra/") + NomeFileLog(QDate::currentDate(), false)).size(), 2);
    ScriviLog({}, "senza nome", false);  // the warning is logged, then Log.txt is used
    EXPECT_EQ(lines(home.File("Log.txt")).size(), 1);
    EXPECT_TRUE(lines(monthFile()).last().endsWith("Avvertenza: Nome file log mancante!"));
}

TEST_F(LogFiles, UnwritablePlaceIsSilentlySkipped) {
    // A file where the folder should be makes writing impossible; Log must neither fail nor touch
    // that file.
    home.Write("LogQuorvane", "a file where the folder should be");
    Log("lost");
    EXPECT_EQ(home.Read("LogQuorvane"), QByteArray("a file where the folder should be"));
}

TEST_F(LogFiles, WriteLineAndReadLine) {
    const QString f = home.File("dir/one.txt");
    WriteLine(f, "uno", false);  // missing file: created with its folder
    WriteLine(f, "due", false);
    EXPECT_EQ(home.Read("dir/one.txt"), QByteArray("uno\r\ndue\r\n"));
    // The third argument replaces the content and the fourth ends the line with LF alone; "è" is
    // stored as the single code-page byte 0xE8.
    WriteLine(f, QStringLiteral("tre è"), true, true);
    EXPECT_EQ(home.Read("dir/one.txt"), QByteArray("tre \xE8\n"));
    EXPECT_EQ(ReadLine(f), QStringLiteral("tre è"));
    EXPECT_EQ(ReadLine(home.File("missing.txt")), "");
    // An empty name falls back to Line.txt in home for both writing and reading.
    WriteLine({}, "default", true);
    EXPECT_EQ(ReadLine({}), "default");
    EXPECT_TRUE(QFile::exists(home.File("Line.txt")));
}

TEST_F(LogFiles, WriteLineFailureIsLogged) {
    home.Write("blocker", "x");
    // blocker is a file, so the folder for child.txt cannot be made; the failure is logged
    // together with the text.
    WriteLine(home.File("blocker/child.txt"), "payload", true);
    EXPECT_TRUE(lines(monthFile()).last().endsWith(" - Except WriteLine payload"));
}

TEST_F(LogFiles, MsgBoxLogsByKind) {
    QList<int> shown;
    ImpostaMsgBoxHook([&](const QString&, const QString&, int kind) {
        shown << kind;
        // The hook answers No to a question (kind 0) and Ok to everything else.
        return kind == 0 ? int(mrNo) : int(mrOk);
    });
    EXPECT_EQ(MsgBox("Continuare?", 0), mrNo);
    EXPECT_EQ(MsgBox("Sicuro?", 4), mrOk);
    MsgBox("attento", 1);
    MsgBox("nota", 2);
    MsgBox("guasto", 3);
    MsgBox("strano", 9);
    ImpostaMsgBoxHook({});
    EXPECT_EQ(shown, QList<int>({0, 4, 1, 2, 3, 9}));
    QStringList l = lines(monthFile());
    l.removeFirst();
    QStringList texts;
    // section(" - ", 2) drops the date-and-time and number fields and keeps the text; kinds 4 and
    // 9 were shown but logged nothing.
    for (const QString& line : l) texts << line.section(" - ", 2);
    EXPECT_EQ(texts, QStringList({"Domanda: Continuare?", "Risposto No", "Avvertenza: attento", "Informazione: nota",
                                  "Errore: guasto"}));
    // With the hook cleared no box is shown, and a question gets Yes.
    EXPECT_EQ(MsgBox("senza box", 0), mrYes);  // no box installed: the default answer
}

TEST_F(LogFiles, CleanupKeepsEightMonths) {
    for (const char* n : {"AM202403.log", "AM202308.log", "AM202307.log", "AM202104.log", "AM189912.log",
                          "AS189952.log", "AM202307_X.log", "AM202306_S25.log", "AM202102.log"})
        touch(n);
    // 8 months back from March 2024 keeps AM202308 through AM202403 and removes older monthly
    // files within the last 36 months; AM202102 is older than that and stays.
    PuliziaLogAl(QDate(2024, 3, 15), {}, 8, {});
    EXPECT_TRUE(exists("AM202403.log"));
    EXPECT_TRUE(exists("AM202308.log"));
    EXPECT_FALSE(exists("AM202307.log"));
    EXPECT_FALSE(exists("AM202104.log"));
    EXPECT_TRUE(exists("AM202102.log"));  // beyond 36 months: never looked at
    EXPECT_FALSE(exists("AM189912.log"));
    EXPECT_FALSE(exists("AS189952.log"));
    EXPECT_TRUE(exists("AM202307_X.log"));    // another suffix is another series
    EXPECT_TRUE(exists("AM202306_S25.log"));  // weekly files only go with weekly logs on
}

TEST_F(LogFiles, WeeklyCleanupGoesByWeekNumberFromThreeYearsBack) {
    Contesto().isLogSettimanale = true;
    // 36 months before 15 March 2024 is 15 March 2021 (week 11); step i goes i weeks further back.
    const QDate start(2021, 3, 15);
    const int keptWeek = start.addDays(-7 * 8).weekNumber();    // i = 8: kept
    const int goneWeek = start.addDays(-7 * 9).weekNumber();    // i = 9: removed, whatever the year
    // Only the week number decides: the year and month part of a name does not matter, so AM202401
    // survives with keptWeek while both goneWeek files are removed.
    touch(QString("AM202401_S%1.log").arg(keptWeek));
    touch(QString("AM202312_S%1.log").arg(goneWeek));
    touch(QString("AM201901_S%1.log").arg(goneWeek));
    touch(QString("AM202403_S%1.log").arg(QDate(2024, 3, 15).weekNumber()));
    PuliziaLogAl(QDate(2024, 3, 15), {}, 8, {});
    Contesto().isLogSettimanale = false;
    EXPECT_TRUE(exists(QString("AM202401_S%1.log").arg(keptWeek)));
    EXPECT_FALSE(exists(QString("AM202312_S%1.log").arg(goneWeek)));
    EXPECT_FALSE(exists(QString("AM201901_S%1.log").arg(goneWeek)));
    EXPECT_TRUE(exists(QString("AM202403_S%1.log").arg(QDate(2024, 3, 15).weekNumber())));
}

TEST(LogTime, MeasuresFromTheMarkAndLogsIt) {
    TempHome home;
    // LogTimeInizio sets the mark; LogTime returns the milliseconds since then and logs them as
    // "LogTime: <ms>".
    LogTimeInizio();
    const quint32 ms = LogTime();
    EXPECT_LT(ms, 10000u);
    // The path is built from CartellaLog and the context's weekly flag, so the check finds the
    // file whichever mode is current.
    QFile f(CartellaLog() + NomeFileLog(QDate::currentDate(), Contesto().isLogSettimanale));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().trimmed().split('\n');
    EXPECT_TRUE(righe.last().trimmed().endsWith(" - LogTime: " + QByteArray::number(ms))) << righe.last().toStdString();
}
