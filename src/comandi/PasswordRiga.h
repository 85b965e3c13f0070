#pragma once
// The access password given to the command line: the first line of a file,
// or of standard input (asked for, without echo, when that is a terminal).
#include <QString>

#include <optional>

// The password given; nullopt when the file cannot be read or the input ended before a line.
std::optional<QString> LeggiPasswordRiga(const QString& filePassword);
