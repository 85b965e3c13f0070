// Session calls, their retries, Asyn calls and long polls against the real server.
#include "WsFixture.h"

#include "common/Impostazioni.h"
#include "dati/EasyJSON.h"
#include "net/HttpRequest.h"
#include "net/ws/SingleLoopCall.h"
#include "support/TestoLog.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Closes a session behind the client's back, as a server restart or an expiry would.
void ChiudiSessione(const ServerProcess& server, const QString& codice) {
    // The close goes straight to the server with HttpRequestText, not through the client, so the
    // client still holds the closed session code.
    HttpRequestText(server.BaseUrl() + QStringLiteral("/qvtest/close"),
                    QStringLiteral("{\"Request\": \"close\", \"SessionCode\": \"") + codice + QStringLiteral("\"}"),
                    5000, true);
}

// A shortcut to read one text field of a JSON reply.
QString Campo(const QString& json, const QString& chiave) { return TEasyJSON(json).sCampo(chiave); }

}  // namespace

TEST(WsCall, EnvelopeReachesTheServer) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    QString risultato;
    // The server sends back the body it received in "Body". Comparing it with the envelope built
    // on the client's own session code shows that non-ASCII text arrives unchanged.
    client->wsCall(QStringLiteral("Prova"), QStringLiteral("{\"Città\": \"Forlì\"}"), risultato, 0, 5000);
    ASSERT_TRUE(TEasyJSON(risultato).bCampo(QStringLiteral("SuccessStatus"))) << risultato.toStdString();
    EXPECT_EQ(Campo(risultato, QStringLiteral("Body")),
              QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"") + client->SessionCode() +
                  QStringLiteral("\",\"Città\": \"Forlì\"}"));
    // NuovoClient turns Debug on, so each request and reply is logged with TX and RX.
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("Prova - TX: {")));
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("Prova - RX: {")));
}

TEST(WsCall, LostSessionIsRenewedOnce) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    // The login comes first, so a session code exists before it is closed.
    ASSERT_TRUE(client->Login(5000));
    const QString prima = client->SessionCode();
    ChiudiSessione(server, prima);
    // Proved alive less than a minute ago: not asked again.
    EXPECT_TRUE(client->CheckSession());

    QString risultato;
    // The call meets the closed session, and the client logs in again and repeats the call. Retry
    // lines are numbered from 0, so "0." without "1." means exactly one retry.
    client->wsCall(QStringLiteral("Prova"), {}, risultato, 0, 5000);
    EXPECT_TRUE(TEasyJSON(risultato).bCampo(QStringLiteral("SuccessStatus"))) << risultato.toStdString();
    EXPECT_NE(client->SessionCode(), prima);
    const QString log = TestoLog();
    EXPECT_TRUE(log.contains(QStringLiteral("0. SESSION IS NOT VALID, RETRY CALL Prova")));
    EXPECT_FALSE(log.contains(QStringLiteral("1. SESSION IS NOT VALID")));
}

TEST(WsCall, SessionRefusedEveryTimeEndsAfterThreeRetries) {
    TempHome home;
    // The server flag makes it refuse the session for "Scaduta" every time. The result starts as
    // "x" to show that giving up clears it.
    ServerProcess server(ArgomentiWs({QStringLiteral("--ws-session-invalid"), QStringLiteral("Scaduta")}));
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    QString risultato = QStringLiteral("x");
    client->wsCall(QStringLiteral("Scaduta"), {}, risultato, 0, 5000);
    EXPECT_TRUE(risultato.isEmpty());
    const QString log = TestoLog();
    // Four numbered lines, 0 to 3, are written before the client gives up, and no fifth.
    for (const char* riga : {"0. SESSION IS NOT VALID", "1. SESSION IS NOT VALID", "2. SESSION IS NOT VALID",
                             "3. SESSION IS NOT VALID"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(riga))) << riga;
    EXPECT_FALSE(log.contains(QStringLiteral("4. SESSION IS NOT VALID")));
}

TEST(WsCall, EmptyReplyIsAskedAgain) {
    TempHome home;
    // The server's first replies come back empty; the log checks expect two retries, 0 and 1,
    // before a full reply.
    ServerProcess server(ArgomentiWs({QStringLiteral("--ws-empty"), QStringLiteral("2")}));
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    QString risultato;
    client->wsCall(QStringLiteral("Prova"), QStringLiteral("{\"N\": 1}"), risultato, 0, 5000);
    EXPECT_TRUE(TEasyJSON(risultato).bCampo(QStringLiteral("SuccessStatus"))) << risultato.toStdString();
    const QString log = TestoLog();
    EXPECT_TRUE(log.contains(QStringLiteral("0. EMPTY RESPONSE, RETRY CALL Prova")));
    EXPECT_TRUE(log.contains(QStringLiteral("1. EMPTY RESPONSE, RETRY CALL Prova")));
    EXPECT_FALSE(log.contains(QStringLiteral("2. EMPTY RESPONSE")));
}

