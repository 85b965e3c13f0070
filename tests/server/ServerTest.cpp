// quorvane-server as a black box: raw HTTP on a socket, and its publish command.
#include "RichiestaGrezza.h"
#include "common/EstraiZip.h"
#include "common/PatchBinario.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Risposta = RispostaHttp;

// Sends a bodiless request with only Host and "Connection: close" as headers, and reads until the
// server closes.
Risposta Richiesta(const ServerProcess& server, const QByteArray& method, const QByteArray& path) {
    return InviaHttp(server.Port(), TestoRichiesta(method, path));
}

// A missing or unreadable file gives an empty array, so it shows up as a failing comparison.
QByteArray Leggi(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Server, ServesFilesOfTheFolderOnly) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    // The served tree gets a version file and a name with spaces, to be fetched back by URL.
    server.Write(QStringLiteral("quorvane/mondrix.ver"), "Mondrix|2105|01062021\r\n");
    server.Write(QStringLiteral("quorvane/Nome con spazi.ver"), "x");
    // The secret file sits outside the served root and is reached only by a symbolic link inside
    // it. The link must not be followed out.
    QTemporaryDir outside;
    QFile secret(outside.path() + QStringLiteral("/secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    QFile::link(secret.fileName(), server.Root() + QStringLiteral("link.txt"));

    const Risposta get = Richiesta(server, "GET", "/quorvane/mondrix.ver");
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.corpo, "Mondrix|2105|01062021\r\n");
    // 23 is the byte count of "Mondrix|2105|01062021\r\n": 21 visible characters plus CR and LF.
    EXPECT_EQ(get.ContentLength(), 23);

    // HEAD must announce the same Content-Length as GET but send no body.
    const Risposta head = Richiesta(server, "HEAD", "/quorvane/mondrix.ver");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.ContentLength(), 23);
    EXPECT_TRUE(head.corpo.isEmpty());

    // "%20" in the path must be decoded to a space to find the file.
    EXPECT_EQ(Richiesta(server, "GET", "/quorvane/Nome%20con%20spazi.ver").corpo, "x");

    const QByteArray fuori = outside.path().toUtf8();
    // The forbidden paths are a missing file, a folder, a plain "../" climb to the temporary
    // folder, the same climb percent-encoded, and the link. Each must get 404 without the secret's
    // content.
    const QByteArrayList vietati = {"/quorvane/assente.ver", "/quorvane", "/../../../.." + fuori + "/secret.txt",
                                    "/quorvane/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e" + fuori + "/secret.txt", "/link.txt"};
    for (const QByteArray& path : vietati) {
        const Risposta r = Richiesta(server, "GET", path);
        EXPECT_EQ(r.status, 404) << path.constData();
        EXPECT_FALSE(r.corpo.contains("secret"));
    }
}

// The content type comes from the extension alone. The match ignores case (VECCHIA.HTM is
// text/html) and only the last extension counts (pagina.html.bak is octet-stream).
TEST(Server, SendsEachFileWithTheContentTypeOfItsExtension) {
    const struct { const char* file; const char* type; } cases[] = {
        {"sito/index.html", "text/html"},        {"sito/VECCHIA.HTM", "text/html"},
        {"sito/stile.css", "text/css"},          {"sito/app.js", "text/javascript"},
        {"dse/catalogo.json", "application/json"}, {"sito/logo.svg", "image/svg+xml"},
        {"appimages/a.png", "image/png"},        {"appimages/b.jpg", "image/jpeg"},
        {"appimages/c.jpeg", "image/jpeg"},      {"appimages/d.gif", "image/gif"},
        {"appimages/e.webp", "image/webp"},      {"favicon.ico", "image/x-icon"},
        {"leggimi.txt", "text/plain"},           {"quorvane/mondrix.ver", "text/plain"},
        {"quorvane/Mondrix2105.zip", "application/zip"},
        {"app/Kwil.apk", "application/vnd.android.package-archive"},
        {"setup/Setup.exe", "application/vnd.microsoft.portable-executable"},
        // Unknown or no extension: bytes to save, never a page to show.
        {"dati.bin", "application/octet-stream"}, {"senza_estensione", "application/octet-stream"},
        {"pagina.html.bak", "application/octet-stream"},
    };
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    // Every file is written before the first request, so one running server answers all the cases.
    for (const auto& c : cases) server.Write(QString::fromLatin1(c.file), "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Risposta r = Richiesta(server, "GET", QByteArray("/") + c.file);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.Intestazione("Content-Type"), c.type);
        // Each answer, whatever its type, must forbid the client from guessing a different type.
        EXPECT_EQ(r.Intestazione("X-Content-Type-Options"), "nosniff");
    }
}

