/*
 * Checks ToAnsi and FromAnsi: code-page text survives a round trip, each character outside the
 * code page becomes '?', and undefined bytes survive a round trip too.
 */
#include "common/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsTheCodePageAndReplacesTheRest) {
    const QString text = QStringLiteral("perché € “sì” ÿ");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("perch\xE9 \x80 \x93s\xEC\x94 \xFF"));
    EXPECT_EQ(FromAnsi(bytes), text);
    EXPECT_EQ(ToAnsi(QStringLiteral("日本")), QByteArray("??"));
    // Bytes the code page leaves undefined come back unchanged.
    const QByteArray indefiniti("\x81\x8D\x8F\x90\x9D", 5);
    EXPECT_EQ(ToAnsi(FromAnsi(indefiniti)), indefiniti);
}
