/*
 * Serves the file and picture requests of a web-service session, keeping them under
 * <archivio>/<app>/files and <archivio>/<app>/images. The dispatcher tries RispondiFileWs for
 * every request name, and it answers and returns true only for GetFile, PutFile, GetImage,
 * PutImage and DeleteImage. Client-given names first pass through Percorso, which refuses empty,
 * dot and separator-bearing parts. Reads are then checked with isDentro, and writes go through
 * ScriviDentro, both comparing canonical paths with the folder root. Downloads carry a CRC, so an
 * unchanged file is answered with "NOTMODIFIED" instead of its content.
 */
#include "ServizioWsFile.h"

#include "RispostaWs.h"
#include "ServizioWsStato.h"
#include "common/Crc32.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSaveFile>
#include <httplib.h>

namespace {

// Error codes beyond the service's own: 6 for a failed file operation, and 7 for a write from a
// session that is not allowed to write.
constexpr int kErroreFile = 6;
constexpr int kErrorePermesso = 7;

void Testo(httplib::Response& res, const char* testo) { res.set_content(testo, "text/plain; charset=utf-8"); }

void RispondiErroreFile(httplib::Response& res, const QString& messaggio, int codice = kErroreFile) {
    Rispondi(res, {{QStringLiteral("SuccessStatus"), false}, {QStringLiteral("CodeError"), codice},
                   {QStringLiteral("ErrorMessage"), messaggio}});
}

// Folder parts and a file name as given by a client: none may be empty, ".",
// "..", or carry a separator or a NUL.
bool isParteSicura(const QString& parte) {
    // Each part is also limited to 255 characters.
    return !parte.isEmpty() && parte != QStringLiteral(".") && parte != QStringLiteral("..") &&
           !parte.contains(u'/') && !parte.contains(u'\\') && !parte.contains(QChar(0)) && parte.size() <= 255;
}

// Base + sub-folders + name, or empty when any part is unsafe.
QString Percorso(const QString& base, const QString& sottoCartella, const QString& nome) {
    // Worked example: SubPath "a\\b//c" splits into a, b and c, giving base/a/b/c/name. "a/../b"
    // is refused because of its ".." part. An empty SubPath gives base/name.
    const QStringList parti = QString(sottoCartella).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : parti)
        if (!isParteSicura(p)) return {};
    if (!isParteSicura(nome)) return {};
    QString percorso = base;
    for (const QString& p : parti) percorso += u'/' + p;
    return percorso + u'/' + nome;
}

// A file under Base that exists and is no link out of it.
bool isDentro(const QString& base, const QString& file) {
    // canonicalFilePath is empty for a path that does not exist, so missing files fail here. Links
    // are resolved before the comparison. The '/' after the root keeps a sibling such as "files2"
    // from counting as inside "files".
    const QString radice = QFileInfo(base).canonicalFilePath();
    const QString reale = QFileInfo(file).canonicalFilePath();
    return !radice.isEmpty() && reale.startsWith(radice + u'/') && QFileInfo(reale).isFile();
}

bool ScriviDentro(const QString& base, const QString& file, const QByteArray& bytes) {
    // The folder is created first, because canonicalFilePath needs an existing path.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    const QString radice = QFileInfo(base).canonicalFilePath();
    if (radice.isEmpty() || !QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath().startsWith(radice))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any old file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(bytes);
    return out.commit();
}

// "PRODUCT|code|name" pictures live in PRODUCT/<code>/.
void NomeImmagine(const QString& fileName, QString& cartella, QString& nome) {
    // Worked example: "PRODUCT|42|front.jpg" gives cartella "PRODUCT/42" and nome "front.jpg". Any
    // other shape, such as two or four parts, becomes a plain name in the images root, which
    // Percorso then checks.
    const QStringList parti = fileName.split(u'|');
    if (parti.size() == 3 && parti.at(0) == QStringLiteral("PRODUCT")) {
        cartella = QStringLiteral("PRODUCT/") + parti.at(1);
        nome = parti.at(2);
    } else {
        cartella.clear();
        nome = fileName;
    }
}

QByteArray Miniatura(const QByteArray& bytes, int lato, const QString& nome) {
    QImage immagine = QImage::fromData(bytes);
    // The original bytes are returned when they cannot be decoded, when lato is zero or negative,
    // or when the picture already fits.
    if (immagine.isNull() || lato <= 0 || (immagine.width() <= lato && immagine.height() <= lato)) return bytes;
    // Example: 800×600 with MiniatureSize 200 becomes 200×150.
    immagine = immagine.scaled(lato, lato, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // The picture is re-encoded as PNG for ".png" names and as JPG for anything else, whatever its
    // source format was.
    const QString formato = QFileInfo(nome).suffix().toLower() == QStringLiteral("png") ? QStringLiteral("PNG")
                                                                                          : QStringLiteral("JPG");
    immagine.save(&buffer, formato.toLatin1().constData());
    return out;
}

void InviaContenuto(httplib::Response& res, const QString& nome, const QByteArray& bytes, const QString& crcCliente,
                    bool comeTesto) {
    // The CRC is taken over the bytes about to be sent, which for pictures is the thumbnail. A
    // client CRC therefore matches only a copy of the same size.
    const QString crc = Crc32Testo(bytes);
    if (crc == crcCliente) return Testo(res, "NOTMODIFIED");
    QJsonObject r{{QStringLiteral("SuccessStatus"), true}, {QStringLiteral("FileName"), nome},
                  {QStringLiteral("CRC"), crc}};
    // "String": "UTF8" asks for the content as text in "Text". Otherwise it goes out as base64 in
    // "Data".
    if (comeTesto)
        r.insert(QStringLiteral("Text"), QString::fromUtf8(bytes));
    else
        r.insert(QStringLiteral("Data"), QString::fromLatin1(bytes.toBase64()));
    Rispondi(res, r);
}

QByteArray LeggiDati(const QJsonObject& json, bool& ok) {
    const QJsonValue v = json.value(QStringLiteral("Data"));
    ok = v.isString();
    // ok holds only when "Data" is a JSON string and strict base64 decoding succeeds. The decoding
    // result converts to bool as its success flag.
    auto decodifica = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    ok = ok && decodifica;
    return decodifica.decoded;
}

}  // namespace

