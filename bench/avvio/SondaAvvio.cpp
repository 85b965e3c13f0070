// Starts a GUI program on the X display and measures its start:
//   start_s  from the start until its first top-level window is mapped;
//   peak_kib its peak resident memory (VmHWM, this process alone) from the
//            start until it has used no processor time for IDLE seconds.
// Then it ends the program. Usage: sonda_avvio IDLE_S PROGRAM [ARG ...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Orologio = std::chrono::steady_clock;

// utime + stime in clock ticks; -1 once the process is gone.
long TempoCpu(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string riga;
    if (!std::getline(f, riga)) return -1;
    std::istringstream campi(riga.substr(riga.rfind(')') + 2));
    std::string campo;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && campi >> campo; ++i) {
        if (i == 14) utime = std::stol(campo);
        if (i == 15) stime = std::stol(campo);
    }
    return utime + stime;
}

long PiccoKiB(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::stol(riga.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sonda_avvio IDLE_S PROGRAM [ARG ...]\n");
        return 2;
    }
    const double riposo = std::atof(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &eventi);
    xcb_flush(x);

    const auto inizio = Orologio::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }
    double avvio = -1;
    while (avvio < 0) {
        xcb_generic_event_t* e = xcb_wait_for_event(x);
        if (!e) break;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
            !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect)
            avvio = std::chrono::duration<double>(Orologio::now() - inizio).count();
        std::free(e);
    }
    // Idle: no processor time used over the whole interval.
    long ultimo = TempoCpu(pid);
    auto fermo = Orologio::now();
    while (ultimo >= 0 && std::chrono::duration<double>(Orologio::now() - fermo).count() < riposo) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long ora = TempoCpu(pid);
        if (ora != ultimo) fermo = Orologio::now();
        ultimo = ora;
    }
    const long picco = PiccoKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("start_s %.3f\npeak_kib %ld\n", avvio, picco);
    return avvio < 0 || picco < 0 ? 1 : 0;
}
