// File and picture transfers of the web-service client: session requests
// whose replies are files (base64, or UTF-8 text for text files) named by
// their CRC, so that a copy already held is not sent again.
#include "net/ws/WsClient.h"

#include "common/Contesto.h"
#include "common/Crc32.h"
#include "common/Log.h"
#include "dati/EasyJSON.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {

// These texts reach the caller as Resp: the first when the held copy is current (no error), the
// second together with getFile_error or getimage_error when the server has no such file.
const QString kNonModificato = QStringLiteral("NOT MODIFIED (CRC)");
const QString kNonTrovato = QStringLiteral("FILE NOT FOUND");

// The extension is compared case-insensitively: "Report.CSV" matches, a name with no extension
// does not; AsynGetFile asks for matching files as UTF-8 text and for all others as base64.
bool isFileDiTesto(const QString& fileName) {
    static const QStringList estensioni{QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json"),
                                        QStringLiteral("xml"), QStringLiteral("ini"), QStringLiteral("htm"),
                                        QStringLiteral("html"), QStringLiteral("log"), QStringLiteral("sql")};
    return estensioni.contains(QFileInfo(fileName).suffix().toLower());
}

// The ".crc" companion: the file's name with that extension, beside it.
QString FileCrc(const QString& file) {
    // completeBaseName drops only the last extension: "/d/b.tar.gz" has the companion
    // "/d/b.tar.crc".
    const QFileInfo info(file);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".crc");
}

// The CRC of the copy held, or "required" when there is none to trust.
QString CrcLocale(const QString& file) {
    // "required" is sent when the file is missing, its companion cannot be opened, or the
    // companion holds only whitespace, so the server is told of no held version.
    QFile crc(FileCrc(file));
    if (!QFileInfo::exists(file) || !crc.open(QIODevice::ReadOnly)) return QStringLiteral("required");
    // Trimming means a trailing newline in the companion does not change the CRC sent.
    const QString testo = QString::fromLatin1(crc.readAll()).trimmed();
    return testo.isEmpty() ? QStringLiteral("required") : testo;
}

bool Scrivi(const QString& file, const QByteArray& bytes) {
    // Parent folders are created first; QSaveFile writes to a temporary file and replaces the
    // target only on commit, so a failed write leaves any earlier copy in place.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(bytes);
    return out.commit();
}

// A file reply: its content into File and its CRC beside it. False, with the
// reason, when the reply is no file.
bool SalvaRisposta(const QString& reply, const QString& file, QString& errorMsg) {
    // A reply that is not JSON yields its first 200 characters as the message; valid JSON without
    // a true SuccessStatus yields the server's ErrorMessage.
    TEasyJSON json(reply);
    if (json.InvalidJSON || !json.bCampo(QStringLiteral("SuccessStatus"))) {
        errorMsg = json.InvalidJSON ? reply.left(200) : json.sCampo(QStringLiteral("ErrorMessage"));
        return false;
    }
    // A "Text" key takes precedence over "Data": its content is stored as UTF-8, otherwise Data is
    // decoded from base64.
    const QByteArray bytes = json.KeyExists(QStringLiteral("Text"))
                                 ? json.sCampo(QStringLiteral("Text")).toUtf8()
                                 : QByteArray::fromBase64(json.sCampo(QStringLiteral("Data")).toLatin1());
    QString crc = json.sCampo(QStringLiteral("CRC"));
    // Without a CRC from the server, one is computed over the bytes received, so the next request
    // can still name this copy.
    if (crc.isEmpty()) crc = Crc32Testo(bytes);
    // The companion is written only after the content succeeds; either failure gives the "cannot
    // write" message, and the caller then sets the error code.
    if (!Scrivi(file, bytes) || !Scrivi(FileCrc(file), crc.toLatin1())) {
        errorMsg = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

// The reply of a sending request: the reply itself, or the error code given
// with the server's message when "SuccessStatus" is not true.
std::function<void(const QString&, QString&, QString&, QString&)> EsitoInvio(const QString& codice) {
    // Resp is the raw reply in both cases; on success errorCode stays empty, so the callback sees
    // Error false.
    return [codice](const QString& reply, QString& resp, QString& errorCode, QString& errorMsg) {
        resp = reply;
        TEasyJSON json(reply);
        if (json.bCampo(QStringLiteral("SuccessStatus"))) return;
        errorCode = codice;
        errorMsg = json.sCampo(QStringLiteral("ErrorMessage"));
    };
}

// A bare file or folder name: what a caller passes never leads outside the folder it names.
QString SoloNome(const QString& nome) { return QFileInfo(nome).fileName(); }

// Backslashes count as separators, and empty, "." and ".." parts are dropped: "..\a/./b//c" gives
// "a/b/c", and "../.." gives an empty path.
QString PercorsoPulito(const QString& percorso) {
    QStringList parti;
    for (const QString& p : QString(percorso).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts))
        if (p != QStringLiteral(".") && p != QStringLiteral("..")) parti << p;
    return parti.join(u'/');
}

}  // namespace

