// quorvane-server against abusive requests, as raw HTTP on a socket: each is
// refused with its status before the server takes in what it should not, and
// nothing it keeps goes back to the client.
#include "RichiestaGrezza.h"
#include "common/ChiaviWs.h"
#include "common/Scrambler.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A complete second request sent after each abusive one: if the server read the body bytes as a
// request of their own, its HTTP/1.1 reply would appear in the body, which the test refuses.
const QByteArray kSeguito = "GET /quorvane/mondrix.ver HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Skips any prefix up to the first brace; with no brace it parses nothing, so every value() then
// gives its default.
QJsonObject Json(const RispostaHttp& r) {
    // A long poll's reply opens with its loop data.
    const qsizetype inizio = r.corpo.indexOf('{');
    return QJsonDocument::fromJson(inizio < 0 ? QByteArray() : r.corpo.mid(inizio)).object();
}

QByteArray TestoJson(QJsonObject json) { return QJsonDocument(json).toJson(QJsonDocument::Compact); }

// Web-service calls go to the /qvtest/ path, the QVTEST app the servers are started with; the
// reply is awaited 5 s by default.
RispostaHttp Ws(int porta, const QByteArray& richiesta, const QByteArray& corpo, int attesaMs = 5000) {
    return InviaHttp(porta, TestoRichiesta("POST", "/qvtest/" + richiesta, {}, corpo), attesaMs);
}

