// Finding the server and logging in, against the real server on loopback.
#include "WsFixture.h"

#include "common/ChiaviWs.h"
#include "common/Impostazioni.h"
#include "support/CertificatoTest.h"
#include "support/TestoLog.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

QString IniWs(const QString& chiave) { return IniStr(QStringLiteral("wsClient"), chiave, QStringLiteral("<none>")); }

// The port counts as open when a connection is made within 300 ms.
bool isPortaAperta(int porta) {
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), quint16(porta));
    return s.waitForConnected(300);
}

}  // namespace

TEST(WsLogin, ByHostKeepsTheDeviceIdentifier) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    ASSERT_TRUE(client->Login(5000));
    EXPECT_TRUE(client->isLogged());
    EXPECT_FALSE(client->SessionCode().isEmpty());
    // The reported server version equals the QUORVANE_VERSION macro of this build.
    EXPECT_EQ(client->ServerVer(), QStringLiteral(QUORVANE_VERSION));
    EXPECT_EQ(client->BaseUrl(), server.BaseUrl() + QStringLiteral("/qvtest/"));
    // The device identifier came from the server and was kept as received.
    const QString file = home.File(QStringLiteral("DID_QVTEST.dat"));
    // The identifier file lives in the temporary home and its name carries the app code.
    EXPECT_EQ(client->FileDeviceID(), file);
    const QString id = QString::fromLatin1(home.Read(QStringLiteral("DID_QVTEST.dat")));
    EXPECT_TRUE(isDeviceIdValido(id)) << id.toStdString();
    EXPECT_EQ(client->DeviceID(), id);
    // The user identity starts with the device identifier.
    EXPECT_TRUE(client->UniUser().startsWith(id));

    // A second installation run keeps the same identifier and gets a new session.
    auto altro = NuovoClient(IndirizzoDi(server));
    ASSERT_TRUE(altro->Login(5000));
    EXPECT_EQ(altro->DeviceID(), id);
    EXPECT_NE(altro->SessionCode(), client->SessionCode());
    // A spoiled file is replaced by a new identifier.
    home.Write(QStringLiteral("DID_QVTEST.dat"), "QVDV123456");
    auto terzo = NuovoClient(IndirizzoDi(server));
    ASSERT_TRUE(terzo->Login(5000));
    EXPECT_TRUE(isDeviceIdValido(QString::fromLatin1(home.Read(QStringLiteral("DID_QVTEST.dat")))));
    EXPECT_NE(terzo->DeviceID(), QStringLiteral("QVDV123456"));
}

// The server is proved by echoing the user's date text, which travels in the
// Windows code page: a regional format outside it must not hide the server.
TEST(WsLogin, AnyRegionalDateFormat) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    // setDefault changes the locale for the whole process, so the old default is kept and put back
    // at the end.
    const QLocale prima;
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::Chinese, QLocale::China),
                                  QLocale(QLocale::Russian, QLocale::Russia)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // TestIP probes the address and port directly, and each locale must still find the server.
        EXPECT_TRUE(NuovoClient(IndirizzoDi(server))->TestIP(QStringLiteral("127.0.0.1"),
                                                              QString::number(server.Port()), 3000, false));
    }
    QLocale::setDefault(prima);
}

TEST(WsLogin, MissingSettingsOrServer) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto senzaVersione = NuovoClient(IndirizzoDi(server));
    // With no app version, Login returns false and sets no error code.
    senzaVersione->AppVersion.clear();
    EXPECT_FALSE(senzaVersione->Login(3000));
    EXPECT_TRUE(senzaVersione->ErrorCode().isEmpty());  // fails silently

    // Another app's server is no server for this client.
    auto altraApp = NuovoClient(IndirizzoDi(server));
    // The server answers only for QVTEST, so a client with another app code finds it offline.
    altraApp->CodeApp = QStringLiteral("ALTRA");
    EXPECT_FALSE(altraApp->Login(3000));
    EXPECT_EQ(altraApp->ErrorCode(), QStringLiteral("offline"));
    EXPECT_EQ(altraApp->ErrorMsg(), QStringLiteral("unavailable server connection"));

    const QString indirizzo = IndirizzoDi(server);
    server.Restart(ArgomentiWs());
    auto spento = NuovoClient(indirizzo);
    EXPECT_FALSE(spento->Login(3000));
    EXPECT_EQ(spento->ErrorCode(), QStringLiteral("offline"));
    // Failed logins leave no device identifier file behind.
    EXPECT_FALSE(QFile::exists(home.File(QStringLiteral("DID_QVTEST.dat"))));
}