// Example: remotePath "shop/../p", imageFile "x/cat.png", size 64 gives
// "<home>Images/shop/p/cat_m64.png"; with size 0 the name stays "cat.png", and an empty cleaned
// path puts the file straight under Images.
QString TwsClient::FileImmagineCache(const QString& remotePath, const QString& imageFile, int miniatureSize) {
    const QFileInfo info(SoloNome(imageFile));
    QString nome = info.fileName();
    if (miniatureSize > 0)
        nome = info.completeBaseName() + QStringLiteral("_m") + QString::number(miniatureSize) + u'.' + info.suffix();
    QString cartella = Contesto().DirectoryHome + QStringLiteral("Images/");
    const QString sotto = PercorsoPulito(remotePath);
    if (!sotto.isEmpty()) cartella += sotto + u'/';
    return cartella + nome;
}

// Arguments are captured by value so they outlive this call; wsCall runs with no retry, an empty
// reply is reported as "timeout" without calling interpreta, otherwise interpreta fills Resp and
// the error fields, and Consegna delivers them with the request name as SubPath.
void TwsClient::Trasferimento(
    const TAsynCallEvent& callEvent, const QString& request, const QString& json, const QString& subCode, int timeOut,
    std::function<void(const QString& reply, QString& resp, QString& errorCode, QString& errorMsg)> interpreta) {
    InBackground([=](TwsClient& c) {
        QString reply, resp, errorCode, errorMsg;
        c.wsCall(request, json, reply, 0, timeOut);
        if (reply.isEmpty())
            errorCode = QStringLiteral("timeout");
        else
            interpreta(reply, resp, errorCode, errorMsg);
        c.Consegna(callEvent, request, resp, subCode, errorCode, errorMsg);
    });
}

void TwsClient::AsynGetFile(const TAsynCallEvent& callEvent, const QString& fileName, const QString& subPath,
                            const QString& localPath, const QString& subCode, int timeOut) {
    // Only the bare name is sent and used locally, so the file lands directly in localPath; the
    // held CRC goes with it so the server can answer NOTMODIFIED.
    const QString nome = SoloNome(fileName);
    const QString file = QDir(localPath).absoluteFilePath(nome);
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("FileName"), nome);
    richiesta.AddKey(QStringLiteral("SubPath"), subPath);
    richiesta.AddKey(QStringLiteral("CRC"), CrcLocale(file));
    if (isFileDiTesto(nome)) richiesta.AddKey(QStringLiteral("String"), QStringLiteral("UTF8"));
    // The reply is either a plain word or a JSON file: NOTMODIFIED keeps the held copy without
    // error, NOTFOUND is an error, and anything else is saved, with Resp then holding the local
    // path.
    Trasferimento(callEvent, QStringLiteral("GetFile"), richiesta.ToString(), subCode, timeOut,
                  [file, nome](const QString& reply, QString& resp, QString& errorCode, QString& errorMsg) {
                      const QString t = reply.trimmed();
                      if (t == QStringLiteral("NOTMODIFIED")) {
                          resp = kNonModificato;
                          Log(QStringLiteral("File non modificato: ") + nome);
                      } else if (t == QStringLiteral("NOTFOUND")) {
                          resp = kNonTrovato;
                          errorCode = QStringLiteral("getFile_error");
                          errorMsg = kNonTrovato;
                          Log(QStringLiteral("File non trovato: ") + nome);
                      } else if (SalvaRisposta(reply, file, errorMsg)) {
                          resp = file;
                          Log(QStringLiteral("File processato: ") + nome);
                      } else {
                          errorCode = QStringLiteral("getFile_error");
                      }
                  });
}

