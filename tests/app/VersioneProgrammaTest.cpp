// The program's own build carries its version where the version reader finds it.
#include "common/VersioneFile.h"
#include "support/TempHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Programma() {
    QFile f(BuildDir() + "/bin/Quorvane");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Scrivi(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("copia");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

}  // namespace

TEST(VersioneProgramma, TheBuildReadsItsOwnVersion) {
    const QStringList parti = QStringLiteral(QUORVANE_VERSION).split('.');
    const QString attesa = QString::asprintf("%d.%.2d", parti[0].toInt(), parti[1].toInt());
    const QString exe = BuildDir() + "/bin/Quorvane";
    EXPECT_EQ(VersioneFile(exe, 2), attesa);
    EXPECT_EQ(DescrizioneFile(exe), "Aggiornamento pacchetti software");
}

TEST(VersioneProgramma, DamagedCopiesGiveNoVersionAndNeverCrash) {
    const QByteArray bytes = Programma();
    ASSERT_GT(bytes.size(), 4096);
    QTemporaryDir dir;
    // Cut short: within the header, the section table or the version section.
    const qsizetype cuts[] = {0, 3, 63, 64, 200, bytes.size() / 2, bytes.size() - 1};
    for (qsizetype cut : cuts) {
        const QString path = Scrivi(dir, bytes.left(cut));
        EXPECT_EQ(VersioneFile(path, 2), "") << cut;
    }
    // Header fields pointing anywhere: section table offset, entry size, count, names index.
    const struct { int at; QByteArray value; } damage[] = {
        {40, QByteArray("\xff\xff\xff\xff\xff\xff\xff\x7f", 8)},
        {58, QByteArray("\x10\x00", 2)},
        {60, QByteArray("\xff\xff", 2)},
        {62, QByteArray("\xfe\xff", 2)},
    };
    for (const auto& d : damage) {
        QByteArray copy = bytes;
        copy.replace(d.at, d.value.size(), d.value);
        EXPECT_EQ(VersioneFile(Scrivi(dir, copy), 2), "") << d.at;
    }
}