bool RispondiFileWs(TStatoWs& stato, const QString& app, const QString& request, const QJsonObject& json,
                    bool puoScrivere, httplib::Response& res) {
    // Write requests are refused before any path work. puoScrivere is whatever the caller passes
    // for the session.
    const bool scrive = request == QStringLiteral("PutFile") || request == QStringLiteral("PutImage") ||
                        request == QStringLiteral("DeleteImage");
    if (scrive && !puoScrivere)
        return RispondiErroreFile(res, QStringLiteral("Operazione riservata agli utenti con nome e password"), kErrorePermesso), true;
    const QString base = stato.Archivio + u'/' + app.toLower();
    const QString file = base + QStringLiteral("/files");
    const QString immagini = base + QStringLiteral("/images");
    // Both roots are made on every call, so their canonical paths exist for isDentro and
    // ScriviDentro.
    QDir().mkpath(file);
    QDir().mkpath(immagini);
    if (request == QStringLiteral("GetFile")) {
        const QString nome = json.value(QStringLiteral("FileName")).toString();
        const QString percorso = Percorso(file, json.value(QStringLiteral("SubPath")).toString(), nome);
        if (percorso.isEmpty()) return RispondiErroreFile(res, QStringLiteral("Nome di file non valido")), true;
        QFile in(percorso);
        // A file that is missing, outside the folder or unreadable is answered with plain
        // "NOTFOUND", not with a JSON error.
        if (!isDentro(file, percorso) || !in.open(QIODevice::ReadOnly)) return Testo(res, "NOTFOUND"), true;
        InviaContenuto(res, nome, in.readAll(), json.value(QStringLiteral("CRC")).toString(),
                       json.value(QStringLiteral("String")).toString() == QStringLiteral("UTF8"));
        return true;
    }
    if (request == QStringLiteral("PutFile")) {
        const QString percorso = Percorso(file, json.value(QStringLiteral("SubPath")).toString(),
                                          json.value(QStringLiteral("FileName")).toString());
        bool ok = false;
        const QByteArray dati = LeggiDati(json, ok);
        if (percorso.isEmpty() || !ok) return RispondiErroreFile(res, QStringLiteral("Nome o contenuto del file non valido")), true;
        if (!ScriviDentro(file, percorso, dati)) return RispondiErroreFile(res, QStringLiteral("File non salvato")), true;
        // The CRC of the stored bytes is returned, which the client can send with a later GetFile.
        Rispondi(res, {{QStringLiteral("SuccessStatus"), true}, {QStringLiteral("CRC"), Crc32Testo(dati)}});
        return true;
    }
    if (request == QStringLiteral("GetImage")) {
        const QString nome = json.value(QStringLiteral("ImageFile")).toString();
        // GetImage names a picture by RemotePath and ImageFile. PutImage and DeleteImage use the
        // "PRODUCT|code|name" form of FileName instead.
        const QString percorso = Percorso(immagini, json.value(QStringLiteral("RemotePath")).toString(), nome);
        if (percorso.isEmpty()) return RispondiErroreFile(res, QStringLiteral("Nome di immagine non valido")), true;
        QFile in(percorso);
        if (!isDentro(immagini, percorso) || !in.open(QIODevice::ReadOnly)) return Testo(res, "NOTFOUND"), true;
        const QByteArray bytes = Miniatura(in.readAll(), json.value(QStringLiteral("MiniatureSize")).toInt(), nome);
        InviaContenuto(res, nome, bytes, json.value(QStringLiteral("CRC")).toString(), false);
        return true;
    }
    if (request == QStringLiteral("PutImage") || request == QStringLiteral("DeleteImage")) {
        QString cartella, nome;
        NomeImmagine(json.value(QStringLiteral("FileName")).toString(), cartella, nome);
        const QString percorso = Percorso(immagini, cartella, nome);
        if (percorso.isEmpty()) return RispondiErroreFile(res, QStringLiteral("Nome di immagine non valido")), true;
        if (request == QStringLiteral("DeleteImage")) {
            if (!isDentro(immagini, percorso)) return Testo(res, "NOTFOUND"), true;
            if (!QFile::remove(percorso)) return RispondiErroreFile(res, QStringLiteral("Immagine non eliminata")), true;
            Rispondi(res, {{QStringLiteral("SuccessStatus"), true}});
            return true;
        }
        bool ok = false;
        const QByteArray dati = LeggiDati(json, ok);
        // Only data that Qt can decode as a picture is accepted, and it is stored as sent, without
        // re-encoding.
        if (!ok || QImage::fromData(dati).isNull()) return RispondiErroreFile(res, QStringLiteral("Immagine non valida")), true;
        if (!ScriviDentro(immagini, percorso, dati)) return RispondiErroreFile(res, QStringLiteral("Immagine non salvata")), true;
        Rispondi(res, {{QStringLiteral("SuccessStatus"), true}, {QStringLiteral("CRC"), Crc32Testo(dati)}});
        return true;
    }
    // The name is not a file request, so the dispatcher carries on.
    return false;
}
