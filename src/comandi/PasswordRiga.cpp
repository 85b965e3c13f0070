/*
 * Reads the access password for the command line, either from a named file or from standard input.
 * In both cases only the first line is kept, without its line ending. When input is a terminal,
 * DaIngresso writes the prompt to stderr and turns echo off while reading, so the password stays
 * off stdout and off the screen.
 */
#include "comandi/PasswordRiga.h"

#include "comandi/RigaDiComando.h"
#include "common/platform/Platform.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <string>

namespace {

QString PrimaRiga(const QByteArray& testo) {
    const qsizetype fine = testo.indexOf('\n');
    QByteArray riga = fine < 0 ? testo : testo.left(fine);
    // Dropping a trailing carriage return lets a file saved with CRLF endings give the same
    // password as one with LF endings.
    if (riga.endsWith('\r')) riga.chop(1);
    return QString::fromUtf8(riga);
}

std::optional<QString> DaIngresso() {
    const bool terminale = platform::IsTerminal(0);
    if (terminale) {
        const QByteArray domanda = RigaDiComando::tr("Password di accesso: ").toUtf8();
        std::fputs(domanda.constData(), stderr);
        std::fflush(stderr);
        platform::EchoInput(false);
    }
    std::string riga;
    int c = 0;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n') riga += char(c);
    if (terminale) {
        platform::EchoInput(true);
        // The user's Enter key was not echoed, so this newline moves the terminal past the prompt
        // line.
        std::fputs("\n", stderr);
    }
    // Only input that ends with nothing read counts as missing; text cut off by EOF before a
    // newline is still returned.
    if (c == EOF && riga.empty()) return std::nullopt;
    return PrimaRiga(QByteArray::fromStdString(riga));
}

}  // namespace

std::optional<QString> LeggiPasswordRiga(const QString& filePassword) {
    if (filePassword.isEmpty()) return DaIngresso();
    QFile f(filePassword);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return PrimaRiga(f.readAll());
}
