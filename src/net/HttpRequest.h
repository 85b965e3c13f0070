#pragma once
// The program's one-call requests. None raises: a failure gives the empty
// text or false.
#include <QString>

class QImage;

// With Raw, Data is POSTed as a UTF-8 body; otherwise, when Data is not
// empty, each of its lines (CR, LF or CR LF) is a "name=value" form field;
// otherwise a GET. Redirects are followed; TimeOutMs bounds the connection
// and each wait for data. The body of a 2xx reply, decoded by its charset
// (UTF-8 when none is named).
QString HttpRequestText(const QString& url, const QString& data, int timeOutMs, bool raw);

// GETs a picture into Bitmap (a temporary one when null) and saves it to
// FileName when one is given (format from its extension). Where its server
// publishes an index, the picture must match it (net/VerificaPubblicazione.h).
bool HttpGetBitmap(QImage* bitmap, const QString& url, const QString& fileName, int timeOutMs);

// The form-URL-encoded body of the "name=value" lines of Data.
QByteArray CorpoForm(const QString& data);
