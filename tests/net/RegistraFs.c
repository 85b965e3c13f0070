// Loaded with LD_PRELOAD into a process of the program, it writes to the file
// named by QV_REGISTRO every operation on the folder QV_REGISTRA_CARTELLA
// (ending in '/') that decides what a power cut leaves of it, one a line,
// fields split by tabs, names relative to the folder:
//   crea INO NAME     a new file        anon INO       a file without a name
//   scrive INO        data or rights    flush INO      fsync of a file
//   flushdir          fsync of the folder
//   rinomina A B INO  collega A B INO   collegaino INO B      rimuove A
// (INO: the file renamed or linked, whose creation may have escaped the
// record: the C library makes temporary files with calls of its own.)
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#define REALE(nome)                                 \
    static __typeof__(&nome) reale_##nome = NULL;   \
    if (!reale_##nome) reale_##nome = (__typeof__(&nome))dlsym(RTLD_NEXT, #nome)

static int registro = -1;

static const char* Cartella(void) {
    const char* c = getenv("QV_REGISTRA_CARTELLA");
    return c && *c ? c : NULL;
}

// The name relative to the folder, or NULL for what lies outside it or below a sub-folder.
static const char* Relativo(const char* path) {
    const char* c = Cartella();
    if (!c || !path) return NULL;
    const size_t n = strlen(c);
    if (strncmp(path, c, n) != 0 || strchr(path + n, '/')) return NULL;
    return path + n;
}

static void Scrivi(const char* riga) {
    if (registro < 0) {
        const char* file = getenv("QV_REGISTRO");
        if (!file) return;
        registro = (int)syscall(SYS_openat, AT_FDCWD, file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (registro < 0) return;
    }
    syscall(SYS_write, registro, riga, strlen(riga));
}

// The absolute name of what `fd` (or `dirfd` and `path`) refers to.
static int Percorso(int dirfd, const char* path, char* out, size_t size) {
    if (path && path[0] == '/') {
        snprintf(out, size, "%s", path);
        return 1;
    }
    char link[64], base[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    ssize_t n = dirfd == AT_FDCWD ? (getcwd(base, sizeof base) ? (ssize_t)strlen(base) : -1)
                                  : readlink(link, base, sizeof base - 1);
    if (n < 0) return 0;
    base[n] = 0;
    if (path) snprintf(out, size, "%s/%s", base, path);
    else snprintf(out, size, "%s", base);
    return 1;
}

static void SuFd(const char* op, int fd) {
    char p[4096];
    if (!Cartella() || !Percorso(fd, NULL, p, sizeof p)) return;
    // A file without a name shows as "/folder/#123 (deleted)".
    char* spazio = strstr(p, " (deleted)");
    if (spazio) *spazio = 0;
    struct stat st;
    if (fstat(fd, &st) != 0) return;
    char riga[4200];
    if (S_ISDIR(st.st_mode)) {
        size_t n = strlen(p);
        if (strcmp(op, "flush") == 0 && n + 1 == strlen(Cartella()) && strncmp(p, Cartella(), n) == 0) Scrivi("flushdir\n");
        return;
    }
    if (!Relativo(p)) return;
    snprintf(riga, sizeof riga, "%s\t%lu\n", op, (unsigned long)st.st_ino);
    Scrivi(riga);
}

static void SuNomi(const char* op, int da, const char* a, int db, const char* b, unsigned long ino) {
    char pa[4096], pb[4096], riga[8400];
    if (!Cartella() || !Percorso(da, a, pa, sizeof pa)) return;
    if (b && !Percorso(db, b, pb, sizeof pb)) return;
    const char* ra = Relativo(pa);
    const char* rb = b ? Relativo(pb) : NULL;
    if (!ra && !(b && rb)) return;
    // Into or out of the folder from elsewhere: a file that appears or goes.
    if (b && !ra) snprintf(riga, sizeof riga, "estraneo\t%s\n", rb);
    else if (b && !rb) snprintf(riga, sizeof riga, "rimuove\t%s\n", ra);
    else if (b) snprintf(riga, sizeof riga, "%s\t%s\t%s\t%lu\n", op, ra, rb, ino);
    else snprintf(riga, sizeof riga, "%s\t%s\n", op, ra);
    Scrivi(riga);
}

static int Apri(int dirfd, const char* path, int flags, mode_t mode, int at) {
    char p[4096];
    const int nuovo = (flags & O_CREAT) && Cartella() && Percorso(dirfd, path, p, sizeof p) && Relativo(p) &&
                      faccessat(dirfd, path, F_OK, 0) != 0;
    REALE(openat);
    REALE(open);
    const int fd = at ? reale_openat(dirfd, path, flags, mode) : reale_open(path, flags, mode);
    if (fd < 0 || !Cartella()) return fd;
    struct stat st;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        const size_t n = strlen(Cartella()) - 1;  // without its final '/'
        if (Percorso(dirfd, path, p, sizeof p) && strncmp(p, Cartella(), n) == 0 && (p[n] == 0 || strcmp(p + n, "/") == 0) &&
            fstat(fd, &st) == 0) {
            char riga[64];
            snprintf(riga, sizeof riga, "anon\t%lu\n", (unsigned long)st.st_ino);
            Scrivi(riga);
        }
    } else if (nuovo && fstat(fd, &st) == 0) {
        char riga[4200];
        snprintf(riga, sizeof riga, "crea\t%lu\t%s\n", (unsigned long)st.st_ino, Relativo(p));
        Scrivi(riga);
    } else if (flags & O_TRUNC) {
        SuFd("scrive", fd);
    }
    return fd;
}

static mode_t Modo(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(ap, int) : 0; }

// The mode follows the flags only when a file may be made.
#define APRI_VARIADICA(nome, parametri, cartella, at)       \
    int nome parametri {                                     \
        va_list ap;                                          \
        va_start(ap, flags);                                 \
        const mode_t m = Modo(flags, ap);                    \
        va_end(ap);                                          \
        return Apri(cartella, path, flags, m, at);           \
    }
APRI_VARIADICA(open, (const char* path, int flags, ...), AT_FDCWD, 0)
APRI_VARIADICA(open64, (const char* path, int flags, ...), AT_FDCWD, 0)
APRI_VARIADICA(openat, (int dirfd, const char* path, int flags, ...), dirfd, 1)
APRI_VARIADICA(openat64, (int dirfd, const char* path, int flags, ...), dirfd, 1)
int __open_2(const char* path, int flags) { return Apri(AT_FDCWD, path, flags, 0, 0); }
int __open64_2(const char* path, int flags) { return Apri(AT_FDCWD, path, flags, 0, 0); }

ssize_t write(int fd, const void* buf, size_t n) {
    REALE(write);
    const ssize_t r = reale_write(fd, buf, n);
    if (r > 0) SuFd("scrive", fd);
    return r;
}
ssize_t pwrite64(int fd, const void* buf, size_t n, off_t off) {
    REALE(pwrite64);
    const ssize_t r = reale_pwrite64(fd, buf, n, off);
    if (r > 0) SuFd("scrive", fd);
    return r;
}
ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) { return pwrite64(fd, buf, n, off); }
ssize_t writev(int fd, const struct iovec* iov, int cnt) {
    REALE(writev);
    const ssize_t r = reale_writev(fd, iov, cnt);
    if (r > 0) SuFd("scrive", fd);
    return r;
}
int ftruncate64(int fd, off_t len) {
    REALE(ftruncate64);
    const int r = reale_ftruncate64(fd, len);
    if (r == 0) SuFd("scrive", fd);
    return r;
}
int ftruncate(int fd, off_t len) { return ftruncate64(fd, len); }
int fchmod(int fd, mode_t m) {
    REALE(fchmod);
    const int r = reale_fchmod(fd, m);
    if (r == 0) SuFd("scrive", fd);
    return r;
}
int chmod(const char* path, mode_t m) {
    REALE(chmod);
    const int r = reale_chmod(path, m);
    if (r == 0 && Cartella()) {
        const int fd = (int)syscall(SYS_openat, AT_FDCWD, path, O_PATH | O_CLOEXEC);
        if (fd >= 0) {
            SuFd("scrive", fd);
            syscall(SYS_close, fd);
        }
    }
    return r;
}
int fsync(int fd) {
    REALE(fsync);
    const int r = reale_fsync(fd);
    if (r == 0) SuFd("flush", fd);
    return r;
}
int fdatasync(int fd) {
    REALE(fdatasync);
    const int r = reale_fdatasync(fd);
    if (r == 0) SuFd("flush", fd);
    return r;
}
int renameat2(int da, const char* a, int db, const char* b, unsigned int flags) {
    REALE(renameat2);
    struct stat st = {0};
    fstatat(da, a, &st, AT_SYMLINK_NOFOLLOW);
    const int r = reale_renameat2(da, a, db, b, flags);
    if (r == 0) SuNomi("rinomina", da, a, db, b, (unsigned long)st.st_ino);
    return r;
}
int renameat(int da, const char* a, int db, const char* b) { return renameat2(da, a, db, b, 0); }
int rename(const char* a, const char* b) { return renameat2(AT_FDCWD, a, AT_FDCWD, b, 0); }
int linkat(int da, const char* a, int db, const char* b, int flags) {
    REALE(linkat);
    int fdNascosto = -1;
    if (sscanf(a, "/proc/self/fd/%d", &fdNascosto) != 1) fdNascosto = -1;
    struct stat st = {0};
    if (fdNascosto < 0) fstatat(da, a, &st, (flags & AT_SYMLINK_FOLLOW) ? 0 : AT_SYMLINK_NOFOLLOW);
    const unsigned long ino = (unsigned long)st.st_ino;
    const int r = reale_linkat(da, a, db, b, flags);
    if (r != 0) return r;
    char pb[4096];
    if (fdNascosto >= 0 && Cartella() && Percorso(db, b, pb, sizeof pb) && Relativo(pb) && fstat(fdNascosto, &st) == 0) {
        char riga[4200];
        snprintf(riga, sizeof riga, "collegaino\t%lu\t%s\n", (unsigned long)st.st_ino, Relativo(pb));
        Scrivi(riga);
    } else if (fdNascosto < 0) {
        SuNomi("collega", da, a, db, b, ino);
    }
    return r;
}
int link(const char* a, const char* b) { return linkat(AT_FDCWD, a, AT_FDCWD, b, 0); }
int unlinkat(int d, const char* a, int flags) {
    REALE(unlinkat);
    const int r = reale_unlinkat(d, a, flags);
    if (r == 0 && !(flags & AT_REMOVEDIR)) SuNomi("rimuove", d, a, 0, NULL, 0);
    return r;
}
int unlink(const char* a) { return unlinkat(AT_FDCWD, a, 0); }
void sync(void) {
    REALE(sync);
    reale_sync();
    Scrivi("sync\n");
}
