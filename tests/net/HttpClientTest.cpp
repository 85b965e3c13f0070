// The streamed GET against the real server: body, progress, status and the
// ways a transfer fails.
#include "net/HttpClient.h"
#include "common/Impostazioni.h"
#include "support/BytesCasuali.h"
#include "support/CertificatoTest.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Collects what the callbacks report: every read count in arrival order, the last total length
// announced, and each error text. Lunghezza stays 0 if no data event ever fires.
struct Ricevuto {
    QList<qint64> Letti;
    qint64 Lunghezza = 0;
    QStringList Errori;
};

// Points the client's data and error callbacks at r. The lambdas capture r by reference, so r must
// outlive every Get made on this client. The abort flag is never set here, so the transfer runs to
// its end.
void Osserva(THttpClient& client, Ricevuto& r) {
    client.OnReceiveData = [&r](QObject*, qint64 length, qint64 read, bool&) {
        r.Lunghezza = length;
        r.Letti << read;
    };
    client.OnRequestError = [&r](QObject*, const QString& error) { r.Errori << error; };
}

}  // namespace

TEST(HttpClient, StreamsTheBodyWithGrowingCountsAndTheLength) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    // 3 * 1024 * 1024 + 17 = 3145745 bytes: large enough to arrive in several data events, and not
    // a round power-of-two size.
    const QByteArray body = BytesCasuali(3 * 1024 * 1024 + 17);
    server.Write(QStringLiteral("quorvane/Mondrix2105.zip"), body);

    THttpClient client;
    Ricevuto r;
    Osserva(client, r);
    QBuffer out;
    // Get streams the body into the caller's QBuffer. It returns true only for a completed
    // transfer.
    ASSERT_TRUE(client.Get(server.BaseUrl() + QStringLiteral("/quorvane/Mondrix2105.zip"), out));
    EXPECT_EQ(out.data(), body);
    EXPECT_EQ(client.StatusCode(), 200);
    EXPECT_EQ(client.StatusText(), QStringLiteral("OK"));
    // The length given to the data callback is the whole body, 3145745 here, not the size of one
    // chunk.
    EXPECT_EQ(r.Lunghezza, body.size());
    // The emptiness check comes first so that last() below never runs on an empty list.
    ASSERT_FALSE(r.Letti.isEmpty());
    EXPECT_EQ(r.Letti.last(), body.size());
    // Sorted with no two neighbours equal means strictly increasing: each event reports a larger
    // running total, and no count is repeated.
    EXPECT_TRUE(std::is_sorted(r.Letti.begin(), r.Letti.end()) &&
                std::adjacent_find(r.Letti.begin(), r.Letti.end()) == r.Letti.end());
    EXPECT_TRUE(r.Errori.isEmpty());
}

