/*
 * Parses the serve command, sets up an HTTP or HTTPS server and runs it. Redirect pairs are taken
 * from the arguments before QCommandLineParser sees them. Then the root, the test faults and the
 * TLS pair are checked, the record store and the optional web service are opened, and their data
 * folders are required to lie outside root. Handlers are registered and body limits installed,
 * then the port is bound, the backlog raised and the port file written before listen_after_bind
 * blocks.
 */
#include "Servi.h"

#include "CreaServer.h"
#include "Guasti.h"
#include "ArchivioDati.h"
#include "LimitiCorpo.h"
#include "PercorsoSicuro.h"
#include "ServizioDati.h"
#include "ServizioEco.h"
#include "ServizioFile.h"
#include "ServizioRedirect.h"
#include "ServizioWs.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <sys/socket.h>
#include <httplib.h>

namespace {

// Writes the port so that a reader never sees a half-written file.
bool ScriviPorta(const QString& fileName, int port) {
    // QSaveFile writes to a temporary file and commit() moves it into place, so a test polling the
    // port file reads either nothing or the whole number with its newline.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::number(port) + '\n');
    return file.commit();
}

// A handler's exception: its text goes to the log, the client gets a plain error.
void RispondiEccezione(const httplib::Request& req, httplib::Response& res, std::exception_ptr eccezione) {
    std::string testo = "unknown exception";
    try {
        // A null pointer skips the rethrow and keeps "unknown exception"; an exception not derived
        // from std::exception also leaves that text.
        if (eccezione) std::rethrow_exception(eccezione);
    } catch (const std::exception& e) {
        testo = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "quorvane-server: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(), testo.c_str());
    res.status = 500;
    // The exception text goes only to stderr and never into the reply body.
    res.set_content("500 Internal Server Error\n", "text/plain; charset=utf-8");
}

}  // namespace

int Servi(const QStringList& arguments) {
    QStringList args = arguments;
    QList<TRedirect> redirect;
    // Runs on a copy of the arguments before p.process. A FROM without a TO ends with exit code 2,
    // the code used here for every usage error.
    if (!EstraiRedirect(args, redirect)) {
        std::fprintf(stderr, "quorvane-server: --redirect needs FROM and TO\n");
        return 2;
    }
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Serves a publishing folder over HTTP."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("root"), QStringLiteral("Publishing folder."), QStringLiteral("dir")},
        {QStringLiteral("host"), QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("host"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one (default 8080)."), QStringLiteral("n"), QStringLiteral("8080")},
        {QStringLiteral("port-file"), QStringLiteral("Write the port in use to this file."), QStringLiteral("file")},
        {QStringLiteral("throttle"), QStringLiteral("Test fault: send bodies at this many bytes a second."), QStringLiteral("bytes")},
        {QStringLiteral("cut-after"), QStringLiteral("Test fault: close the connection after this many body bytes."), QStringLiteral("bytes")},
        {QStringLiteral("cut-whole-only"), QStringLiteral("Test fault: --cut-after spares range requests (a resume completes).")},
        {QStringLiteral("delay"), QStringLiteral("Test fault: wait this long before each answer."), QStringLiteral("ms")},
        {QStringLiteral("status"), QStringLiteral("Test fault: answer every request with this status."), QStringLiteral("code")},
        {QStringLiteral("echo"), QStringLiteral("Test aid: answer every POST with its Content-Type and body.")},
        {QStringLiteral("fault-only"), QStringLiteral("Apply the faults only to paths ending so (e.g. .zip)."), QStringLiteral("suffix")},
        {QStringLiteral("chunked"), QStringLiteral("Test aid: send files chunked, without Content-Length.")},
        {QStringLiteral("tls-cert"), QStringLiteral("Serve HTTPS with this PEM certificate (needs --tls-key)."), QStringLiteral("file")},
        {QStringLiteral("tls-key"), QStringLiteral("PEM private key of --tls-cert."), QStringLiteral("file")},
    });
    p.addOptions(OpzioniServizioDati());
    p.addOptions(OpzioniServizioWs());
    p.addPositionalArgument(QStringLiteral("--redirect FROM TO"), QStringLiteral("Answer GET FROM with a 302 to TO (repeatable)."));
    // process() prints the help or the error and exits the program itself on --help or an unknown
    // option.
    p.process(args);

    const QString root = p.value(QStringLiteral("root"));
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        std::fprintf(stderr, "quorvane-server: --root must name a folder\n");
        return 2;
    }
    TGuasti guasti;
    // A missing or non-numeric value converts to 0, which leaves that fault off; the same holds
    // for delay and status below.
    guasti.ByteAlSecondo = p.value(QStringLiteral("throttle")).toULongLong();
    // Set only when given, because 0 is a real cut that sends no body bytes at all.
    if (p.isSet(QStringLiteral("cut-after"))) guasti.TagliaDopo = p.value(QStringLiteral("cut-after")).toLongLong();
    guasti.TagliaSoloIntero = p.isSet(QStringLiteral("cut-whole-only"));
    guasti.RitardoMs = p.value(QStringLiteral("delay")).toInt();
    guasti.StatusForzato = p.value(QStringLiteral("status")).toInt();
    guasti.SoloSuffisso = p.value(QStringLiteral("fault-only"));
    guasti.Chunked = p.isSet(QStringLiteral("chunked"));