TEST(WsAsynCall, RepliesAndErrorsOnTheGuiThread) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    Raccoglitore r;
    // AsynCall returns at once, and the reply reaches the collector's event later, while Attendi
    // spins the events.
    client->AsynCall(r.Evento(), QStringLiteral("Prova"), QStringLiteral("{\"A\": 1}"), QStringLiteral("tag"), 5000);
    ASSERT_TRUE(r.Attendi(1));
    // The event runs on the thread that owns the application object.
    EXPECT_TRUE(r.Risposte[0].SulThreadGui);
    EXPECT_EQ(r.Risposte[0].SubPath, QStringLiteral("Prova"));
    EXPECT_EQ(r.Risposte[0].SubCode, QStringLiteral("tag"));
    EXPECT_FALSE(r.Risposte[0].Error);
    EXPECT_EQ(Campo(r.Risposte[0].Resp, QStringLiteral("Request")), QStringLiteral("Prova"));

    // echo goes without a session; a reply with "SuccessStatus" false passes its code on.
    client->AsynCall(r.Evento(), QStringLiteral("echo"), QStringLiteral("ciao"), {}, 5000);
    // The server refuses the "../x" file name with error code 6, which the event passes on with a
    // message.
    client->AsynCall(r.Evento(), QStringLiteral("GetFile"), QStringLiteral("{\"FileName\": \"../x\"}"), {}, 5000);
    ASSERT_TRUE(r.Attendi(3));
    // These two replies can arrive in either order, so they are told apart by SubPath.
    for (size_t i = 1; i < 3; ++i) {
        const TRisposta& x = r.Risposte[i];
        if (x.SubPath == QStringLiteral("echo")) {
            EXPECT_EQ(Campo(x.Resp, QStringLiteral("Echo")), QStringLiteral("ciao"));
            EXPECT_FALSE(x.Error);
        } else {
            EXPECT_TRUE(x.Error);
            EXPECT_EQ(x.ErrorCode, QStringLiteral("6"));
            EXPECT_FALSE(x.ErrorMsg.isEmpty());
        }
    }

    // Before any login these find the server from the configured address alone.
    auto nuovo = NuovoClient(IndirizzoDi(server));
    nuovo->AsynCall(r.Evento(), QStringLiteral("GetPublicIP"), {}, {}, 5000);
    nuovo->AsynCall(r.Evento(), QStringLiteral("CheckCloud"), {}, {}, 5000);
    ASSERT_TRUE(r.Attendi(5));
    // Sorted because the two replies can come in either order.
    QStringList altre{r.Risposte[3].Resp, r.Risposte[4].Resp};
    altre.sort();
    EXPECT_EQ(altre, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("CLOUD OK")}));
    // The port is taken from the configured address without any login.
    EXPECT_EQ(nuovo->RemotePort(), QString::number(server.Port()));
    EXPECT_FALSE(nuovo->isLogged());
    // The last two replies are dropped, so the next reply lands at index 3.
    r.Risposte.resize(3);

    // No server: "timeout".
    const QString indirizzo = IndirizzoDi(server);
    // After the restart the saved address gets no answer, which is the case this part needs.
    server.Restart(ArgomentiWs());
    auto spento = NuovoClient(indirizzo);
    // With the 1000 ms limit reached and no answer, the error code is "timeout".
    spento->AsynCall(r.Evento(), QStringLiteral("Prova"), {}, {}, 1000);
    ASSERT_TRUE(r.Attendi(4));
    EXPECT_TRUE(r.Risposte[3].Error);
    EXPECT_EQ(r.Risposte[3].ErrorCode, QStringLiteral("timeout"));
}

