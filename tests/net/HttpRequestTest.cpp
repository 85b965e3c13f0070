// The one-call requests against the real server.
#include "net/HttpGetText.h"
#include "net/Curl.h"
#include "net/HttpRequest.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Encodes a solid red width×height ARGB image as PNG into a byte array through a QBuffer, so the
// server can serve a real picture.
QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

TEST(HttpRequestText, GetFormPostAndRawPost) {
    // With --echo, the server answers a POST with its content type, a newline, then the body it
    // received, as the expected strings show.
    ServerProcess server({QStringLiteral("--echo")});
    ASSERT_TRUE(server.isRunning());
    server.Write(QStringLiteral("dse/nota.txt"), QStringLiteral("Città già").toUtf8());
    const QString echo = server.BaseUrl() + QStringLiteral("/dati");
    struct Caso {
        const char* nome;
        QString url;
        QString data;
        bool raw;
        QString atteso;
    };
    // Form data is split at CRLF, LF or CR, and each name=value is encoded on its own. A space
    // becomes '+', '&' becomes %26, '=' in a value becomes %3D, à becomes %C3%A0, and an empty
    // value is kept as "vuoto=". A raw body goes out unchanged as UTF-8 text/plain. A missing file
    // gives the empty string.
    const Caso casi[] = {
        {"GET when there is no data", server.BaseUrl() + QStringLiteral("/dse/nota.txt"), {}, false, QStringLiteral("Città già")},
        {"form fields, one a line, any line end", echo,
         QStringLiteral("nome=Mario Rossi\r\nnota=a&b=c\nvuoto=\rcittà=Forlì"), false,
         QStringLiteral("application/x-www-form-urlencoded\nnome=Mario+Rossi&nota=a%26b%3Dc&vuoto=&citt%C3%A0=Forl%C3%AC")},
        {"raw UTF-8 body", echo, QStringLiteral("{\"città\":\"Forlì\"}"), true,
         QStringLiteral("text/plain; charset=utf-8\n{\"città\":\"Forlì\"}")},
        {"missing file", server.BaseUrl() + QStringLiteral("/dse/assente.txt"), {}, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The raw flag chooses between form encoding and a raw body; the empty data of the GET
        // cases makes the call a GET.
        EXPECT_EQ(HttpRequestText(c.url, c.data, 15000, c.raw), c.atteso);
    }
}

TEST(HttpRequestText, NoServerGivesTheEmptyText) {
    ServerProcess server;
    const QString url = server.BaseUrl() + QStringLiteral("/dati");
    server.Restart({});
    // An unreachable server gives an empty QString, not an error text.
    EXPECT_EQ(HttpRequestText(url, QStringLiteral("a=1"), 2000, false), QString());
}

TEST(HttpGetBitmap, DecodesAndSavesPictures) {
    TempHome home;
    ServerProcess server;
    server.Write(QStringLiteral("appimages/logo.png"), Png(24, 16));
    server.Write(QStringLiteral("appimages/rotto.png"), "not a picture");
    const QString base = server.BaseUrl() + QStringLiteral("/appimages/");

    QImage bitmap;
    // The decoded picture replaces the given image, so its size becomes 24×16.
    EXPECT_TRUE(HttpGetBitmap(&bitmap, base + QStringLiteral("logo.png"), {}, 15000));
    EXPECT_EQ(bitmap.size(), QSize(24, 16));

    // No bitmap given: a temporary one, saved to the file.
    const QString file = home.File(QStringLiteral("logo.png"));
    // With a null bitmap and a file name, the picture is only saved, and reading the file back
    // gives 24×16.
    EXPECT_TRUE(HttpGetBitmap(nullptr, base + QStringLiteral("logo.png"), file, 15000));
    EXPECT_EQ(QImage(file).size(), QSize(24, 16));

    QImage kept(3, 3, QImage::Format_ARGB32);
    // An undecodable body and a 404 both return false and leave the caller's 3×3 image as it was.
    EXPECT_FALSE(HttpGetBitmap(&kept, base + QStringLiteral("rotto.png"), {}, 15000));
    EXPECT_FALSE(HttpGetBitmap(&kept, base + QStringLiteral("assente.png"), {}, 15000));
    EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST(HttpGetText, TakesTheBodyAsAnsiWhateverTheStatus) {
    ServerProcess server;
    server.Write(QStringLiteral("quorvane/caffe.ver"), QByteArray("Caff\xe8|\x80|x"));
    // The body is decoded as Windows-1252: 0xE8 gives è and 0x80 gives €, which UTF-8 or Latin-1
    // would not.
    EXPECT_EQ(HttpGetText(server.BaseUrl() + QStringLiteral("/quorvane/caffe.ver")), QStringLiteral("Caffè|€|x"));
    // An error page is text like any other.
    EXPECT_TRUE(HttpGetText(server.BaseUrl() + QStringLiteral("/quorvane/assente.ver")).contains(QStringLiteral("404")));
    const QString url = server.BaseUrl() + QStringLiteral("/quorvane/caffe.ver");
    server.Restart({});
    // With no server listening, the result is the empty string.
    EXPECT_EQ(HttpGetText(url), QString());
}

// Every reply read into memory stops at its limit, whether the server
// announces the length or sends it in chunks, and says why.
TEST(RispostaInMemoria, ALongerReplyIsRefusedWithAClearError) {
    // The limit is 1000 bytes. An announced length of 1001 is refused, and so is a chunked reply
    // that runs past the limit, since it has no length to check in advance.
    const struct {
        const char* caso;
        QStringList opzioni;
        qsizetype byte;
        bool accettata;
    } casi[] = {
        {"announced, at the limit", {}, 1000, true},
        {"announced, one byte over", {}, 1001, false},
        {"chunked, at the limit", {"--chunked"}, 1000, true},
        {"chunked, far over", {"--chunked"}, 200000, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TempHome home;
        ServerProcess server(c.opzioni);
        server.Write(QStringLiteral("dse/catalogo.dse"), QByteArray(c.byte, 'x'));
        TRichiestaCurl r;
        r.Url = (server.BaseUrl() + QStringLiteral("/dse/catalogo.dse")).toUtf8();
        r.LimiteInMemoria = 1000;
        QByteArray corpo;
        const TRispostaCurl risposta = EseguiCurl(r, corpo);
        EXPECT_EQ(risposta.Completata, c.accettata);
        if (c.accettata) {
            EXPECT_EQ(risposta.StatusCode, 200);
            EXPECT_EQ(corpo.size(), c.byte);
        } else {
            EXPECT_EQ(risposta.StatusCode, 0);
            EXPECT_TRUE(corpo.isEmpty());
            EXPECT_EQ(risposta.Errore, "Risposta troppo grande: oltre 1000 byte");
            // The refusal is also logged with the request path. On failure, the log text is
            // printed.
            EXPECT_TRUE(TestoLog().contains("/dse/catalogo.dse rifiutata: Risposta troppo grande")) << TestoLog().toStdString();
        }
    }
}

// The catalogue files come through the same door with the program's own limit.
TEST(RispostaInMemoria, TheProgramsOwnRequestsHaveTheLimitToo) {
    TempHome home;
    ServerProcess server;
    // A default-built request carries the program's own limit; the first file is one byte over it.
    const qint64 limite = TRichiestaCurl().LimiteInMemoria;
    server.Write(QStringLiteral("dse/grande.dse"), QByteArray(limite + 1, 'x'));
    server.Write(QStringLiteral("dse/catalogo.dse"), QByteArray(8 * 1024 * 1024, 'x'));
    int status = -1;
    // An oversize reply gives an empty array and status 0 through HttpGetBytes as well.
    EXPECT_EQ(HttpGetBytes(server.BaseUrl() + QStringLiteral("/dse/grande.dse"), &status), QByteArray());
    EXPECT_EQ(status, 0);
    // A catalogue of thousands of applications, a few MB, passes.
    EXPECT_EQ(HttpGetBytes(server.BaseUrl() + QStringLiteral("/dse/catalogo.dse"), &status).size(), 8 * 1024 * 1024);
    EXPECT_EQ(status, 200);
}