TEST(Server, TestFaults) {
    // With "--status 503" and "--fault-only .zip", only requests for .zip files get the forced
    // status; the version file is still served with 200.
    ServerProcess forced({QStringLiteral("--status"), QStringLiteral("503"), QStringLiteral("--fault-only"), QStringLiteral(".zip")});
    forced.Write(QStringLiteral("quorvane/mondrix.ver"), "v");
    forced.Write(QStringLiteral("quorvane/Mondrix2105.zip"), "z");
    EXPECT_EQ(Richiesta(forced, "GET", "/quorvane/mondrix.ver").status, 200);
    EXPECT_EQ(Richiesta(forced, "GET", "/quorvane/Mondrix2105.zip").status, 503);

    // With "--cut-after 1000", the header announces all 5000 bytes but the body stops after 1000.
    // InviaHttp still collects those 1000 bytes because it reads until close.
    ServerProcess cut({QStringLiteral("--cut-after"), QStringLiteral("1000")});
    cut.Write(QStringLiteral("big.bin"), QByteArray(5000, 'x'));
    const Risposta r = Richiesta(cut, "GET", "/big.bin");
    EXPECT_EQ(r.ContentLength(), 5000);
    EXPECT_EQ(r.corpo.size(), 1000);
}

// Publishing writes a version file "Name|YYMM|date" and a zip of the executable, both named after
// the version, into quorvane/.
TEST(Server, PublishWritesTheVersionFileAndTheArchive) {
    ServerProcess server;
    const QString exe = server.Root() + QStringLiteral("in/Mondrix.exe");
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.3.7")));
    const QString dir = server.Root() + QStringLiteral("quorvane/");

    ASSERT_TRUE(server.Publish({QStringLiteral("--date"), QStringLiteral("01062021"), exe}));
    EXPECT_EQ(Leggi(dir + QStringLiteral("mondrix.ver")), "Mondrix|2105|01062021\r\n");
    QTemporaryDir unpack;
    // The archive is extracted from a copy in its own temporary folder. That folder must then hold
    // exactly one file, identical to the published executable.
    ASSERT_TRUE(QFile::copy(dir + QStringLiteral("Mondrix2105.zip"), unpack.path() + QStringLiteral("/a.zip")));
    ASSERT_TRUE(EstraiZip(unpack.path() + QStringLiteral("/a.zip"), true));
    EXPECT_EQ(QDir(unpack.path()).entryList(QDir::Files), QStringList{QStringLiteral("Mondrix.exe")});
    EXPECT_EQ(Leggi(unpack.path() + QStringLiteral("/Mondrix.exe")), Leggi(exe));

    // A beta leaves the published version file alone.
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.6.0.0")));
    // A beta goes to MondrixBETA.zip and leaves the version file written above unchanged.
    ASSERT_TRUE(server.Publish({QStringLiteral("--beta"), exe}));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("MondrixBETA.zip")));
    EXPECT_EQ(Leggi(dir + QStringLiteral("mondrix.ver")), "Mondrix|2105|01062021\r\n");

    // A program without a version resource needs its version given.
    const QString plain = server.Root() + QStringLiteral("in/Quorvane");
    // This executable has no version resource, so publishing it without "--version" fails and
    // writes no version file.
    QFile::copy(PeSenzaVersione(), plain);
    EXPECT_FALSE(server.Publish({plain}));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("quorvane.ver")));
    // "--version 1.2" gives "102": the second part is padded to two digits, as 21.5 gives "2105".
    // The version file's name is lower case, while its content and the zip keep "Quorvane".
    EXPECT_TRUE(server.Publish({QStringLiteral("--version"), QStringLiteral("1.2"), QStringLiteral("--date"),
                                QStringLiteral("15012020"), plain}));
    EXPECT_EQ(Leggi(dir + QStringLiteral("quorvane.ver")), "Quorvane|102|15012020\r\n");
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("Quorvane102.zip")));
}

