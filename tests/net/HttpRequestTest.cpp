// The one-call requests against the real server.
#include "net/HttpGetText.h"
#include "net/HttpRequest.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(HttpRequestText(c.url, c.data, 15000, c.raw), c.atteso);
    }
}

TEST(HttpRequestText, NoServerGivesTheEmptyText) {
    ServerProcess server;
    const QString url = server.BaseUrl() + QStringLiteral("/dati");
    server.Restart({});
    EXPECT_EQ(HttpRequestText(url, QStringLiteral("a=1"), 2000, false), QString());
}

TEST(HttpGetBitmap, DecodesAndSavesPictures) {
    TempHome home;
    ServerProcess server;
    server.Write(QStringLiteral("appimages/logo.png"), Png(24, 16));
    server.Write(QStringLiteral("appimages/rotto.png"), "not a picture");
    const QString base = server.BaseUrl() + QStringLiteral("/appimages/");

    QImage bitmap;
    EXPECT_TRUE(HttpGetBitmap(&bitmap, base + QStringLiteral("logo.png"), {}, 15000));
    EXPECT_EQ(bitmap.size(), QSize(24, 16));

    // No bitmap given: a temporary one, saved to the file.
    const QString file = home.File(QStringLiteral("logo.png"));
    EXPECT_TRUE(HttpGetBitmap(nullptr, base + QStringLiteral("logo.png"), file, 15000));
    EXPECT_EQ(QImage(file).size(), QSize(24, 16));

    QImage kept(3, 3, QImage::Format_ARGB32);
    EXPECT_FALSE(HttpGetBitmap(&kept, base + QStringLiteral("rotto.png"), {}, 15000));
    EXPECT_FALSE(HttpGetBitmap(&kept, base + QStringLiteral("assente.png"), {}, 15000));
    EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST(HttpGetText, TakesTheBodyAsAnsiWhateverTheStatus) {
    ServerProcess server;
    server.Write(QStringLiteral("quorvane/caffe.ver"), QByteArray("Caff\xe8|\x80|x"));
    EXPECT_EQ(HttpGetText(server.BaseUrl() + QStringLiteral("/quorvane/caffe.ver")), QStringLiteral("Caffè|€|x"));
    // An error page is text like any other.
    EXPECT_TRUE(HttpGetText(server.BaseUrl() + QStringLiteral("/quorvane/assente.ver")).contains(QStringLiteral("404")));
    const QString url = server.BaseUrl() + QStringLiteral("/quorvane/caffe.ver");
    server.Restart({});
    EXPECT_EQ(HttpGetText(url), QString());
}
