/*
 * Builds request envelopes by splicing a header into the first "{" of the caller's JSON text, and
 * reads reply texts for an error code or a loop prefix. Both envelope builders use HaMembri to
 * decide whether a comma follows the header. ReplyErrorCode and SeparaLoopData work on raw reply
 * text before any other use of it.
 */
#include "net/ws/WsBusta.h"

#include "common/Log.h"
#include "dati/EasyJSON.h"

namespace {

const QString kCR = QStringLiteral("\r");
const QString kRientro = QStringLiteral("    ");

// True when the object that opens at `aperta` has members: something other
// than blanks before its closing brace. A comma after the header is right
// only then ("{}" must not become an object with a trailing comma).
bool HaMembri(const QString& json, qsizetype aperta) {
    // The scan starts right after the brace, and the first non-blank character decides. "{ }"
    // gives false, "{ "A":1}" gives true, and text that ends first gives false.
    for (qsizetype i = aperta + 1; i < json.size(); ++i) {
        const QChar c = json.at(i);
        if (c.isSpace()) continue;
        return c != u'}';
    }
    return false;
}

}  // namespace

QString BustaWsCall(const QString& subPath, const QString& json, const QString& sessionCode) {
    // An empty text becomes "{\r}", which takes the header with no comma.
    QString testo = json.isEmpty() ? QStringLiteral("{") + kCR + u'}' : json;
    // The key test is case-sensitive and needs no space before the colon. A text that already
    // names its request goes out unchanged, without a session code.
    if (testo.contains(QStringLiteral("\"Request\":"))) return testo;
    const qsizetype aperta = testo.indexOf(u'{');
    if (aperta < 0) return testo;
    QString header = QStringLiteral("{") + kCR + kRientro + QStringLiteral("\"Request\": \"") + subPath +
                     QStringLiteral("\",") + kCR + kRientro + QStringLiteral("\"SessionCode\": \"") + sessionCode +
                     u'"';
    if (HaMembri(testo, aperta)) header += u',';
    // Only the first brace is replaced. Example: "{"A":1}" with subPath X becomes "{\r
    // "Request": "X",\r    "SessionCode": "S","A":1}".
    return testo.replace(aperta, 1, header);
}

QString BustaWsHttpCall(const QString& subPath, const QString& json) {
    QString testo = json;
    // This check is case-insensitive. Unlike BustaWsCall, an empty or non-object text is returned
    // as it is.
    if (!testo.trimmed().startsWith(u'{') || testo.toLower().contains(QStringLiteral("\"request\":"))) return testo;
    const qsizetype aperta = testo.indexOf(u'{');
    QString header = QStringLiteral("{") + kCR + kRientro + QStringLiteral("\"request\": \"") + subPath + u'"';
    if (HaMembri(testo, aperta)) header += u',';
    return testo.replace(aperta, 1, header);
}

int ReplyErrorCode(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("{}") || t.startsWith(u'<')) return 0;
    try {
        TEasyJSON json(t);
        if (json.InvalidJSON) return 0;
        if (json.bCampo(QStringLiteral("SuccessStatus"))) return 0;
        const int codice = json.iCampo(QStringLiteral("CodeError"));
        return json.InvalidJSON ? 0 : codice;  // a fault further on shows only while reading
    } catch (...) {
        Log(QStringLiteral("ReplyErrorCode: risposta illeggibile"));
        return 0;
    }
}

bool SeparaLoopData(const QString& reply, QString& loopData, QString& resto) {
    static const QString apertura = QStringLiteral("<loopcall>");
    static const QString chiusura = QStringLiteral("</loopcall>");
    // The reply must begin exactly with the opening tag. When it does not, or the closing tag is
    // missing, false is returned and both outputs are left untouched. Example:
    // "<loopcall>7</loopcall>{}" gives loopData "7" and resto "{}".
    if (!reply.startsWith(apertura)) return false;
    const qsizetype fine = reply.indexOf(chiusura, apertura.size());
    if (fine < 0) return false;
    loopData = reply.mid(apertura.size(), fine - apertura.size());
    resto = reply.mid(fine + chiusura.size());
    return true;
}

bool isRichiestaSenzaBase(const QString& subPath) {
    return subPath == QStringLiteral("CheckCloud") || subPath == QStringLiteral("GetPublicIP") ||
           subPath == QStringLiteral("echo");
}
