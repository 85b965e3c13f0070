// Loads the web engine's module, which travels inside the executable: the
// program is copied and updated as one file, so the module never goes
// missing or comes from another build. It is handed to the loader through an
// anonymous in-memory file.
#include "ui/kit/MotoreWeb.h"

#include "common/Log.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

// The module's bytes, placed in this object by the assembler; it is built
// again whenever the module changes (see CMakeLists.txt).
__asm__(".pushsection .rodata.qv_modulo_web,\"a\"\n"
        ".balign 64\n"
        "qv_modulo_web_inizio:\n"
        ".incbin \"" QV_MODULO_WEB "\"\n"
        "qv_modulo_web_fine:\n"
        ".popsection\n");
extern "C" const char qv_modulo_web_inizio[] __asm__("qv_modulo_web_inizio");
extern "C" const char qv_modulo_web_fine[] __asm__("qv_modulo_web_fine");

namespace {

bool ScriviTutto(int fd, const char* dati, size_t quanti) {
    while (quanti > 0) {
        const ssize_t scritti = write(fd, dati, quanti);
        if (scritti <= 0) return false;
        dati += scritti;
        quanti -= size_t(scritti);
    }
    return true;
}

TCreaVistaWeb Carica() {
    const int fd = memfd_create("quorvane-web", MFD_CLOEXEC);
    if (fd < 0) {
        Log(QStringLiteral("Motore web non caricato: ") + QString::fromLocal8Bit(strerror(errno)));
        return nullptr;
    }
    if (!ScriviTutto(fd, qv_modulo_web_inizio, size_t(qv_modulo_web_fine - qv_modulo_web_inizio))) {
        Log(QStringLiteral("Motore web non caricato: ") + QString::fromLocal8Bit(strerror(errno)));
        close(fd);
        return nullptr;
    }
    // Told before the engine comes in: its pages then share the GL context it makes.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const std::string percorso = "/proc/self/fd/" + std::to_string(fd);
    // Never unloaded: the engine's threads and its profile live until the program ends.
    void* modulo = dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    close(fd);
    if (!modulo) {
        // Where the engine's libraries are missing, the pages show as rich text.
        Log(QStringLiteral("Motore web non caricato: ") + QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    return reinterpret_cast<TCreaVistaWeb>(dlsym(modulo, kSimboloCreaVistaWeb));
}

}  // namespace

TCreaVistaWeb MotoreWeb() {
    static const TCreaVistaWeb motore = Carica();
    return motore;
}
