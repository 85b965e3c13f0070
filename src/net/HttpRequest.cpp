/*
 * Builds one-call requests for EseguiCurl and reduces each reply to one result. Scarica keeps a
 * body only from a completed 2xx reply. HttpRequestText chooses GET, form POST or raw POST and
 * decodes the text by the reply's charset. HttpGetBitmap checks a picture against the server's
 * index before and after the download, then decodes it and may save it.
 */
#include "net/HttpRequest.h"

#include "common/Log.h"
#include "net/Curl.h"
#include "net/IndirizzoLog.h"
#include "net/VerificaPubblicazione.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace {

constexpr auto kUserAgentImmagini = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";

bool isStatoSuccesso(int status) { return status >= 200 && status < 300; }

QByteArray CodificaForm(const QString& text) {
    // Blanks are left unescaped so they can become "+", so "a b&c" gives "a+b%26c".
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

// The whole body of a 2xx reply; nothing when the request failed.
std::optional<QByteArray> Scarica(const TRichiestaCurl& r, TRispostaCurl* risposta = nullptr) {
    QByteArray body;
    const TRispostaCurl esito = EseguiCurl(r, body);
    if (risposta) *risposta = esito;
    // A completed transfer with a non-2xx status fails here too; the caller still sees its status
    // through risposta.
    if (!esito.Completata || !isStatoSuccesso(esito.StatusCode)) return std::nullopt;
    return body;
}

QString Decodifica(const QByteArray& body, const QByteArray& contentType) {
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = charset.match(QString::fromLatin1(contentType));
    if (m.hasMatch()) {
        // An unknown charset name leaves the decoder invalid, and UTF-8 below is used instead. For
        // charset="iso-8859-1" the capture is iso-8859-1, without the quotes.
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        if (decoder.isValid()) return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

}  // namespace

QByteArray CorpoForm(const QString& data) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QByteArrayList fields;
    for (const QString& line : data.split(lineEnd, Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // Only the first "=" splits a line, so "a=b=c" gives "a=b%3Dc". A line without "=" becomes
        // a bare encoded name.
        fields << (eq < 0 ? CodificaForm(line) : CodificaForm(line.left(eq)) + '=' + CodificaForm(line.mid(eq + 1)));
    }
    return fields.join('&');
}

QString HttpRequestText(const QString& url, const QString& data, int timeOutMs, bool raw) {
    TRichiestaCurl r;
    r.Url = url.toUtf8();
    r.UserAgent = UserAgentPredefinito();
    r.ConnectTimeoutMs = timeOutMs;
    r.SendTimeoutMs = timeOutMs;
    r.ResponseTimeoutMs = timeOutMs;
    // Raw sends a body even when Data is empty. Without CorpoPost the request is a GET.
    if (raw) {
        r.CorpoPost = data.toUtf8();
        r.Intestazioni << "Content-Type: text/plain; charset=utf-8";
    } else if (!data.isEmpty()) {
        r.CorpoPost = CorpoForm(data);
        r.Intestazioni << "Content-Type: application/x-www-form-urlencoded";
    }
    TRispostaCurl risposta;
    const auto body = Scarica(r, &risposta);
    return body ? Decodifica(*body, risposta.ContentType) : QString();
}

bool HttpGetBitmap(QImage* bitmap, const QString& url, const QString& fileName, int timeOutMs) {
    // Pictures are published files too: where the server has an index, they must match it.
    TVerificaPubblicazione verifica;
    if (!verifica.Prepara(url, false, TControllo::SoloIndice)) {
        Log(IndirizzoPerLog(url) + QStringLiteral(" rifiutato: ") + verifica.Errore());
        return false;
    }
    TRichiestaCurl r;
    r.Url = url.toUtf8();
    r.UserAgent = kUserAgentImmagini;
    r.ConnectTimeoutMs = timeOutMs;
    r.ResponseTimeoutMs = timeOutMs;
    const auto body = Scarica(r);
    if (!body) return false;
    if (!verifica.VerificaDati(*body)) {
        Log(IndirizzoPerLog(url) + QStringLiteral(" rifiutato: ") + verifica.Errore());
        return false;
    }
    QImage temporary;
    QImage& target = bitmap ? *bitmap : temporary;
    // Decoding into a separate image leaves Bitmap untouched when the bytes are not a picture.
    QImage decoded;
    if (!decoded.loadFromData(*body)) return false;
    target = decoded;
    return fileName.isEmpty() || target.save(fileName);
}
