#include "ChiudiConnessione.h"

#include <filesystem>
#include <httplib.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The numeric address of a socket's end, as the library writes it in the request.
bool isIndirizzo(const sockaddr_storage& indirizzo, socklen_t lunghezza, const std::string& host, int porta) {
    char h[NI_MAXHOST];
    char p[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&indirizzo), lunghezza, h, sizeof h, p, sizeof p,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return false;
    return host == h && std::to_string(porta) == p;
}

// The library does not hand its socket to the handlers: it is the one of this
// process whose two ends are the request's.
int SocketDi(const httplib::Request& req) {
    std::error_code errore;
    for (const auto& voce : std::filesystem::directory_iterator("/proc/self/fd", errore)) {
        const std::string nome = voce.path().filename().string();
        if (nome.empty() || nome.find_first_not_of("0123456789") != std::string::npos) continue;
        const int fd = std::stoi(nome);
        sockaddr_storage locale{}, remoto{};
        socklen_t lLocale = sizeof locale, lRemoto = sizeof remoto;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&locale), &lLocale) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&remoto), &lRemoto) != 0)
            continue;
        if (isIndirizzo(locale, lLocale, req.local_addr, req.local_port) &&
            isIndirizzo(remoto, lRemoto, req.remote_addr, req.remote_port))
            return fd;
    }
    return -1;
}

// The answer is out: the end of it goes to the client, and the socket is
// swapped for /dev/null in one step, so that the library's next read ends
// the connection and its own close frees the number (nobody else can get it
// meanwhile).
void Chiudi(int fd) {
    if (fd < 0) return;
    ::shutdown(fd, SHUT_WR);
    const int nulla = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nulla < 0) return;
    ::dup2(nulla, fd);
    ::close(nulla);
}

}  // namespace

void RispondiEChiudi(const httplib::Request& req, httplib::Response& res, const std::string& testo) {
    res.set_header("Connection", "close");
    const int fd = SocketDi(req);
    // A provider's releaser runs once the answer has been written.
    res.set_content_provider(
        testo.size(), "text/plain; charset=utf-8",
        [testo](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(testo.data() + offset, length);
        },
        [fd](bool) { Chiudi(fd); });
}
