// What flushing to disk costs the placement of a large update: the same
// 256 MiB file written and placed (PosaFile, with its flushes) against
// placed by the same steps (old copy linked, rename) with no flush at all.
//   bench_posa FOLDER [MiB] [ROUNDS]
// FOLDER must lie on the disk to measure (not a tmpfs).
#include "aggiornamento/PosaFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

namespace {

// The staging file as a download leaves it: written, not flushed.
void ScriviStaging(const QString& file, qint64 mib) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) std::exit(2);
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    std::mt19937_64 g(42);
    for (qint64 i = 0; i < mib; ++i) {
        for (qsizetype j = 0; j + 8 <= blocco.size(); j += 8) {
            const auto v = g();
            std::memcpy(blocco.data() + j, &v, 8);
        }
        f.write(blocco);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString cartella = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const qint64 mib = argc > 2 ? std::atoll(argv[2]) : 256;
    const int giri = argc > 3 ? std::atoi(argv[3]) : 3;
    QDir().mkpath(cartella);
    ScriviStaging(cartella + QStringLiteral("Mondrix.exe"), 1);
    for (int giro = 1; giro <= giri; ++giro) {
        for (const bool durevole : {true, false}) {
            ::sync();  // nothing of an earlier round left to write
            QElapsedTimer t;
            t.start();
            ScriviStaging(cartella + QStringLiteral("~Mondrix.exe"), mib);
            const qint64 scritto = t.elapsed();
            bool ok = true;
            if (durevole) {
                ok = PosaFile({cartella, QStringLiteral("Mondrix.exe"), QStringLiteral("~Mondrix.exe"), QStringLiteral("Mondrix.old"), {}},
                              nullptr);
            } else {
                // The same steps as the placement, without a flush: the old copy as a second link, then the rename.
                const QByteArray exe = QFile::encodeName(cartella + QStringLiteral("Mondrix.exe"));
                const QByteArray old = QFile::encodeName(cartella + QStringLiteral("Mondrix.old"));
                ::unlink(old.constData());
                ok = ::link(exe.constData(), old.constData()) == 0 &&
                     ::rename(QFile::encodeName(cartella + QStringLiteral("~Mondrix.exe")).constData(), exe.constData()) == 0;
            }
            const qint64 posato = t.elapsed() - scritto;
            std::printf("round %d %-16s write_ms %lld place_ms %lld total_ms %lld%s\n", giro,
                        durevole ? "flushed" : "plain_rename", static_cast<long long>(scritto),
                        static_cast<long long>(posato), static_cast<long long>(scritto + posato), ok ? "" : " FAILED");
            std::fflush(stdout);
        }
    }
    QDir(cartella).removeRecursively();
    return 0;
}
