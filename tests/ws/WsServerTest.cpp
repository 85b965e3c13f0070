// The server side of the web-service protocol: bad input gets a clear error reply.
#include "WsFixture.h"

#include "dati/EasyJSON.h"
#include "net/HttpRequest.h"

#include <gtest/gtest.h>

TEST(WsServer, BadInputGetsAnErrorReply) {
    TempHome home;
    // The server gets one extra --ws-directory entry, passed as written, on top of the usual user
    // arguments.
    ServerProcess server(ArgomentiConUtente({QStringLiteral("--ws-directory"), QStringLiteral("ABC123=a,b")}));
    ASSERT_TRUE(server.isRunning());
    // A user's session, which may write: the names and contents are what is refused.
    auto client = NuovoClientUtente(IndirizzoDi(server));
    ASSERT_TRUE(client->Login(5000));
    // A JSON fragment holding the real session code, so the path and content cases pass the
    // session check and fail for their names or data rather than with code 3.
    const QString sessione = QStringLiteral("\"SessionCode\": \"") + client->SessionCode() + u'"';
    struct Caso {
        const char* nome;
        QString percorso;
        QString corpo;
        QString codice;   // the expected "CodeError"
    };
    const Caso casi[] = {
        {"not JSON", QStringLiteral("login"), QStringLiteral("{\"User\": "), QStringLiteral("2")},
        {"not an object", QStringLiteral("Prova"), QStringLiteral("[1, 2]"), QStringLiteral("2")},
        {"no session", QStringLiteral("Prova"), QStringLiteral("{}"), QStringLiteral("3")},
        {"unknown session", QStringLiteral("GetDeviceID"), QStringLiteral("{\"SessionCode\": \"x\"}"), QStringLiteral("3")},
        {"login without password", QStringLiteral("login"), QStringLiteral("{\"User\": \"a\"}"), QStringLiteral("LG10")},
        {"forged one-time password", QStringLiteral("login"),
         QStringLiteral("{\"User\": \"DI1\", \"Password\": \"ABCDEF\", \"CodeApp\": \"QVTEST\"}"), QStringLiteral("LG11")},
        {"file outside its folder", QStringLiteral("GetFile"),
         QStringLiteral("{") + sessione + QStringLiteral(", \"FileName\": \"..\", \"SubPath\": \"x\"}"), QStringLiteral("6")},
        {"sub-path climbing out", QStringLiteral("PutFile"),
         QStringLiteral("{") + sessione + QStringLiteral(", \"FileName\": \"a\", \"SubPath\": \"../../x\", \"Data\": \"YQ==\"}"),
         QStringLiteral("6")},
        {"content not base64", QStringLiteral("PutFile"),
         QStringLiteral("{") + sessione + QStringLiteral(", \"FileName\": \"a\", \"Data\": \"%%%\"}"), QStringLiteral("6")},
        {"picture that is none", QStringLiteral("PutImage"),
         QStringLiteral("{") + sessione + QStringLiteral(", \"FileName\": \"a.jpg\", \"Data\": \"YQ==\"}"), QStringLiteral("6")},
        {"bad loop head", QStringLiteral("Prova"), QStringLiteral("<loopcall>x</loopcall>{}"), QStringLiteral("2")},
    };
    // Each body goes straight over HTTP, so the server alone must reject it. Whatever the fault,
    // the reply must still be valid JSON with SuccessStatus false, the case's CodeError and a
    // non-empty ErrorMessage.
    for (const Caso& c : casi) {
        // Labels any failed expectation with the case name, since all cases share the same checks.
        SCOPED_TRACE(c.nome);
        const QString reply =
            HttpRequestText(server.BaseUrl() + QStringLiteral("/qvtest/") + c.percorso, c.corpo, 5000, true);
        TEasyJSON json(reply);
        EXPECT_FALSE(json.InvalidJSON) << reply.toStdString();
        EXPECT_TRUE(json.KeyExists(QStringLiteral("SuccessStatus")));
        EXPECT_FALSE(json.bCampo(QStringLiteral("SuccessStatus")));
        EXPECT_EQ(json.sCampo(QStringLiteral("CodeError")), c.codice) << reply.toStdString();
        EXPECT_FALSE(json.sCampo(QStringLiteral("ErrorMessage")).isEmpty());
    }
    // This endpoint replies in plain text, not JSON, and marks a refusal with a leading "KO|".
    EXPECT_TRUE(HttpRequestText(server.BaseUrl() + QStringLiteral("/getDKSwservice.php"),
                                QStringLiteral("data=abc\npk=zzz"), 5000, false)
                    .startsWith(QStringLiteral("KO|")));
    // The "sub-path climbing out" case aimed at x two levels up; no x at the server root shows it
    // was refused before anything was written.
    EXPECT_FALSE(QFile::exists(server.Root() + QStringLiteral("x")));
    // Still serving.
    QString risultato;
    // A valid call after all the rejected ones shows the server and the session survived them.
    client->wsCall(QStringLiteral("Prova"), {}, risultato, 0, 5000);
    EXPECT_TRUE(TEasyJSON(risultato).bCampo(QStringLiteral("SuccessStatus")));
}
