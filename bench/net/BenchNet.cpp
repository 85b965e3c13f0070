// Figures for bench/net.sh, printed as "name value" lines.
//   bench_net download URL HOME [--wire]   one download through TDownloadFile
//                                 into HOME; --wire: through a relay that counts
//                                 the bytes the server sent
//   bench_net lookups BASEURL N [KEY]   N version lookups at once, and one
//                                 alone; with KEY (the maker's public key)
//                                 each checked against the server's index
#include "ReleContatore.h"
#include "aggiornamento/DownloadFile.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "net/GetLastVersionApp.h"
#include "net/PassiPosa.h"
#include "net/VersioneApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <cstdio>
#include <memory>

namespace {

// Peak resident memory of this process, in KiB.
long PiccoMemoriaKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

QElapsedTimer gInizioDownload;

// Where the time of a download goes: each step's end, from the download's start.
void StampaPasso(const char* passo) { std::printf("step_s %.3f %s\n", gInizioDownload.elapsed() / 1000.0, passo); }

void PreparaHome(const QString& home) {
    Contesto().DirectoryHome = home.endsWith(u'/') ? home : home + u'/';
    ImpostaFileIni(Contesto().DirectoryHome + QStringLiteral("Quorvane.ini"));
}

int Download(const QString& url, const QString& home) {
    PreparaHome(home);
    TDownloadFile manager;
    QEventLoop loop;
    QElapsedTimer timer;
    qint64 transferMs = 0;
    int percent = -1;
    int events = 0;
    manager.OnReceiveFile = [&](QObject*, qint64 length, qint64 read, bool&, QObject*, TItemDownload*) {
        ++events;
        percent = PercentualeDownload(length, read);  // what a page does with each event
        if (read == length) transferMs = timer.elapsed();
    };
    bool aborted = true;
    manager.OnReceiveFileEnd = [&](QObject*, qint64, bool& isAborted, QObject*, TItemDownload*, QString&, int&) {
        aborted = isAborted;
        loop.quit();
    };
    timer.start();
    gInizioDownload.start();
    OsservaPassi(StampaPasso);
    manager.AddDownload(url, nullptr, QStringLiteral("Mondrix.exe"), false, {});
    loop.exec();
    std::printf("transfer_s %.3f\ntotal_with_placement_s %.3f\nlast_percent %d\ndata_events %d\naborted %d\npeak_rss_mib %.1f\n",
                transferMs / 1000.0, timer.elapsed() / 1000.0, percent, events, aborted ? 1 : 0, PiccoMemoriaKiB() / 1024.0);
    return aborted ? 1 : 0;
}

// Runs N lookups at once; returns the wall time until the last callback.
double Lookups(int n) {
    QEventLoop loop;
    int done = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        GetLastVersionAppThr(QStringLiteral("App%1.exe").arg(i), {},
                             [&](const QString&, const QString&, const QString&, int, const QDate&, const QString&) {
                                 if (++done == n) loop.quit();
                             });
    loop.exec();
    return timer.elapsed() / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("download")) return Download(args[2], args[3]);
    if (args.size() == 5 && args[1] == QLatin1String("download") && args[4] == QLatin1String("--wire")) {
        QUrl url(args[2]);
        TReleContatore rele(url.port());
        url.setPort(rele.Porta());
        const int esito = Download(url.toString(), args[3]);
        std::printf("wire_bytes_from_server %lld\n", rele.ByteDalServer());
        return esito;
    }
    if ((args.size() == 4 || args.size() == 5) && args[1] == QLatin1String("lookups")) {
        const QString home = QDir::tempPath() + QStringLiteral("/bench_net_home");
        QDir().mkpath(home);
        PreparaHome(home);
        IniStr(QStringLiteral("SERVER"), QStringLiteral("UpdateServer"), args[2], false, true);
        IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), args.value(4), false, true);
        const double one = Lookups(1);
        const double many = Lookups(args[3].toInt());
        std::printf("one_lookup_s %.3f\nlookups %d\nall_lookups_s %.3f\nratio %.2f\n", one, args[3].toInt(), many, many / one);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_net download URL HOME [--wire] | lookups BASEURL N [KEY]\n");
    return 2;
}
