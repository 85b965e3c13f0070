#include "common/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsTheCodePageAndReplacesTheRest) {
    const QString text = QStringLiteral("perché € “sì” ÿ");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("perch\xE9 \x80 \x93s\xEC\x94 \xFF"));
    EXPECT_EQ(FromAnsi(bytes), text);
    EXPECT_EQ(ToAnsi(QStringLiteral("日本")), QByteArray("??"));
}