TEST(WsLogin, ByCustomerCodeThroughTheDirectory) {
    TempHome home;
    // The directory maps ABC123 to a remote and a local address, and the settings point the
    // directory lookup at this server.
    ServerProcess server(ArgomentiWs({QStringLiteral("--ws-directory"), QStringLiteral("ABC123=127.0.0.1,127.0.0.3")}));
    ASSERT_TRUE(server.isRunning());
    IniStr(QStringLiteral("SERVER"), QStringLiteral("DirectoryServer"), server.BaseUrl(), false, true);
    const QString porta = QString::number(server.Port());
    auto client = NuovoClient(QStringLiteral("ABC123:") + porta);
    ASSERT_TRUE(client->Login(5000));
    EXPECT_EQ(client->KeyCode(), QStringLiteral("ABC123"));
    EXPECT_EQ(client->RemoteIP(), QStringLiteral("127.0.0.1"));
    // After the login the settings hold the last address, port and https flag, plus the addresses
    // the directory gave.
    EXPECT_EQ(IniWs(QStringLiteral("ABC123_LastIP")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(IniWs(QStringLiteral("ABC123_LastPort")), porta);
    EXPECT_EQ(IniWs(QStringLiteral("ABC123_LastHttps")), QStringLiteral("0"));
    EXPECT_EQ(IniWs(QStringLiteral("ABC123_RemoteIP")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(IniWs(QStringLiteral("ABC123_LocalIP")), QStringLiteral("127.0.0.3"));

    // Next time the last address answers first: no directory needed.
    IniStr(QStringLiteral("SERVER"), QStringLiteral("DirectoryServer"), QStringLiteral("http://127.0.0.1:1"), false, true);
    auto dopo = NuovoClient(QStringLiteral("ABC123:") + porta);
    EXPECT_TRUE(dopo->Login(5000));

    // A code the directory does not know finds nothing.
    IniStr(QStringLiteral("SERVER"), QStringLiteral("DirectoryServer"), server.BaseUrl(), false, true);
    auto ignoto = NuovoClient(QStringLiteral("ZZZ999:") + porta);
    EXPECT_FALSE(ignoto->Login(3000));
    EXPECT_EQ(ignoto->ErrorCode(), QStringLiteral("offline"));
    QString remoto, locale;
    EXPECT_FALSE(TwsClient::LookupServerAddress(QStringLiteral("ZZZ999"), remoto, locale));
    // The code must match exactly: the prefix "ABC12" finds nothing.
    EXPECT_FALSE(TwsClient::LookupServerAddress(QStringLiteral("ABC12"), remoto, locale));
    ASSERT_TRUE(TwsClient::LookupServerAddress(QStringLiteral("ABC123"), remoto, locale));
    EXPECT_EQ(remoto, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(locale, QStringLiteral("127.0.0.3"));
}

// The main port is closed: the plain-http alternative port (6099 - P) answers.
TEST(WsLogin, AlternativePortWhenTheMainOneIsClosed) {
    TempHome home;
    std::unique_ptr<ServerProcess> server;
    int principale = 0;
    // There are up to 20 tries. The alternative port is drawn from 2200 to 2999 and the main one
    // is 6099 minus it (2500 gives 3599). A pair is skipped if either port already answers, and
    // the server is kept only if it really got the alternative port.
    for (int prova = 0; prova < 20 && !server; ++prova) {
        const int alternativa = 2200 + QRandomGenerator::global()->bounded(800);
        principale = 6099 - alternativa;
        if (isPortaAperta(principale) || isPortaAperta(alternativa)) continue;
        auto candidato = std::make_unique<ServerProcess>(ArgomentiWs({QStringLiteral("--port"), QString::number(alternativa)}));
        if (candidato->isRunning() && candidato->Port() == alternativa) server = std::move(candidato);
    }
    ASSERT_TRUE(server) << "no free port pair found";
    // A plain client goes there on its own; one that asked for https only when plain http is allowed.
    auto semplice = NuovoClient(QStringLiteral("127.0.0.1:%1").arg(principale), false);
    // A plain client aimed at the closed main port falls back to the alternative on its own.
    EXPECT_TRUE(semplice->Login(3000));
    auto sicuro = NuovoClient(QStringLiteral("127.0.0.1:%1").arg(principale), true);
    // A client that asked for https does not fall back while plain http is not allowed.
    EXPECT_FALSE(sicuro->Login(3000));
    EXPECT_EQ(sicuro->ErrorCode(), QStringLiteral("offline"));
    IniBool(QStringLiteral("WSCLIENT"), QStringLiteral("AncheHttp"), true, false, true);
    auto client = NuovoClient(QStringLiteral("127.0.0.1:%1").arg(principale), true);
    ASSERT_TRUE(client->Login(3000));
    // The login ends on the alternative port, over plain http.
    EXPECT_EQ(client->RemotePort(), QString::number(server->Port()));
    EXPECT_FALSE(client->RemoteHttps());
    EXPECT_EQ(client->BaseUrl(), server->BaseUrl() + QStringLiteral("/qvtest/"));
}

TEST(WsLogin, UserLoginWithScrambledPassword) {
    TempHome home;
    ServerProcess server(ArgomentiConUtente());
    ASSERT_TRUE(server.isRunning());
    struct Caso {
        const char* nome;
        QString password;
        bool webCrypt;
        bool atteso;
    };
    const Caso casi[] = {
        {"scrambled", QStringLiteral("Segreta.1"), true, true},
        {"plain", QStringLiteral("Segreta.1"), false, true},
        {"wrong", QStringLiteral("segreta.1"), true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto client = NuovoClient(IndirizzoDi(server));
        client->UserLogin = true;
        client->UserName = QStringLiteral("mario");
        // With webCrypt set, SetPassword stores a scrambled form, so UserPassword differs from the
        // text given; the server accepts both forms.
        client->SetPassword(c.password, c.webCrypt);
        if (c.webCrypt) EXPECT_NE(client->UserPassword, c.password);
        EXPECT_EQ(client->Login(5000), c.atteso);
        if (c.atteso) {
            EXPECT_EQ(client->UserDescr(), QStringLiteral("Mario Rossi"));
        } else {
            // A password that differs only in case is refused with LG11, and the raw reply kept in
            // LastLoginResp contains that code.
            EXPECT_EQ(client->ErrorCode(), QStringLiteral("LG11"));
            EXPECT_FALSE(client->ErrorMsg().isEmpty());
            EXPECT_TRUE(client->LastLoginResp().contains(QStringLiteral("LG11")));
        }
    }
}

// Over https the server's certificate must be trusted; a self-signed one is
// refused until the settings name it.
TEST(WsLogin, HttpsOnlyWithATrustedCertificate) {
    TempHome home;
    CertificatoTest certificato;
    ASSERT_TRUE(certificato.isValid());
    ServerProcess server(ArgomentiWs(certificato.ArgomentiServer()));
    ASSERT_TRUE(server.isRunning());
#ifndef _WIN32
    // Without a file Windows' own TLS checks the certificate, which Wine's does not.
    auto rifiutato = NuovoClient(IndirizzoDi(server), true);
    EXPECT_FALSE(rifiutato->Login(3000));
    EXPECT_EQ(rifiutato->ErrorCode(), QStringLiteral("offline"));
#endif

    // Naming the certificate file in the settings lets the https login trust the self-signed
    // server.
    IniStr(QStringLiteral("SERVER"), QStringLiteral("CertificatoCA"), certificato.FileCertificato(), false, true);
    auto client = NuovoClient(IndirizzoDi(server), true);
    ASSERT_TRUE(client->Login(5000));
    EXPECT_TRUE(client->RemoteHttps());
    EXPECT_TRUE(client->BaseUrl().startsWith(QStringLiteral("https://127.0.0.1:")));
    QString risultato;
    client->wsCall(QStringLiteral("Prova"), {}, risultato, 0, 5000);
    // A session call over https succeeds, and the reply's JSON is written compactly.
    EXPECT_TRUE(risultato.contains(QStringLiteral("\"SuccessStatus\":true")));
}