// The session code of a login: a configured user with a password, or (without
// one) a device with its one-time password.
QString Login(int porta, const QString& user, const QString& password = {}) {
    // Without a password the secret is the user name plus the current time to the second,
    // scrambled with the login key: a device's one-time password.
    const QString segreto = password.isEmpty()
        ? ScrambleTextUpper(user + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")), ChiaveLoginWs(), true)
        : password;
    const QJsonObject r = Json(Ws(porta, "login",
                                  TestoJson({{QStringLiteral("User"), user}, {QStringLiteral("Password"), segreto},
                                             {QStringLiteral("CodeApp"), QStringLiteral("QVTEST")}})));
    // Empty when the login fails, which is why the callers assert it is not empty.
    return r.value(QStringLiteral("SessionCode")).toString();
}

// Gives an empty array when the file cannot be opened, so a comparison with the expected content
// fails instead of erroring out.
QByteArray LeggiFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small 8×8 PNG, base64-encoded, for the Data field of the image uploads.
QString Png() {
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// The answer comes while the body is still unsent (the wait is shorter than
// the server's own read time-out), the connection then closes, and what was
// sent of the body is never taken for a request of its own.
TEST(AbusiServer, BodiesOverTheLimitAreRefusedBeforeTheyAreRead) {
    ServerProcess server({QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-directory"),
                          QStringLiteral("ABC123=a,b")});
    ASSERT_TRUE(server.isRunning());
    // Puts the version file in place so the trailing GET has something to serve.
    server.Write(QStringLiteral("quorvane/mondrix.ver"), "Mondrix|2105|01062021\r\n");
    // Builds the request line and headers up to the blank line; the body, or only part of it, is
    // appended by each case.
    const auto testa = [](const QByteArray& metodo, const QByteArray& path, const QByteArray& intestazioni) {
        return metodo + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + intestazioni + "\r\n";
    };
    // Each limit is one byte over: 65537 is 64 KiB + 1, 16777217 is 16 MiB + 1, 4097 is 4 KiB + 1;
    // the 200 MB case sends only 64 KiB. Bodies on a GET or an unknown path get 413, missing
    // lengths 411, malformed ones 400.
    const struct {
        const char* caso;
        QByteArray richiesta;
        int status;
    } casi[] = {
        {"200 MB record", testa("POST", "/quorvane/datifatturael.php", "Content-Length: 209715200\r\n") +
                              QByteArray(64 * 1024, 'a') + kSeguito, 413},
        {"store record just over its limit", testa("POST", "/datinewVUROstore.php", "Content-Length: 65537\r\n") + kSeguito, 413},
        {"web-service request", testa("POST", "/qvtest/login", "Content-Length: 16777217\r\n") + kSeguito, 413},
        {"web-service request without app", testa("POST", "/CheckCloud", "Content-Length: 16777217\r\n") + kSeguito, 413},
        {"directory request", testa("POST", "/getDKSwservice.php", "Content-Length: 4097\r\n") + kSeguito, 413},
        {"body on a GET", testa("GET", "/quorvane/mondrix.ver", "Content-Length: 58\r\n") + kSeguito, 413},
        {"unknown path", testa("POST", "/nessuno/x.php", "Content-Length: 58\r\n") + kSeguito, 413},
        {"chunked body", testa("POST", "/quorvane/datifatturael.php", "Transfer-Encoding: chunked\r\n") + "3a\r\n" + kSeguito, 411},
        {"chunked GET", testa("GET", "/quorvane/mondrix.ver", "Transfer-Encoding: chunked\r\n") + "3a\r\n" + kSeguito, 411},
        {"POST without a length", testa("POST", "/qvtest/login", "") + kSeguito, 411},
        {"length that is no number", testa("POST", "/qvtest/login", "Content-Length: 12abc\r\n") + kSeguito, 400},
        {"negative length", testa("POST", "/qvtest/login", "Content-Length: -1\r\n") + kSeguito, 400},
        {"length beyond any number", testa("POST", "/qvtest/login", "Content-Length: 99999999999999999999999\r\n") + kSeguito, 400},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const RispostaHttp r = InviaHttp(server.Port(), c.richiesta, 3000);
        EXPECT_EQ(r.status, c.status) << r.intestazioni.constData();
        // The error body opens with the status number and a space, e.g. "413 ".
        EXPECT_TRUE(r.corpo.startsWith(QByteArray::number(c.status) + ' ')) << r.corpo.constData();
        EXPECT_TRUE(r.chiusa);
        EXPECT_EQ(r.Intestazione("Connection"), "close");
        // No HTTP/1.1 text in the body means the trailing request was never answered.
        EXPECT_FALSE(r.corpo.contains("HTTP/1.1")) << r.corpo.constData();
    }
    // Within its limit a body is taken, and the server still serves.
    const RispostaHttp ok = Ws(server.Port(), "CheckCloud", "{}");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.corpo, "CLOUD OK");
    EXPECT_EQ(InviaHttp(server.Port(), TestoRichiesta("GET", "/quorvane/mondrix.ver")).status, 200);
}

TEST(AbusiServer, WebServiceFilesStayOutOfThePublishedFolderAndOnlyUsersWriteThem) {
    // Configures one user for the server process: name, password and display name,
    // colon-separated.
    const ScopedEnv utenti("QUORVANE_WS_USERS", "mario:Segreta.1:Mario Rossi\n");
    ServerProcess server({QStringLiteral("--ws-app"), QStringLiteral("QVTEST")});
    ASSERT_TRUE(server.isRunning());
    const QString utente = Login(server.Port(), QStringLiteral("mario"), QStringLiteral("Segreta.1"));
    ASSERT_FALSE(utente.isEmpty());
    const QString png = Png();
    // The user writes two things: a file in the subfolder clienti and an image whose
    // pipe-separated name becomes the folders PRODUCT/P1.
    for (const QJsonObject& richiesta :
         {QJsonObject{{QStringLiteral("Request"), QStringLiteral("PutFile")}, {QStringLiteral("FileName"), QStringLiteral("segreto.txt")},
                      {QStringLiteral("SubPath"), QStringLiteral("clienti")}, {QStringLiteral("Data"), QStringLiteral("cmlzZXJ2YXRv")}},
          QJsonObject{{QStringLiteral("Request"), QStringLiteral("PutImage")}, {QStringLiteral("FileName"), QStringLiteral("PRODUCT|P1|foto.png")},
                      {QStringLiteral("Data"), png}}}) {
        QJsonObject json = richiesta;
        json.insert(QStringLiteral("SessionCode"), utente);
        const QJsonObject r = Json(Ws(server.Port(), richiesta.value(QStringLiteral("Request")).toString().toLatin1(), TestoJson(json)));
        ASSERT_TRUE(r.value(QStringLiteral("SuccessStatus")).toBool()) << TestoJson(r).constData();
    }
    // Web-service files live under the data folder, in ws/ and the app name in lower case.
    const QString archivio = server.DataFolder() + QStringLiteral("ws/qvtest/");
    ASSERT_EQ(LeggiFile(archivio + QStringLiteral("files/clienti/segreto.txt")), "riservato");
    ASSERT_TRUE(QFile::exists(archivio + QStringLiteral("images/PRODUCT/P1/foto.png")));
    // Nothing named ws appears in the published root.
    EXPECT_FALSE(QFileInfo::exists(server.Root() + QStringLiteral("ws")));

    // A device's session (anyone can make one) reads but never writes.
    const QString dispositivo = Login(server.Port(), QStringLiteral("DI0A1B2C3D"));
    ASSERT_FALSE(dispositivo.isEmpty());
    // Four writes a device must be refused: new files, overwriting the user's file, a new picture,
    // deleting the user's picture.
    const struct {
        const char* caso;
        QByteArray richiesta;
        QJsonObject json;
    } scritture[] = {
        {"new file", "PutFile", {{QStringLiteral("FileName"), QStringLiteral("nuovo.txt")}, {QStringLiteral("Data"), QStringLiteral("YQ==")}}},
        {"user's file overwritten", "PutFile",
         {{QStringLiteral("FileName"), QStringLiteral("segreto.txt")}, {QStringLiteral("SubPath"), QStringLiteral("clienti")},
          {QStringLiteral("Data"), QStringLiteral("YQ==")}}},
        {"picture", "PutImage", {{QStringLiteral("FileName"), QStringLiteral("altra.png")}, {QStringLiteral("Data"), png}}},
        {"user's picture deleted", "DeleteImage", {{QStringLiteral("FileName"), QStringLiteral("PRODUCT|P1|foto.png")}}},
    };
    for (const auto& c : scritture) {
        SCOPED_TRACE(c.caso);
        QJsonObject json = c.json;
        json.insert(QStringLiteral("SessionCode"), dispositivo);
        const RispostaHttp r = Ws(server.Port(), c.richiesta, TestoJson(json));
        EXPECT_EQ(r.status, 200);
        // A default of true makes a reply that lacks SuccessStatus count as success, so it fails
        // this check.
        EXPECT_FALSE(Json(r).value(QStringLiteral("SuccessStatus")).toBool(true)) << r.corpo.constData();
        EXPECT_EQ(Json(r).value(QStringLiteral("CodeError")).toInt(), 7) << r.corpo.constData();
    }
    EXPECT_EQ(LeggiFile(archivio + QStringLiteral("files/clienti/segreto.txt")), "riservato");
    EXPECT_TRUE(QFile::exists(archivio + QStringLiteral("images/PRODUCT/P1/foto.png")));
    // The device's new file and picture were not stored: the top files and images folders stay
    // empty, since the user's writes went into subfolders.
    EXPECT_EQ(QDir(archivio + QStringLiteral("files")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(archivio + QStringLiteral("images")).entryList(QDir::Files), QStringList());
    // Reading is allowed: the device gets the user's file back as text.
    const QJsonObject letto = Json(Ws(server.Port(), "GetFile",
                                      TestoJson({{QStringLiteral("SessionCode"), dispositivo},
                                                 {QStringLiteral("FileName"), QStringLiteral("segreto.txt")},
                                                 {QStringLiteral("SubPath"), QStringLiteral("clienti")},
                                                 {QStringLiteral("String"), QStringLiteral("UTF8")}})));
    EXPECT_EQ(letto.value(QStringLiteral("Text")).toString(), QStringLiteral("riservato"));

    // Without a session, the published folder's server has none of it.
    const QByteArray dati = QDir(server.DataFolder()).canonicalPath().toUtf8();
    // Direct paths, ../ climbs and percent-encoded dots towards the database: every one must get
    // 404 and none may leak the file's content.
    for (const QByteArray& path : {QByteArray("/ws/qvtest/files/clienti/segreto.txt"), QByteArray("/ws/qvtest/images/PRODUCT/P1/foto.png"),
                                   "/../../../.." + dati + "/ws/qvtest/files/clienti/segreto.txt",
                                   "/%2e%2e/%2e%2e/%2e%2e/%2e%2e" + dati + "/raccolta-dati.sqlite"}) {
        const RispostaHttp r = InviaHttp(server.Port(), TestoRichiesta("GET", path));
        EXPECT_EQ(r.status, 404) << path.constData();
        EXPECT_FALSE(r.corpo.contains("riservato")) << path.constData();
    }
}

TEST(AbusiServer, SessionsAndLongPollsEnd) {
    // Sessions expire after 2 s of disuse (the 5 s sleep below outlasts them); a long poll is held
    // at most 30 s.
    ServerProcess server({QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-session-timeout"),
                          QStringLiteral("2"), QStringLiteral("--ws-poll-timeout"), QStringLiteral("30")});
    ASSERT_TRUE(server.isRunning());
    const auto prova = [&](const QString& codice) {
        return Json(Ws(server.Port(), "Prova", TestoJson({{QStringLiteral("SessionCode"), codice}})));
    };
    // The loopcall prefix goes before the JSON body, which is why Json looks for the first brace.
    const QString poll = QStringLiteral("<loopcall>600|0</loopcall>");

    // A long poll ends when its session is closed, long before the server's limit.
    const QString chiusa = Login(server.Port(), QStringLiteral("DI00000001"));
    ASSERT_FALSE(chiusa.isEmpty());
    // A raw socket keeps the poll open while a separate connection closes its session.
    QTcpSocket attesa;
    attesa.connectToHost(QStringLiteral("127.0.0.1"), quint16(server.Port()));
    ASSERT_TRUE(attesa.waitForConnected(5000));
    attesa.write(TestoRichiesta("POST", "/qvtest/Notizie", {},
                                poll.toLatin1() + TestoJson({{QStringLiteral("SessionCode"), chiusa}})));
    ASSERT_TRUE(attesa.waitForBytesWritten(5000));
    QThread::msleep(1000);  // the poll waits on the server by now
    EXPECT_TRUE(Json(Ws(server.Port(), "close", TestoJson({{QStringLiteral("SessionCode"), chiusa}})))
                    .value(QStringLiteral("SuccessStatus")).toBool());
    QByteArray risposta;
    while (attesa.state() == QAbstractSocket::ConnectedState && attesa.waitForReadyRead(15000)) risposta += attesa.readAll();
    risposta += attesa.readAll();
    // Expired (5); on a machine too busy to have started the poll yet, unknown (3).
    const int codice = Json({200, {}, risposta.mid(risposta.indexOf("\r\n\r\n") + 4)}).value(QStringLiteral("CodeError")).toInt();
    EXPECT_TRUE(codice == 5 || codice == 3) << risposta.constData();

    // A session unused for longer than allowed has expired.
    const QString vecchia = Login(server.Port(), QStringLiteral("DI00000002"));
    ASSERT_TRUE(prova(vecchia).value(QStringLiteral("SuccessStatus")).toBool());
    // Five seconds of disuse against the 2 s timeout.
    QThread::sleep(5);
    EXPECT_EQ(prova(vecchia).value(QStringLiteral("CodeError")).toInt(), 5);
    // The first call after expiry reports 5 and drops the session; the next one no longer knows
    // it.
    EXPECT_EQ(prova(vecchia).value(QStringLiteral("CodeError")).toInt(), 3);  // and is gone

    // A long poll is held no longer than the server allows, whatever the client asks.
    server.Restart({QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-poll-timeout"), QStringLiteral("1")});
    const QString breve = Login(server.Port(), QStringLiteral("DI00000003"));
    const RispostaHttp r = Ws(server.Port(), "Notizie", poll.toLatin1() + TestoJson({{QStringLiteral("SessionCode"), breve}}), 15000);
    // A reply that opens with loopcall 0 and says loopcallnochange means the poll ended at the
    // server's 1 s limit, not at the time the client asked for.
    EXPECT_TRUE(r.corpo.startsWith("<loopcall>0</loopcall>")) << r.corpo.constData();
    EXPECT_EQ(Json(r).value(QStringLiteral("CodeError")).toString(), QStringLiteral("loopcallnochange"));
}

TEST(AbusiServer, SecretsAndWhatItKeepsAreRefusedWhereOthersSeeThem) {
    QTemporaryDir cartella;
    const QString servita = cartella.filePath(QStringLiteral("servita"));
    QDir().mkpath(servita);
    QFile senzaPassword(cartella.filePath(QStringLiteral("utenti")));
    ASSERT_TRUE(senzaPassword.open(QIODevice::WriteOnly));
    // A comment line, a user with a password and one without; the user without a password is what
    // makes this file refused.
    senzaPassword.write("# utenti\nmario:Segreta.1\nlucia\n");
    senzaPassword.close();
    const struct {
        const char* caso;
        QStringList argomenti;
    } casi[] = {
        {"password of a user on the command line",
         {QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-user"), QStringLiteral("mario:Segreta.1")}},
        {"PostgreSQL password on the command line",
         {QStringLiteral("--database"), QStringLiteral("postgresql://mario:Segreta.1@/quorvane?host=/nonexistent&port=1")}},
        {"users file that cannot be read",
         {QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-users"), cartella.filePath(QStringLiteral("nessuno"))}},
        {"user without a password", {QStringLiteral("--ws-app"), QStringLiteral("QVTEST"), QStringLiteral("--ws-users"), senzaPassword.fileName()}},
        {"data folder inside the published one",
         {QStringLiteral("--root"), servita, QStringLiteral("--data"), servita + QStringLiteral("/dati")}},
        {"web-service store inside the published one",
         {QStringLiteral("--root"), servita, QStringLiteral("--data"), servita, QStringLiteral("--database"),
          cartella.filePath(QStringLiteral("dati.sqlite")), QStringLiteral("--ws-app"), QStringLiteral("QVTEST")}},
        {"record store inside the published one",
         {QStringLiteral("--root"), servita, QStringLiteral("--database"), servita + QStringLiteral("/dati.sqlite")}},
    };
    // Every one of these settings must stop the server at startup.
    for (const auto& c : casi) {
        ServerProcess server(c.argomenti);
        EXPECT_FALSE(server.isRunning()) << c.caso;
    }
    // The same folders apart are fine.
    ServerProcess apart({QStringLiteral("--root"), servita, QStringLiteral("--data"), cartella.filePath(QStringLiteral("dati")),
                         QStringLiteral("--ws-app"), QStringLiteral("QVTEST")});
    EXPECT_TRUE(apart.isRunning());
}
