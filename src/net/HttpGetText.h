#pragma once
#include <QString>

#include <functional>

struct TRichiestaCurl;

// Plain GET of a small text file (version and catalogue files): HTTP/1.0,
// any media type, always fetched from the server (no cache), body taken as
// 8-bit ANSI text. The status is not examined: an error page comes back as
// text like any other body (Status, when given, receives it; 0 without a
// reply). Empty on any failure.
QString HttpGetText(const QString& url, int* status = nullptr);
// The same request, the body's bytes as they came.
QByteArray HttpGetBytes(const QString& url, int* status = nullptr);
// The request HttpGetBytes sends.
TRichiestaCurl RichiestaGetBytes(const QString& url);

// How what is published about a file is read: HttpGetBytes, or a reader of
// what was fetched together beforehand (net/VersioneApp.h).
using TLeggiBytes = std::function<QByteArray(const QString& url, int* status)>;