    const QString cert = p.value(QStringLiteral("tls-cert"));
    const QString key = p.value(QStringLiteral("tls-key"));
    // Giving only one of the two is an error; leaving both empty means plain HTTP.
    if (cert.isEmpty() != key.isEmpty()) {
        std::fprintf(stderr, "quorvane-server: --tls-cert and --tls-key go together\n");
        return 2;
    }
    const std::unique_ptr<httplib::Server> owner = CreaServer(cert, key);
    if (!owner) {
        std::fprintf(stderr, "quorvane-server: cannot load the TLS certificate or key\n");
        return 1;
    }
    httplib::Server& server = *owner;
    // Many clients wait on slow answers at once (the tests delay and throttle them).
    server.new_task_queue = [] { return new httplib::ThreadPool(128); };
    // A reply goes out as headers then body: on a kept-alive connection the
    // body would otherwise wait for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // The library listens with a backlog of 5: a burst of connections (one
    // lookup per application) would wait for SYN retries. Listening again on
    // the bound socket raises the backlog.
    int listening = -1;
    // SO_REUSEADDR lets a restarted server bind a port still in TIME_WAIT. The first socket passed
    // in is recorded so that listen can be called on it again after binding.
    server.set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        if (listening < 0) listening = sock;
    });
    QString errore;
    const auto archivio = PreparaServizioDati(p, &errore);
    if (!archivio) {
        std::fprintf(stderr, "quorvane-server: cannot use the record store: %s\n", qPrintable(errore));
        return 1;
    }
    const QString archivioWs = QDir(CartellaDati(p)).absoluteFilePath(QStringLiteral("ws"));
    const auto ws = PreparaServizioWs(p, archivioWs, &errore);
    // A null ws with an empty errore means the web service is not configured, and the server runs
    // without it.
    if (!ws && !errore.isEmpty()) {
        std::fprintf(stderr, "quorvane-server: cannot serve the web service: %s\n", qPrintable(errore));
        return 1;
    }
    // What clients send is kept for the maker, never handed out with the published files.
    if ((!archivio->isPostgres() && isDentroCartella(root, archivio->Database())) ||
        (ws && isDentroCartella(root, archivioWs))) {
        std::fprintf(stderr, "quorvane-server: the data folder (--data, --database) must lie outside --root\n");
        return 2;
    }
    // Every Consenti allowance below is recorded before Installa receives the shared limits.
    const auto limiti = std::make_shared<TLimitiCorpo>();
    RegistraServizioDati(server, *limiti, *archivio);
    if (ws) RegistraServizioWs(server, *limiti, ws);
    // The file handler matches every GET path (".*"), and httplib tries handlers in registration
    // order, so the routes registered before it keep their own paths. The echo POST ".*" likewise
    // comes after the data routes.
    RegistraServizioFile(server, QDir(root).absolutePath(), guasti);
    if (p.isSet(QStringLiteral("echo"))) RegistraServizioEco(server, *limiti);
    TLimitiCorpo::Installa(server, limiti, GestoreRedirect(redirect));
    server.set_exception_handler(RispondiEccezione);

    const std::string host = p.value(QStringLiteral("host")).toStdString();
    const int wanted = p.value(QStringLiteral("port")).toInt();
    // Port 0 asks the system for a free port and returns it. Otherwise the requested port is
    // returned on success and -1 on failure; both cases are caught below.
    const int port = wanted == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, wanted) ? wanted : -1);
    if (port <= 0) {
        std::fprintf(stderr, "quorvane-server: cannot listen on %s:%d\n", host.c_str(), wanted);
        return 1;
    }
    // The socket listens only after bind. Calling listen again with SOMAXCONN replaces the
    // library's small backlog.
    if (listening >= 0) ::listen(listening, SOMAXCONN);
    if (p.isSet(QStringLiteral("port-file")) && !ScriviPorta(p.value(QStringLiteral("port-file")), port)) {
        std::fprintf(stderr, "quorvane-server: cannot write the port file\n");
        return 1;
    }
    std::printf("quorvane-server: serving %s on %s://%s:%d\n", qPrintable(root), cert.isEmpty() ? "http" : "https",
                host.c_str(), port);
    // stdout to a pipe is fully buffered, so without the flush a test waiting for this line would
    // not see it.
    std::fflush(stdout);
    // Blocks while serving requests; a failing listen loop gives exit code 1.
    return server.listen_after_bind() ? 0 : 1;
}
