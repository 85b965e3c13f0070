/*
 * Serves the files under root for every GET, with optional injected faults. The handler chooses
 * faults only for matching paths, applies the delay and any forced status, and resolves the path
 * with FileRichiesto. InviaFile then sets the validators and a provider that reads the file block
 * by block, either with a known length or chunked. The QFile is shared with the provider, so it
 * stays open for as long as the provider exists.
 */
#include "ServizioFile.h"

#include "PercorsoSicuro.h"
#include "TipoContenuto.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <httplib.h>
#include <memory>

namespace {

constexpr size_t kBlocco = 64 * 1024;

std::string TestoStatus(int status) {
    switch (status) {
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

void PaginaErrore(httplib::Response& res, int status) {
    res.status = status;
    const std::string text = std::to_string(status) + " " + TestoStatus(status);
    res.set_content("<html><head><title>" + text + "</title></head><body><h1>" + text + "</h1></body></html>",
                    "text/html");
}

// What a client resuming a download compares to know that the file did not
// change meanwhile: a strong ETag of size and modification time, and the time itself.
void Validatori(httplib::Response& res, const QFile& file) {
    const QDateTime modifica = QFileInfo(file).lastModified().toUTC();
    // Size and milliseconds are written in hex: a 4096-byte file gives "1000-" followed by the
    // time, so a change to either gives a new ETag.
    res.set_header("ETag", QStringLiteral("\"%1-%2\"").arg(file.size(), 0, 16).arg(modifica.toMSecsSinceEpoch(), 0, 16).toStdString());
    res.set_header("Last-Modified",
                   QLocale::c().toString(modifica, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toStdString());
}

// Sends the file in blocks; a throttle sleeps between them, a cut stops short.
void InviaFile(const httplib::Request& req, httplib::Response& res, const QString& fileName, TGuasti guasti) {
    auto file = std::make_shared<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) return PaginaErrore(res, 403);
    const size_t size = static_cast<size_t>(file->size());
    // A throttled block is a twentieth of the rate, about twenty writes a second: at 100000 bytes
    // a second, blocks are 5000 bytes. The size is clamped between 1 and 64 KiB.
    const size_t blocco = guasti.ByteAlSecondo > 0 ? std::clamp<size_t>(guasti.ByteAlSecondo / 20, 1, kBlocco) : kBlocco;
    // With --cut-whole-only a range request is not cut, so a resume can complete. guasti is a
    // per-call copy, so this does not change the registered setting.
    if (guasti.TagliaSoloIntero && req.has_header("Range")) guasti.TagliaDopo = -1;
    // The type is decided here; a client must not guess another one from the bytes.
    res.set_header("X-Content-Type-Options", "nosniff");
    Validatori(res, *file);
    // One block from offset on; false ends the body (end of file, cut or error).
    auto invia = [file, guasti, blocco, size](size_t offset, httplib::DataSink& sink) {
        // The length provider calls with offsets below the size, and the chunked path returns
        // before this point when offset reaches size, so size - offset does not underflow.
        size_t n = std::min(size - offset, blocco);
        if (guasti.TagliaDopo >= 0) {
            const size_t limite = static_cast<size_t>(guasti.TagliaDopo);
            // Past the cut, false ends the body short of the announced length.
            if (offset >= limite) return false;
            n = std::min(n, limite - offset);
        }
        std::string buffer(n, '\0');
        if (!file->seek(static_cast<qint64>(offset))) return false;
        const qint64 read = file->read(buffer.data(), static_cast<qint64>(n));
        if (read <= 0) return false;
        if (guasti.ByteAlSecondo > 0)
            QThread::usleep(static_cast<unsigned long>(read * 1000000 / static_cast<qint64>(guasti.ByteAlSecondo)));
        return sink.write(buffer.data(), static_cast<size_t>(read));
    };
    if (!guasti.Chunked)
        return res.set_content_provider(size, TipoContenuto(fileName),
            [invia](size_t offset, size_t, httplib::DataSink& sink) { return invia(offset, sink); });
    // A chunked body has no length, so its end is signalled with done() once offset reaches the
    // size.
    res.set_chunked_content_provider(TipoContenuto(fileName), [invia, size](size_t offset, httplib::DataSink& sink) {
        if (offset >= size) {
            sink.done();
            return true;
        }
        return invia(offset, sink);
    });
}

}  // namespace

void RegistraServizioFile(httplib::Server& server, const QString& root, const TGuasti& guasti) {
    server.Get(".*", [root, guasti](const httplib::Request& req, httplib::Response& res) {
        const QString path = QString::fromStdString(req.path);
        const TGuasti nessuno;
        // Faults apply only when Applica accepts the path; otherwise a default TGuasti, named
        // nessuno, is used.
        const TGuasti& g = guasti.Applica(path) ? guasti : nessuno;
        if (g.RitardoMs > 0) QThread::msleep(static_cast<unsigned long>(g.RitardoMs));
        // A forced status is answered before the file is even looked up.
        if (g.StatusForzato > 0) return PaginaErrore(res, g.StatusForzato);
        const QString file = FileRichiesto(root, path);
        // An empty result from FileRichiesto gives 404.
        if (file.isEmpty()) return PaginaErrore(res, 404);
        InviaFile(req, res, file, g);
    });
}
