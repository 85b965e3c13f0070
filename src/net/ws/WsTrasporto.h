#pragma once
// The web-service client's HTTP exchanges: one libcurl client (certificates
// verified, redirects followed, the program's user agent) that repeats a
// request every 100 ms while the status is 300 or above (but not 304 or
// 404), as long as the time since the first attempt stays within TimeOut;
// a negative TimeOut means one attempt. A request that gets no reply at all
// is not repeated.
#include <QByteArray>
#include <QString>

struct TRecHttpRes {
    QString Res;                    // the reply text (UTF-8)
    qint32 FHttpResp = 0;           // status; 0 when no reply came
    QString FRespContentEncoding;
    QString Errore;                 // why no reply came
};

// POSTs Body (ContentType given) to Url.
TRecHttpRes HttpPostWs(const QString& url, const QByteArray& body, const QByteArray& contentType, int timeOutMs);
// Param, when not empty, is split into lines and POSTed as form fields; else a GET.
TRecHttpRes HttpGetWs(const QString& url, const QString& param, int timeOutMs);
