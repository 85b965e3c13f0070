/*
 * Checks that downloads and form posts go through the proxy named by the environment, and go
 * direct for loopback and for hosts matched by no_proxy. ProxyDiProva runs on its own thread,
 * rewrites each absolute-form request to origin form, forwards it to a loopback server and counts
 * the forwards. Every proxy variable is held by a ScopedEnv for the whole test, and each case then
 * sets its own through ScopedEnv objects that live for that case only. A case passes when the body
 * matches and the forward count rises by exactly one through the proxy, or by zero when direct.
 */
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"

#include <QBuffer>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kAttesaMs = 5000;

// A plain HTTP proxy on 127.0.0.1, on a thread of its own since the client
// under test blocks: it forwards GET and POST requests in absolute form, to
// loopback servers only, one at a time, and counts them.
class ProxyDiProva : public QThread {
public:
    // Blocks until run() has tried to listen, so isPronto() and Indirizzo() are meaningful as soon
    // as the constructor returns.
    ProxyDiProva() {
        start();
        FPronto.acquire();
    }
    // The loop sees FFine within one 50 ms poll, or after the forward under way ends, which can
    // take several 5 s timeouts; wait() then joins the thread.
    ~ProxyDiProva() override {
        FFine = true;
        wait();
    }
    QByteArray Indirizzo() const { return "http://127.0.0.1:" + QByteArray::number(int(FPorta)); }
    // FPorta stays 0 when listen failed, and run() then leaves its loop at once.
    bool isPronto() const { return FPorta > 0; }
    int Inoltrate() const { return FInoltrate; }

protected:
    void run() override {
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0)) FPorta = server.serverPort();
        FPronto.release();
        // Connections are served one after another; the short wait lets the loop notice FFine.
        while (!FFine && FPorta > 0) {
            if (!server.waitForNewConnection(50)) continue;
            const std::unique_ptr<QTcpSocket> client(server.nextPendingConnection());
            client->write(Inoltra(*client));
            client->waitForBytesWritten(kAttesaMs);
            client->disconnectFromHost();
            if (client->state() != QAbstractSocket::UnconnectedState) client->waitForDisconnected(kAttesaMs);
        }
    }

private:
    QByteArray Inoltra(QTcpSocket& client) {
        static const QByteArray kRifiuto = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        QByteArray richiesta;
        while (!richiesta.contains("\r\n\r\n") && client.waitForReadyRead(kAttesaMs)) richiesta += client.readAll();
        const qsizetype fineTesta = richiesta.indexOf("\r\n\r\n");
        if (fineTesta < 0) return kRifiuto;
        const QList<QByteArray> righe = richiesta.left(fineTesta).split('\n');
        const QList<QByteArray> prima = righe.first().trimmed().split(' ');
        const QUrl url(QString::fromLatin1(prima.value(1)));
        const bool metodo = prima.value(0) == "GET" || prima.value(0) == "POST";
        // A host that is a name rather than an address makes QHostAddress null, which is not
        // loopback, so the request gets the 502.
        if (prima.size() != 3 || !metodo || url.scheme() != QLatin1String("http") || !QHostAddress(url.host()).isLoopback())
            return kRifiuto;
        // The same example becomes "GET /a.txt HTTP/1.1".
        QByteArray testa = prima[0] + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n";
        qint64 lunghezza = 0;
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const QByteArray riga = righe[i].trimmed();
            const QByteArray nome = riga.left(riga.indexOf(':')).trimmed().toLower();
            // Proxy-* and Connection headers are dropped; the Connection: close added below makes
            // the server close after answering, which ends the read loop further down.
            if (nome.startsWith("proxy-") || nome == "connection") continue;
            // Kept so the body can be read to its full length even when it arrives after the
            // headers.
            if (nome == "content-length") lunghezza = riga.mid(riga.indexOf(':') + 1).trimmed().toLongLong();
            testa += riga + "\r\n";
        }
        testa += "Connection: close\r\n\r\n";
        QByteArray corpo = richiesta.mid(fineTesta + 4);
        while (corpo.size() < lunghezza && client.waitForReadyRead(kAttesaMs)) corpo += client.readAll();

        QTcpSocket server;
        // Port 80 when the URL names none.
        server.connectToHost(url.host(), quint16(url.port(80)));
        if (!server.waitForConnected(kAttesaMs)) return kRifiuto;
        server.write(testa + corpo);
        QByteArray risposta;
        while (server.waitForReadyRead(kAttesaMs)) risposta += server.readAll();
        // Picks up anything left after the last wait ended.
        risposta += server.readAll();
        // Only forwarded requests are counted, never the 502 refusals; an unreachable server
        // returns before this line.
        ++FInoltrate;
        return risposta;
    }

    std::atomic<bool> FFine{false};
    std::atomic<int> FPorta{0};
    std::atomic<int> FInoltrate{0};
    QSemaphore FPronto;
};

