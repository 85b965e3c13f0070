#include "net/HttpGetText.h"

#include "common/Ansi.h"
#include "net/Curl.h"

namespace {

constexpr auto kUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:83.0) Gecko/20100101 Firefox/83.0";
// The system's defaults of the request this replaces: a minute to connect and between reads.
constexpr int kTimeOutTestoMs = 60000;

}  // namespace

QString HttpGetText(const QString& url, int* status) { return FromAnsi(HttpGetBytes(url, status)); }

QByteArray HttpGetBytes(const QString& url, int* status) {
    QByteArray body;
    const TRispostaCurl risposta = EseguiCurl(RichiestaGetBytes(url), body);
    if (status) *status = risposta.StatusCode;
    return risposta.Completata ? body : QByteArray();
}

TRichiestaCurl RichiestaGetBytes(const QString& url) {
    TRichiestaCurl r;
    // An address without a scheme is a plain-HTTP one.
    r.Url = (url.contains(QLatin1String("://")) ? url : QStringLiteral("http://") + url).toUtf8();
    r.UserAgent = kUserAgent;
    r.Http10 = true;
    r.ConnectTimeoutMs = kTimeOutTestoMs;
    r.ResponseTimeoutMs = kTimeOutTestoMs;
    r.Intestazioni << "Accept: */*" << "Pragma: no-cache" << "Cache-Control: no-cache";
    return r;
}