void TwsClient::AsynPutFile(const TAsynCallEvent& callEvent, const QString& localFile, const QString& subPath,
                            const QString& subCode, int timeOut) {
    // An unreadable file is still reported through the network pool, so the callback arrives the
    // same way as for a request that was sent.
    QFile in(localFile);
    if (!in.open(QIODevice::ReadOnly)) {
        InBackground([=](TwsClient& c) {
            c.Consegna(callEvent, QStringLiteral("PutFile"), {}, subCode, QStringLiteral("putFile_error"),
                       QStringLiteral("cannot read ") + localFile);
        });
        return;
    }
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("FileName"), SoloNome(localFile));
    richiesta.AddKey(QStringLiteral("SubPath"), subPath);
    // The whole file is read into memory and sent base64, text files included; only its bare name
    // goes as FileName.
    richiesta.AddKey(QStringLiteral("Data"), QString::fromLatin1(in.readAll().toBase64()));
    Trasferimento(callEvent, QStringLiteral("PutFile"), richiesta.ToString(), subCode, timeOut,
                  EsitoInvio(QStringLiteral("putFile_error")));
}

namespace {

// Shared by AsynGetImage and GetImage so both send the same fields; imageFile and remotePath go to
// the server as given, and only the local cache path is cleaned.
QString RichiestaImmagine(const QString& imageFile, const QString& remotePath, int miniatureSize, const QString& crc) {
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("ImageFile"), imageFile);
    richiesta.AddKey(QStringLiteral("RemotePath"), remotePath);
    richiesta.AddKey(QStringLiteral("MiniatureSize"), qint32(miniatureSize));
    richiesta.AddKey(QStringLiteral("CRC"), crc);
    return richiesta.ToString();
}

// The same outcomes as AsynGetFile's reply handling, with getimage_error and no log line.
void InterpretaImmagine(const QString& reply, const QString& file, QString& resp, QString& errorCode,
                        QString& errorMsg) {
    const QString t = reply.trimmed();
    if (t == QStringLiteral("NOTMODIFIED")) {
        resp = kNonModificato;
    } else if (t == QStringLiteral("NOTFOUND")) {
        resp = kNonTrovato;
        errorCode = QStringLiteral("getimage_error");
        errorMsg = kNonTrovato;
    } else if (SalvaRisposta(reply, file, errorMsg)) {
        resp = file;
    } else {
        errorCode = QStringLiteral("getimage_error");
    }
}

}  // namespace

void TwsClient::AsynGetImage(const TAsynCallEvent& callEvent, const QString& imageFile, const QString& remotePath,
                             int miniatureSize, const QString& subCode, int timeOut) {
    const QString file = FileImmagineCache(remotePath, imageFile, miniatureSize);
    Trasferimento(callEvent, QStringLiteral("GetImage"),
                  RichiestaImmagine(imageFile, remotePath, miniatureSize, CrcLocale(file)), subCode, timeOut,
                  [file](const QString& reply, QString& resp, QString& errorCode, QString& errorMsg) {
                      InterpretaImmagine(reply, file, resp, errorCode, errorMsg);
                  });
}