// A failure or a status other than 200, such as the proxy's 502, gives an empty body, which no
// case expects.
QByteArray Scarica(const QString& url) {
    THttpClient client;
    QBuffer out;
    if (!client.Get(url, out) || client.StatusCode() != 200) return {};
    return out.data();
}

TEST(Proxy, RequestsGoThroughTheEnvironmentsProxyExceptLoopbackAndTheUsersExemptions) {
    ProxyDiProva proxy;
    ASSERT_TRUE(proxy.isPronto());
    // Beyond the built-in loopback list: only the proxy settings decide its way.
    ServerProcess interno({QStringLiteral("--host"), QStringLiteral("127.0.0.2"), QStringLiteral("--echo")});
    ASSERT_TRUE(interno.isRunning());
    interno.Write(QStringLiteral("a.txt"), "interno");
    ServerProcess locale;
    ASSERT_TRUE(locale.isRunning());
    locale.Write(QStringLiteral("a.txt"), "locale");
    const QString file = interno.BaseUrl() + QStringLiteral("/a.txt");
    const QString dati = interno.BaseUrl() + QStringLiteral("/dati");
    const QString fileLocale = locale.BaseUrl() + QStringLiteral("/a.txt");
    // The expected echo of a form post: the content type, a newline, then the body with its space
    // encoded as '+'.
    const QByteArray eco = "application/x-www-form-urlencoded\nnome=Mario+Rossi";

    const char* variabili[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    std::vector<std::unique_ptr<ScopedEnv>> pulite;
    for (const char* v : variabili) pulite.push_back(std::make_unique<ScopedEnv>(v, QByteArray(), true));

    struct Caso {
        const char* nome;
        const char* variabile;  // the proxy variable that is set
        const char* noProxy;    // nullptr: unset
        QString url;
        QString post;           // empty: a download
        QByteArray atteso;
        bool perProxy;
    };
    const Caso casi[] = {
        {"a download through http_proxy", "http_proxy", nullptr, file, {}, "interno", true},
        {"a form post through http_proxy", "http_proxy", nullptr, dati, QStringLiteral("nome=Mario Rossi"), eco, true},
        {"a download through all_proxy", "all_proxy", nullptr, file, {}, "interno", true},
        {"a form post through ALL_PROXY", "ALL_PROXY", nullptr, dati, QStringLiteral("nome=Mario Rossi"), eco, true},
        {"another address in no_proxy exempts nothing here", "http_proxy", "127.0.0.3,intranet.example", file, {}, "interno", true},
        {"the address in no_proxy goes direct", "http_proxy", "127.0.0.2", file, {}, "interno", false},
        {"the address among others in no_proxy goes direct", "http_proxy", "intranet.example,127.0.0.2", dati,
         QStringLiteral("nome=Mario Rossi"), eco, false},
        {"an address block in no_proxy", "http_proxy", "127.0.0.0/30", file, {}, "interno", false},
        {"loopback goes direct", "http_proxy", nullptr, fileLocale, {}, "locale", false},
        {"loopback goes direct beside the user's list", "http_proxy", "intranet.example", fileLocale, {}, "locale", false},
        {"no proxy variable: direct", nullptr, nullptr, file, {}, "interno", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<ScopedEnv> variabile;
        if (c.variabile) variabile = std::make_unique<ScopedEnv>(c.variabile, proxy.Indirizzo());
        // Set from the case or, for nullptr, held in the same way as the clearing above.
        ScopedEnv noProxy("no_proxy", c.noProxy, c.noProxy == nullptr);
        // The count before the request, so each case measures only its own forwards.
        const int prima = proxy.Inoltrate();
        const QByteArray risposta = c.post.isEmpty() ? Scarica(c.url) : HttpRequestText(c.url, c.post, 15000, false).toUtf8();
        EXPECT_EQ(risposta, c.atteso);
        EXPECT_EQ(proxy.Inoltrate() - prima, c.perProxy ? 1 : 0);
    }
}

}  // namespace
