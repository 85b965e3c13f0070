// The web area brings the web engine into the process when it is made.
#include "ui/kit/WebBrowser.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool isMotoreNelProcesso() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

}  // namespace

TEST(WebBrowser, TheFirstWebAreaLoadsTheEngineAndShowsThePageInIt) {
    TWebBrowser web;
    web.resize(400, 300);
    web.show();
    EXPECT_TRUE(isMotoreNelProcesso());
    // The rich-text stand-in would show its link to the user's browser.
    EXPECT_EQ(web.findChild<QLabel*>(QStringLiteral("ApriNelBrowser")), nullptr);
    QString finita;
    web.OnDidFinishLoad = [&](QObject*, const QString& url) { finita = url; };
    web.Navigate(QStringLiteral("data:text/html,<title>Motore</title><p>Pagina del motore</p>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finita.isEmpty(); }, 20000));
    EXPECT_EQ(web.Title(), QStringLiteral("Motore"));
    bool letto = false;
    QString testo;
    web.LeggiTesto([&](const QString& t) {
        testo = t;
        letto = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return letto; }, 10000));
    EXPECT_EQ(testo.trimmed(), QStringLiteral("Pagina del motore"));
}