// Blocks the calling thread; errors only reach wsLog, and an empty reply logs nothing. The result
// depends only on the disk, so a failed exchange still returns a copy cached earlier, and
// NOTMODIFIED returns the existing file.
QString TwsClient::GetImage(const QString& imageFile, const QString& remotePath, int miniatureSize, int timeOut) {
    const QString file = FileImmagineCache(remotePath, imageFile, miniatureSize);
    QString reply, resp, errorCode, errorMsg;
    wsCall(QStringLiteral("GetImage"), RichiestaImmagine(imageFile, remotePath, miniatureSize, CrcLocale(file)), reply,
           0, timeOut);
    if (!reply.isEmpty()) InterpretaImmagine(reply, file, resp, errorCode, errorMsg);
    if (!errorCode.isEmpty()) wsLog(QStringLiteral("GetImage ") + imageFile + QStringLiteral(": ") + errorMsg);
    return QFileInfo::exists(file) ? file : QString();
}

void TwsClient::AsynPutImage(const TAsynCallEvent& callEvent, const QString& localFile, const QString& fileName,
                             const QString& subCode, int timeOut) {
    // The picture is decoded and re-encoded in memory as JPEG at quality 90, whatever its format;
    // a file that does not decode, or a failed encoding, is reported as putimage_error through the
    // pool.
    QImage immagine(localFile);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (immagine.isNull() || !buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "JPG", 90)) {
        InBackground([=](TwsClient& c) {
            c.Consegna(callEvent, QStringLiteral("PutImage"), {}, subCode, QStringLiteral("putimage_error"),
                       QStringLiteral("not a picture: ") + localFile);
        });
        return;
    }
    // A product picture's name keeps its "PRODUCT|code|" head.
    QString nome = fileName.isEmpty() ? SoloNome(localFile) : fileName;
    // The extension is cut only when the last dot follows the last bar: "PRODUCT|A1|shot.png"
    // becomes "PRODUCT|A1|shot.jpg", "PRODUCT|A.1|shot" keeps its dot and becomes
    // "PRODUCT|A.1|shot.jpg", and a name with no dot (-1 is not above -1) just gains ".jpg".
    const qsizetype punto = nome.lastIndexOf(u'.');
    if (punto > nome.lastIndexOf(u'|')) nome.truncate(punto);
    nome += QStringLiteral(".jpg");
    TEasyJSON richiesta;
    richiesta.AddKey(QStringLiteral("FileName"), nome);
    richiesta.AddKey(QStringLiteral("ContentType"), QStringLiteral("image/jpeg"));
    richiesta.AddKey(QStringLiteral("Data"), QString::fromLatin1(jpeg.toBase64()));
    Trasferimento(callEvent, QStringLiteral("PutImage"), richiesta.ToString(), subCode, timeOut,
                  EsitoInvio(QStringLiteral("putimage_error")));
}

void TwsClient::AsynDeleteImage(const TAsynCallEvent& callEvent, const QString& fileName, const QString& subCode,
                                int timeOut) {
    TEasyJSON richiesta;
    // The name is sent unchanged, so it can carry the "PRODUCT|code|" head that DeleteProductImage
    // builds.
    richiesta.AddKey(QStringLiteral("FileName"), fileName);
    Trasferimento(callEvent, QStringLiteral("DeleteImage"), richiesta.ToString(), subCode, timeOut,
                  EsitoInvio(QStringLiteral("deleteimage_error")));
}

void TwsClient::PutProductImage(const TAsynCallEvent& callEvent, const QString& localFile, const QString& productCode,
                                const QString& fileName, const QString& subCode, int timeOut) {
    // Product "A1" with "front.png" is sent as "PRODUCT|A1|front.jpg" once AsynPutImage swaps the
    // extension.
    AsynPutImage(callEvent, localFile, QStringLiteral("PRODUCT|") + productCode + u'|' + fileName, subCode, timeOut);
}

void TwsClient::DeleteProductImage(const TAsynCallEvent& callEvent, const QString& productCode,
                                   const QString& fileName, const QString& subCode, int timeOut) {
    // Unlike PutProductImage, no extension is changed here: "front.png" is sent as
    // "PRODUCT|A1|front.png".
    AsynDeleteImage(callEvent, QStringLiteral("PRODUCT|") + productCode + u'|' + fileName, subCode, timeOut);
}