TEST(WsHttpCall, EnvelopeWithoutSessionAndGet) {
    TempHome home;
    ServerProcess echo({QStringLiteral("--echo")});
    ASSERT_TRUE(echo.isRunning());
    echo.Write(QStringLiteral("dati/nota.txt"), "letta");
    auto client = NuovoClient(IndirizzoDi(echo));
    QString risultato;
    // The echo server replies with the content type, a newline and the body. The body shows the
    // lowercase "request" envelope, with no session code.
    client->wsHttpCall(QStringLiteral("Prova"), echo.BaseUrl() + QStringLiteral("/x"), risultato, 5000,
                       QStringLiteral("{\"città\": 1}"));
    EXPECT_EQ(risultato, QStringLiteral("application/json; charset=utf-8\n{\r    \"request\": \"Prova\",\"città\": 1}"));
    // "HTTPGET" in place of a body makes a GET of the URL, here of the file just written into the
    // echo server's folder.
    client->wsHttpCall(QStringLiteral("Prova"), echo.BaseUrl() + QStringLiteral("/dati/nota.txt"), risultato, 5000,
                       QStringLiteral("HTTPGET"));
    EXPECT_EQ(risultato, QStringLiteral("letta"));
    Raccoglitore r;
    echo.Write(QStringLiteral("dati/errore.json"), "{\"SuccessStatus\": false, \"CodeError\": \"E1\", \"ErrorMessage\": \"no\"}");
    // The fetched JSON has "SuccessStatus" false, so the event reports its "CodeError" and
    // "ErrorMessage".
    client->AsynHttpCall(r.Evento(), QStringLiteral("Prova"), echo.BaseUrl() + QStringLiteral("/dati/errore.json"),
                         QStringLiteral("HTTPGET"), QStringLiteral("s"), 5000);
    ASSERT_TRUE(r.Attendi(1));
    EXPECT_TRUE(r.Risposte[0].SulThreadGui);
    EXPECT_EQ(r.Risposte[0].ErrorCode, QStringLiteral("E1"));
    EXPECT_EQ(r.Risposte[0].ErrorMsg, QStringLiteral("no"));
}

// A long poll delivers the first state, then each change made by another call.
TEST(WsLoopCall, DeliversEachChange) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClient(IndirizzoDi(server));
    client->Debug = false;
    Raccoglitore r;
    // The loop starts on construction, and its first delivery is the current state with the head
    // "<loopcall>0</loopcall>".
    TSingleLoopCall loop(client, r.Evento(), QStringLiteral("Notizie"), QStringLiteral("{}"), QStringLiteral("n"), 15000);
    ASSERT_TRUE(r.Attendi(1));
    EXPECT_FALSE(r.Risposte[0].Error);
    EXPECT_TRUE(r.Risposte[0].Resp.startsWith(QStringLiteral("<loopcall>0</loopcall>"))) << r.Risposte[0].Resp.toStdString();

    auto altro = NuovoClient(IndirizzoDi(server));
    for (int n = 1; n <= 2; ++n) {
        QString risultato;
        // Each call made by another client bumps the counter to n. The loop then delivers a reply
        // headed n, sets LoopData to n and carries the call's JSON escaped inside it.
        altro->wsCall(QStringLiteral("Notizie"), QStringLiteral("{\"N\": %1}").arg(n), risultato, 0, 5000);
        ASSERT_TRUE(r.Attendi(size_t(n) + 1)) << n;
        const TRisposta& x = r.Risposte[size_t(n)];
        EXPECT_FALSE(x.Error);
        EXPECT_EQ(x.SubCode, QStringLiteral("n"));
        EXPECT_EQ(loop.LoopData(), QString::number(n));
        EXPECT_TRUE(x.Resp.startsWith(QStringLiteral("<loopcall>%1</loopcall>").arg(n)));
        EXPECT_TRUE(x.Resp.contains(QStringLiteral("\\\"N\\\": %1").arg(n))) << x.Resp.toStdString();
    }
    loop.Stop();
    // A quiet channel ("loopcallnochange") delivers nothing.
    EXPECT_FALSE(r.Attendi(4, 500));
}

TEST(WsRemoteLog, OneLineAConnection) {
    TempHome home;
    QTcpServer ascolto;
    ASSERT_TRUE(ascolto.listen(QHostAddress::LocalHost, 0));
    // The log port is read from the settings, so it is pointed at a listener on a free local port.
    IniInt(QStringLiteral("WSCLIENT"), QStringLiteral("PortaLog"), ascolto.serverPort(), false, true);
    auto client = TwsClient::Crea();
    client->SetVLogIP(QStringLiteral("127.0.0.1"));
    client->VLog(QStringLiteral("spento"));  // RemoteLOG off: nothing goes out
    client->RemoteLOG = true;
    client->VLog(QStringLiteral("Prima riga"));
    // Each line is its own TCP connection, and the line ends with CR LF.
    ASSERT_TRUE(ascolto.waitForNewConnection(5000));
    QTcpSocket* s = ascolto.nextPendingConnection();
    QByteArray ricevuto;
    // The loop reads until the peer has closed and the buffer is empty, or until 2 seconds pass
    // with nothing to read.
    while (s->state() == QAbstractSocket::ConnectedState || s->bytesAvailable()) {
        if (!s->waitForReadyRead(2000) && !s->bytesAvailable()) break;
        ricevuto += s->readAll();
    }
    EXPECT_EQ(ricevuto, QByteArray("Prima riga\r\n"));
    // No second connection came, because the line logged with RemoteLOG off was never sent.
    EXPECT_FALSE(ascolto.hasPendingConnections());
}
