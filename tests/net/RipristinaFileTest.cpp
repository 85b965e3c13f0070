// Putting the ".old" copy back, on real files.
#include "aggiornamento/RipristinaFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Cartella = QMap<QString, QByteArray>;

// Path must end with a separator, since names are appended to it directly. A folder cannot be
// opened for reading as a file, so it shows as "<dir>", the same marker the cases use to ask for a
// folder.
Cartella LeggiCartella(const QString& path) {
    Cartella files;
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(path + name);
        files.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
    }
    return files;
}

}  // namespace

TEST(RipristinaPrecedente, SwapsTheFileAndItsOldCopyOrChangesNothing) {
    struct Caso {
        const char* nome;
        Cartella prima;
        bool ok;
        Cartella dopo;
    };
    // Each case gives the folder before the call, the expected result and the folder after it; a
    // failing call must leave the folder exactly as it found it.
    const Caso casi[] = {
        {"both there: swapped", {{"Mondrix.exe", "new"}, {"Mondrix.old", "old"}}, true,
         {{"Mondrix.exe", "old"}, {"Mondrix.old", "new"}}},
        {"only the copy: it takes the name", {{"Mondrix.old", "old"}}, true, {{"Mondrix.exe", "old"}}},
        {"no copy", {{"Mondrix.exe", "new"}}, false, {{"Mondrix.exe", "new"}}},
        {"a folder under the copy's name", {{"Mondrix.exe", "new"}, {"Mondrix.old", "<dir>"}}, false,
         {{"Mondrix.exe", "new"}, {"Mondrix.old", "<dir>"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        // The trailing slash is needed because the setup loop, the call and LeggiCartella all
        // append names to this path directly.
        const QString path = dir.path() + u'/';
        for (auto it = c.prima.begin(); it != c.prima.end(); ++it) {
            // A "<dir>" value creates a folder, not a file, so LeggiCartella reads the same map
            // back.
            if (it.value() == "<dir>") {
                ASSERT_TRUE(QDir().mkpath(path + it.key()));
                continue;
            }
            QFile f(path + it.key());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        QString errore;
        EXPECT_EQ(RipristinaPrecedente(path, QStringLiteral("Mondrix.exe"), &errore), c.ok);
        // An error text is expected exactly when the call fails, and it is printed if not.
        EXPECT_EQ(errore.isEmpty(), c.ok) << errore.toStdString();
        EXPECT_EQ(LeggiCartella(path), c.dopo);
    }
}
