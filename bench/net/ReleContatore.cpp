/*
 * Listens on a free loopback port and, for each client it accepts, opens a connection to the
 * server's loopback port. Two pump threads copy the two directions, and only server-to-client
 * bytes go into the atomic counter. The destructor stops accepting first, then shuts every relayed
 * socket down so the pumps end, and closes descriptors only after joining them.
 */
#include "ReleContatore.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Port 0 lets the kernel choose a free port, which the constructor reads back with getsockname.
sockaddr_in Loopback(int porta) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

}  // namespace

TReleContatore::TReleContatore(int portaServer) : FPortaServer(portaServer) {
    FAscolto = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(0);
    socklen_t n = sizeof a;
    if (FAscolto < 0 || bind(FAscolto, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(FAscolto, 16) != 0 ||
        getsockname(FAscolto, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return;
    FPorta = ntohs(a.sin_port);
    FAccetta = std::thread([this] { Accetta(); });
}

TReleContatore::~TReleContatore() {
    // Shutting the listening socket down makes the blocked accept fail, so Accetta returns and can
    // be joined.
    if (FAscolto >= 0) shutdown(FAscolto, SHUT_RDWR);
    if (FAccetta.joinable()) FAccetta.join();
    {
        std::lock_guard<std::mutex> lock(FMutex);
        for (int s : FSocket) shutdown(s, SHUT_RDWR);
    }
    // Pumps are joined before any descriptor is closed, so none reads or writes a closed or reused
    // number.
    for (std::thread& t : FPompe) t.join();
    for (int s : FSocket) close(s);
    if (FAscolto >= 0) close(FAscolto);
}

void TReleContatore::Accetta() {
    for (;;) {
        const int client = accept(FAscolto, nullptr, nullptr);
        if (client < 0) return;
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in a = Loopback(FPortaServer);
        if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            close(client);
            if (server >= 0) close(server);
            continue;
        }
        std::lock_guard<std::mutex> lock(FMutex);
        FSocket.push_back(client);
        FSocket.push_back(server);
        FPompe.emplace_back([this, client, server] { Pompa(client, server, false); });
        FPompe.emplace_back([this, client, server] { Pompa(server, client, true); });
    }
}

void TReleContatore::Pompa(int da, int a, bool dalServer) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t letti = read(da, buffer, sizeof buffer);
        if (letti <= 0) break;
        // Loops over partial sends. MSG_NOSIGNAL turns a closed peer into an error instead of
        // SIGPIPE, and a buffer is counted only once it has been fully sent.
        for (ssize_t scritti = 0; scritti < letti;) {
            const ssize_t n = send(a, buffer + scritti, size_t(letti - scritti), MSG_NOSIGNAL);
            if (n <= 0) return;
            scritti += n;
        }
        if (dalServer) FByte += letti;
    }
    // Half-closes the other side to pass the end of data on, while the reverse pump keeps running.
    shutdown(a, SHUT_WR);
}
