#pragma once
// A loopback relay in front of a server that counts the bytes the server
// sends (bodies and headers alike): what a client really downloaded.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class TReleContatore {
public:
    explicit TReleContatore(int portaServer);
    ~TReleContatore();

    int Porta() const { return FPorta; }  // 0 when it could not listen
    long long ByteDalServer() const { return FByte; }

private:
    void Accetta();
    void Pompa(int da, int a, bool dalServer);

    int FPortaServer;
    int FAscolto = -1;
    int FPorta = 0;
    std::atomic<long long> FByte{0};
    std::mutex FMutex;
    std::vector<int> FSocket;
    std::vector<std::thread> FPompe;
    std::thread FAccetta;
};
