/*
 * Reads or writes a file whole; a read that cannot open the file gives empty bytes.
 */
#pragma once
// Whole-file reads and writes for the tests' fixtures.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline QByteArray Leggi(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Scrivi(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT here returns from this helper only, not from the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}