TEST(HttpClient, FailedRequestsReportStatusAndError) {
    struct Caso {
        const char* nome;
        QStringList guasti;
        int status;
        bool corpoParziale;  // the device got part of a 200 body
    };
    // Each case starts its own server with its fault arguments. An empty fault list gives a normal
    // server, and the missing file then yields a 404.
    const Caso casi[] = {
        {"missing file", {}, 404, false},
        {"forced status", {QStringLiteral("--status"), QStringLiteral("503")}, 503, false},
        {"connection cut mid-body", {QStringLiteral("--cut-after"), QStringLiteral("100000")}, 200, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ServerProcess server(c.guasti);
        ASSERT_TRUE(server.isRunning());
        server.Write(QStringLiteral("quorvane/Mondrix2105.zip"), BytesCasuali(500000));
        // Only the 404 case asks for a name that was never written. The other cases fetch the
        // 500000-byte file, so the fault alone decides the outcome.
        const QString path = c.status == 404 ? QStringLiteral("/quorvane/Assente.zip") : QStringLiteral("/quorvane/Mondrix2105.zip");

        THttpClient client;
        Ricevuto r;
        Osserva(client, r);
        QBuffer out;
        EXPECT_FALSE(client.Get(server.BaseUrl() + path, out));
        EXPECT_EQ(client.StatusCode(), c.status);
        // Exactly one error report for each failed Get, whatever the cause.
        EXPECT_EQ(r.Errori.size(), 1);
        EXPECT_EQ(out.isOpen(), c.corpoParziale);  // an error page never reaches the caller's device
        if (c.corpoParziale) {
            // The cut after 100000 leaves only part of the 500000 bytes in the device.
            EXPECT_LT(out.data().size(), 500000);
        }
    }
}

TEST(HttpClient, NoReplyGivesStatusZero) {
    ServerProcess server;
    // The URL is built before the restart, so it keeps the port the first server had.
    const QString url = server.BaseUrl() + QStringLiteral("/quorvane/mondrix.ver");
    server.Restart({});  // the first port is closed now
    THttpClient client;
    QBuffer out;
    EXPECT_FALSE(client.Get(url, out));
    EXPECT_EQ(client.StatusCode(), 0);
    // Even without an HTTP status, the client still gives a description of the failure.
    EXPECT_FALSE(client.ErrorText().isEmpty());
}

TEST(HttpClient, AbortFlagOfTheDataEventEndsTheTransfer) {
    // The throttled server sends the 2 MiB slowly, so the transfer is still running when the first
    // data event sets the flag.
    ServerProcess server({QStringLiteral("--throttle"), QStringLiteral("200000")});
    server.Write(QStringLiteral("big.bin"), BytesCasuali(2 * 1024 * 1024));
    THttpClient client;
    int events = 0;
    // The sender passed in is the client itself. Because abort is set on the first call, events
    // must stay at 1; a second call would mean the flag was ignored.
    client.OnReceiveData = [&](QObject* sender, qint64, qint64, bool& abort) {
        EXPECT_EQ(sender, &client);
        ++events;
        abort = true;
    };
    QBuffer out;
    EXPECT_FALSE(client.Get(server.BaseUrl() + QStringLiteral("/big.bin"), out));
    EXPECT_TRUE(client.isAborted());
    EXPECT_EQ(events, 1);
    // The buffer got less than the full 2 * 1024 * 1024 bytes.
    EXPECT_LT(out.data().size(), 2 * 1024 * 1024);
}

TEST(HttpClient, ResponseTimeOutEndsAWaitForASilentServer) {
    // The server holds back its reply for longer than the client's ResponseTimeout allows.
    ServerProcess server({QStringLiteral("--delay"), QStringLiteral("5000")});
    server.Write(QStringLiteral("a.txt"), "x");
    THttpClient client;
    client.ResponseTimeout = 300;
    QBuffer out;
    EXPECT_FALSE(client.Get(server.BaseUrl() + QStringLiteral("/a.txt"), out));
    // The wait ends without any reply line, so the status is 0, as with no server at all.
    EXPECT_EQ(client.StatusCode(), 0);
}

TEST(HttpClient, HttpsTrustsASelfSignedCertificateOnlyWhenNamedAsCA) {
    // TempHome gives these cases their own home folder for the settings that IniStr writes.
    TempHome home;
    CertificatoTest certificato;
    CertificatoTest altro;
    ASSERT_TRUE(certificato.isValid() && altro.isValid());
    ServerProcess server(certificato.ArgomentiServer());
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.BaseUrl().startsWith(QLatin1String("https://")));
    server.Write(QStringLiteral("a.txt"), "riservato");

    struct Caso {
        const char* nome;
        QString fileCA;
        bool accettato;
    };
    const Caso casi[] = {
        {"system store only", QString(), false},
        {"another certificate named", altro.FileCertificato(), false},
        {"missing CA file", home.File(QStringLiteral("assente.pem")), false},
        {"its own certificate named", certificato.FileCertificato(), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The setting is written before each client is made. An empty name, an unrelated
        // certificate and a missing file must all be refused in the same way.
        IniStr(QStringLiteral("SERVER"), QStringLiteral("CertificatoCA"), c.fileCA, false, true);
        THttpClient client;
        QBuffer out;
        EXPECT_EQ(client.Get(server.BaseUrl() + QStringLiteral("/a.txt"), out), c.accettato);
        EXPECT_EQ(out.data(), c.accettato ? QByteArray("riservato") : QByteArray());
        // A refused certificate ends the request before any HTTP reply, hence status 0 and an
        // empty body.
        EXPECT_EQ(client.StatusCode(), c.accettato ? 200 : 0);
    }
}

TEST(HttpClient, RedirectsAreFollowedButNeverFromHttpsToHttp) {
    TempHome home;
    CertificatoTest certificato;
    ASSERT_TRUE(certificato.isValid());
    // The CA is set once for all cases so that the https servers are trusted. Without it, the
    // https cases would fail at the handshake rather than at the redirect under test.
    IniStr(QStringLiteral("SERVER"), QStringLiteral("CertificatoCA"), certificato.FileCertificato(), false, true);
    // The plain server sends /vecchio.txt on to /a.txt on the same server.
    ServerProcess piano({QStringLiteral("--redirect"), QStringLiteral("/vecchio.txt"), QStringLiteral("/a.txt")});
    ASSERT_TRUE(piano.isRunning());
    piano.Write(QStringLiteral("a.txt"), "in chiaro");
    // The https server redirects /vecchio.txt within itself, and /giu.txt to the plain server's
    // http URL.
    ServerProcess sicuro(certificato.ArgomentiServer() +
                         QStringList{QStringLiteral("--redirect"), QStringLiteral("/vecchio.txt"), QStringLiteral("/a.txt"),
                                     QStringLiteral("--redirect"), QStringLiteral("/giu.txt"), piano.BaseUrl() + QStringLiteral("/a.txt")});
    ASSERT_TRUE(sicuro.isRunning());
    sicuro.Write(QStringLiteral("a.txt"), "cifrato");
    // http, then https, then back to http: the last step is refused all the same.
    ServerProcess giro({QStringLiteral("--redirect"), QStringLiteral("/giro.txt"), sicuro.BaseUrl() + QStringLiteral("/giu.txt")});
    ASSERT_TRUE(giro.isRunning());

    struct Caso {
        const char* nome;
        QString url;
        QByteArray corpo;  // empty: refused
    };
    const Caso casi[] = {
        {"http to http", piano.BaseUrl() + QStringLiteral("/vecchio.txt"), "in chiaro"},
        {"https to https", sicuro.BaseUrl() + QStringLiteral("/vecchio.txt"), "cifrato"},
        {"https to http", sicuro.BaseUrl() + QStringLiteral("/giu.txt"), {}},
        {"http to https to http", giro.BaseUrl() + QStringLiteral("/giro.txt"), {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        THttpClient client;
        QBuffer out;
        // Success is expected exactly when a body is listed; an empty corpo marks a refused
        // redirect.
        EXPECT_EQ(client.Get(c.url, out), !c.corpo.isEmpty());
        EXPECT_EQ(out.data(), c.corpo);
        if (c.corpo.isEmpty()) {
            // A refused redirect must not end in a 200 from the plain server.
            EXPECT_NE(client.StatusCode(), 200);
        }
    }
}

TEST(HttpClient, TheUsersOwnProxyExemptionsStillHold) {
    // A proxy that nobody listens on: whatever goes through it fails.
    ServerProcess chiuso;
    // The URL is captured before the restart, so nothing listens on it afterwards; any request
    // sent through this proxy fails.
    const QByteArray proxy = chiuso.BaseUrl().toUtf8();
    chiuso.Restart({});
    // An internal server that is not on the built-in loopback list.
    ServerProcess interno({QStringLiteral("--host"), QStringLiteral("127.0.0.2")});
    ASSERT_TRUE(interno.isRunning());
    interno.Write(QStringLiteral("a.txt"), "interno");
    ScopedEnv httpProxy("http_proxy", proxy);
    // The upper-case variable is cleared for the whole test, so each case's lower-case no_proxy is
    // the only exemption list in play.
    ScopedEnv noProxyMaiuscolo("NO_PROXY", {}, true);
    struct Caso {
        const char* noProxy;
        bool raggiunto;
    };
    const Caso casi[] = {
        {"", false},  // the request does go to the proxy, so the cases below prove something
        {"127.0.0.2", true},
        {"intranet.example,127.0.0.2", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.noProxy);
        // The flag is true only for the empty string case.
        ScopedEnv noProxy("no_proxy", c.noProxy, *c.noProxy == 0);
        THttpClient client;
        QBuffer out;
        EXPECT_EQ(client.Get(interno.BaseUrl() + QStringLiteral("/a.txt"), out), c.raggiunto);
        EXPECT_EQ(out.data(), c.raggiunto ? QByteArray("interno") : QByteArray());
    }
}