TEST(Server, PublishWithDeltasWritesAPatchPerOlderVersionAndTheHash) {
    ServerProcess server;
    const QString in = server.Root() + QStringLiteral("in/");
    const QString dir = server.Root() + QStringLiteral("quorvane/");
    ASSERT_TRUE(ScriviPe(in + QStringLiteral("2103/Mondrix.exe"), QStringLiteral("21.3.0.0")));
    ASSERT_TRUE(ScriviPe(in + QStringLiteral("2104/Mondrix.exe"), QStringLiteral("21.4.0.0")));
    ASSERT_TRUE(ScriviPe(in + QStringLiteral("2105/Mondrix.exe"), QStringLiteral("21.5.0.0")));
    const QString nuovo = in + QStringLiteral("2105/Mondrix.exe");
    // Lists the patches, their hash files and the executable's hash, sorted by name.
    const auto patchPubblicate = [&] {
        return QDir(dir).entryList({QStringLiteral("*.zstpatch*"), QStringLiteral("*.exe.*")}, QDir::Files);
    };

    ASSERT_TRUE(server.Publish({QStringLiteral("--delta-from"), in + QStringLiteral("2103/Mondrix.exe"), QStringLiteral("--delta-from"),
                                in + QStringLiteral("2104/Mondrix.exe"), nuovo}));
    // Each "--delta-from" gives one patch named NewVersion.OldVersion with its own .sha256, plus
    // one hash for the new executable.
    EXPECT_EQ(patchPubblicate(), (QStringList{QStringLiteral("Mondrix2105.2103.zstpatch"), QStringLiteral("Mondrix2105.2103.zstpatch.sha256"),
                                             QStringLiteral("Mondrix2105.2104.zstpatch"), QStringLiteral("Mondrix2105.2104.zstpatch.sha256"),
                                             QStringLiteral("Mondrix2105.exe.sha256")}));
    // Applying each patch to its older executable must rebuild the new one byte for byte.
    for (const char* da : {"2103", "2104"}) {
        const TEsito<void> applicata = ApplicaPatch(in + QString::fromLatin1(da) + QStringLiteral("/Mondrix.exe"),
                                                    dir + QStringLiteral("Mondrix2105.%1.zstpatch").arg(QLatin1String(da)),
                                                    in + QStringLiteral("out.exe"));
        ASSERT_TRUE(applicata) << applicata.error().Testo.toStdString();
        EXPECT_EQ(Leggi(in + QStringLiteral("out.exe")), Leggi(nuovo)) << da;
    }
    // The hash file checks with the usual tool.
    ProcessoFiglio sha256sum;
    ProcessoFiglio::Opzioni opzioni;
    // sha256sum resolves the names listed in the hash file against its working folder, so it runs
    // in the new executable's folder.
    opzioni.cartella = in + QStringLiteral("2105");
    opzioni.catturaUscita = true;
    ASSERT_TRUE(sha256sum.Avvia(QStringLiteral("sha256sum"), {QStringLiteral("--check"), dir + QStringLiteral("Mondrix2105.exe.sha256")},
                                opzioni));
    ASSERT_TRUE(sha256sum.AttendiFine());
    EXPECT_EQ(sha256sum.CodiceUscita(), 0) << sha256sum.Uscita().toStdString();

    // Publishing again keeps only the patches asked for, and no hash without a patch.
    ASSERT_TRUE(server.Publish({QStringLiteral("--delta-from"), in + QStringLiteral("2104/Mondrix.exe"), nuovo}));
    EXPECT_EQ(patchPubblicate(), (QStringList{QStringLiteral("Mondrix2105.2104.zstpatch"), QStringLiteral("Mondrix2105.2104.zstpatch.sha256"),
                                             QStringLiteral("Mondrix2105.exe.sha256")}));
    // The same file given as the older version makes no patch. Without any patch the executable's
    // hash goes too, so the list is empty.
    ASSERT_TRUE(server.Publish({QStringLiteral("--delta-from"), nuovo, nuovo}));  // not older: no patch from it
    EXPECT_EQ(patchPubblicate(), QStringList());

    // An older file that cannot say its version fails the whole publishing, before anything is written.
    QFile::copy(PeSenzaVersione(), in + QStringLiteral("senza.exe"));
    ASSERT_TRUE(ScriviPe(in + QStringLiteral("2106/Mondrix.exe"), QStringLiteral("21.6.0.0")));
    // An older file without a version resource, and a missing one, must each fail the whole
    // publishing. The new zip must not be written, and the version file must still name 2105.
    for (const QString& vecchio : {in + QStringLiteral("senza.exe"), in + QStringLiteral("assente.exe")}) {
        EXPECT_FALSE(server.Publish({QStringLiteral("--delta-from"), vecchio, in + QStringLiteral("2106/Mondrix.exe")}));
        EXPECT_FALSE(QFile::exists(dir + QStringLiteral("Mondrix2106.zip")));
        EXPECT_EQ(Leggi(dir + QStringLiteral("mondrix.ver")).left(12), "Mondrix|2105");
    }
}
