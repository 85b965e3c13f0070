#include "common/platform/Platform.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

std::string ExecutablePath() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

std::uint32_t TickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Opens `dir` (made 0700 when missing) as a folder of this user's own: no
// link, owned by the user, closed to others. -1 with `why` set otherwise.
int OpenOwnFolder(const std::string& dir, std::string& why) {
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        why += dir + ": " + std::strerror(errno) + "; ";
        return -1;
    }
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why += dir + (errno == ELOOP || errno == ENOTDIR ? ": not a folder (a link?)" : ": " + std::string(std::strerror(errno))) + "; ";
        return -1;
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) {
        why += dir + ": belongs to another user; ";
        close(fd);
        return -1;
    }
    if ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0) {
        why += dir + ": open to other users; ";
        close(fd);
        return -1;
    }
    return fd;
}

// The folder of the instance guard: the user's runtime folder, else a folder
// of the user's own in the temporary folder, else one in the user's cache.
int OpenGuardFolder(std::string& why) {
    if (const std::string xdg = Env("XDG_RUNTIME_DIR"); !xdg.empty()) {
        const int fd = open(xdg.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) return fd;
        why += xdg + ": " + std::strerror(errno) + "; ";
    }
    const std::string tmp = Env("TMPDIR").empty() ? std::string("/tmp") : Env("TMPDIR");
    if (const int fd = OpenOwnFolder(tmp + "/quorvane-" + std::to_string(getuid()), why); fd >= 0) return fd;
    std::string cache = Env("XDG_CACHE_HOME");
    if (cache.empty() || cache[0] != '/') {
        if (Env("HOME").empty()) {
            why += "no home folder for a cache folder; ";
            return -1;
        }
        cache = Env("HOME") + "/.cache";
    }
    mkdir(cache.c_str(), 0700);
    return OpenOwnFolder(cache + "/quorvane", why);
}

bool IsDirectory(const std::string& path) {
    struct stat st{};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st{};
    return lstat(path.c_str(), &st) == 0;
}

// Waits for a child in the background, so that a started program leaves no zombie.
void ReapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

struct SpawnOptions {
    std::string workDir;
    int stdoutFd = -1;  // the child's standard output, when set
    bool searchPath = false;
};

// posix_spawn with an argument vector: no shell ever sees the arguments.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
    if (options.stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.stdoutFd, STDOUT_FILENO);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull >= 0) {
        posix_spawn_file_actions_adddup2(&actions, devNull, STDIN_FILENO);
        if (options.stdoutFd < 0) posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    }
    pid_t pid = -1;
    const int rc = options.searchPath ? posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ)
                                      : posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (devNull >= 0) close(devNull);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    return pid;
}

// Runs a helper program found on PATH, waits for it and collects up to `limit` bytes of its output.
std::optional<std::string> RunAndRead(const std::vector<std::string>& argv, std::size_t limit = 64 * 1024) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = Spawn(argv, {.workDir = {}, .stdoutFd = fds[1], .searchPath = true});
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (out.size() < limit) out.append(buf, std::min<std::size_t>(static_cast<std::size_t>(n), limit - out.size()));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        errno = EIO;
        return std::nullopt;
    }
    return out;
}

bool OpenWithDesktop(const std::string& target) {
    // A name that begins with "-" must not be taken for an option.
    const std::string arg = (!target.empty() && target[0] == '-') ? "./" + target : target;
    const pid_t pid = Spawn({"xdg-open", arg}, {.workDir = {}, .stdoutFd = -1, .searchPath = true});
    if (pid < 0) return false;
    ReapLater(pid);
    return true;
}

}  // namespace

InstanceGuard AcquireInstanceGuard(const std::string& name, std::string* why) {
    std::string reason;
    const auto unavailable = [&](const std::string& what) {
        if (why) *why = reason + what;
        return InstanceGuard::Unavailable;
    };
    const int dir = OpenGuardFolder(reason);
    if (dir < 0) return unavailable("no folder for the lock file");
    // Never through a link, wherever it would lead.
    const int fd = openat(dir, (name + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const int openError = errno;
    close(dir);
    if (fd < 0) return unavailable(name + ".lock: " + std::strerror(openError));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        close(fd);
        if (lockError == EWOULDBLOCK) return InstanceGuard::HeldElsewhere;
        return unavailable(name + ".lock: " + std::strerror(lockError));
    }
    // The descriptor stays open, and so the lock held, until the process ends.
    return InstanceGuard::Acquired;
}

std::optional<std::uint64_t> FreeDiskSpace(const std::string& path) {
    struct statvfs st{};
    if (statvfs(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

int LastErrorCode() { return errno; }

std::string LastErrorMessage() { return std::strerror(errno); }

// --- Version resource: the portable reader ---------------------------------

namespace {

std::optional<PeVersionInfo> VersionInfoOrError(const std::string& path) {
    if (!Exists(path)) {
        errno = ENOENT;
        return std::nullopt;
    }
    auto info = ReadPeVersionInfo(path);
    if (!info) errno = ENODATA;
    return info;
}

}  // namespace

std::optional<PeFileVersion> FileVersion(const std::string& path) {
    const auto info = VersionInfoOrError(path);
    return info ? info->fileVersion : std::nullopt;
}

std::optional<PeTranslation> FileTranslation(const std::string& path) {
    const auto info = VersionInfoOrError(path);
    if (!info) return std::nullopt;
    if (info->translations.empty()) {
        errno = ENODATA;
        return std::nullopt;
    }
    return info->translations.front();
}

std::optional<std::string> FileVersionString(const std::string& path, const std::string& tableKey,
                                             const std::string& name) {
    const auto info = VersionInfoOrError(path);
    return info ? info->StringValue(tableKey, name) : std::nullopt;
}

// --- Launching ---------------------------------------------------------------

bool Launch(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
            bool asAdmin) {
    struct stat st{};
    const bool isProgram = stat(program.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(program.c_str(), X_OK) == 0;
    if (!isProgram) {
        // What the Windows shell does with a document: open it in its application.
        if (stat(program.c_str(), &st) == 0) return OpenWithDesktop(program);
        errno = ENOENT;
        return false;
    }
    std::vector<std::string> argv;
    if (asAdmin) argv.push_back("pkexec");
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = Spawn(argv, {.workDir = IsDirectory(workDir) ? workDir : std::string(),
                                   .stdoutFd = -1, .searchPath = asAdmin});
    if (pid < 0) return false;
    ReapLater(pid);
    return true;
}

bool OpenDocument(const std::string& target) { return OpenWithDesktop(target); }

bool OpenFolder(const std::string& folder) { return OpenWithDesktop(folder); }

// --- Folders and system facts ------------------------------------------------

std::string DesktopFolder() {
    const std::string home = Env("HOME");
    std::string desktop = Env("XDG_DESKTOP_DIR");
    if (desktop.empty()) {
        // The user's folder names as xdg-user-dirs keeps them: XDG_DESKTOP_DIR="$HOME/Scrivania".
        std::string config = Env("XDG_CONFIG_HOME");
        if (config.empty() && !home.empty()) config = home + "/.config";
        std::ifstream dirs(config + "/user-dirs.dirs");
        for (std::string line; std::getline(dirs, line);) {
            const std::string key = "XDG_DESKTOP_DIR=\"";
            if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
            desktop = line.substr(key.size(), line.size() - key.size() - 1);
            if (desktop.rfind("$HOME", 0) == 0) desktop = home + desktop.substr(5);
        }
    }
    if (desktop.empty() && !home.empty()) desktop = home + "/Desktop";
    while (desktop.size() > 1 && desktop.back() == '/') desktop.pop_back();
    return IsDirectory(desktop) ? desktop : std::string();
}

std::string FontsFolder() {
    // The user's own fonts folder, which fontconfig reads; made when a font is installed.
    const std::string data = Env("XDG_DATA_HOME");
    if (!data.empty()) return data + "/fonts";
    const std::string home = Env("HOME");
    return home.empty() ? std::string() : home + "/.local/share/fonts";
}

std::string ProgramsFolder() { return "/opt"; }

std::optional<std::string> MachineRegistryString(const std::string&, const std::string&) {
    errno = ENOENT;
    return std::nullopt;
}

bool IsWindows64() { return false; }

int ServiceState(const std::string& machine, const std::string& service) {
    // Only this computer: asking another one would mean a remote connection.
    if (!machine.empty() && machine != "." && machine != "localhost") return 0;
    if (service.empty() || service[0] == '-') return 0;
    for (const char c : service)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(":_.@-\\", c)) return 0;
    const auto out = RunAndRead({"systemctl", "show", "--property=LoadState,ActiveState,FreezerState", "--", service});
    if (!out) return 0;
    std::string load, active, freezer;
    std::size_t start = 0;
    while (start < out->size()) {
        std::size_t end = out->find('\n', start);
        if (end == std::string::npos) end = out->size();
        const std::string line = out->substr(start, end - start);
        start = end + 1;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "LoadState") load = value;
        else if (key == "ActiveState") active = value;
        else if (key == "FreezerState") freezer = value;
    }
    if (load != "loaded") return 0;
    // A frozen unit is the nearest thing to a paused service.
    if (freezer == "frozen") return 7;
    if (freezer == "freezing") return 6;
    if (freezer == "thawing") return 5;
    if (active == "active" || active == "reloading") return 4;
    if (active == "activating") return 2;
    if (active == "deactivating") return 3;
    if (active == "inactive" || active == "failed") return 1;
    return 0;
}

// --- Files -------------------------------------------------------------------

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside `path`, for content that replaces `path` only once complete.
int OpenSibling(const std::string& path, std::string& tmpPath) {
    tmpPath = path + ".XXXXXX";
    std::vector<char> name(tmpPath.begin(), tmpPath.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) tmpPath = name.data();
    return fd;
}

// Moves the finished `tmpPath` onto `path`; with `noReplace` an existing `path` stays and this fails.
bool Publish(const std::string& tmpPath, const std::string& path, bool noReplace) {
    const bool ok = noReplace ? RenameFile(tmpPath, path) : MoveReplacing(tmpPath, path);
    if (!ok) {
        const int saved = errno;
        unlink(tmpPath.c_str());
        errno = saved;
    }
    return ok;
}

}  // namespace

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st{};
    const bool statOk = fstat(in, &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        const int saved = statOk ? EISDIR : errno;
        close(in);
        errno = saved;
        return false;
    }
    if (failIfExists && Exists(to)) {
        close(in);
        errno = EEXIST;
        return false;
    }
    std::string tmp;
    const int out = OpenSibling(to, tmp);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!WriteAll(out, buf, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    // Like the Windows copy: same permissions and modification time as the original.
    fchmod(out, st.st_mode & 07777);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    futimens(out, times);
    ok = close(out) == 0 && ok;
    const int saved = errno;
    close(in);
    if (!ok) {
        unlink(tmp.c_str());
        errno = saved;
        return false;
    }
    return Publish(tmp, to, failIfExists);
}

bool IsFileInUse(const std::string& path) {
    // A running program gives ETXTBSY here, a read-only or missing file EACCES/ENOENT.
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return true;
    bool inUse = false;
    struct stat st{};
    // Opening succeeds for root whatever the mode: a file that nobody may write is read-only all the same.
    if (fstat(fd, &st) != 0 || (st.st_mode & 0222) == 0) {
        inUse = true;
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        inUse = true;
    } else {
        flock(fd, LOCK_UN);
        struct flock probe{};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        inUse = fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    }
    close(fd);
    return inUse;
}

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// fsync of what `path` names (a file's data, or a folder's entries). A file
// that cannot be opened was not written by us: nothing of ours to flush.
bool Flush(const std::string& path, int flags) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return true;
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    close(fd);
    errno = saved;
    return ok;
}

// The one door for renames and links: the data of `from` reaches the disk
// before `to` names it, and the folders' entries after, so that a power cut
// finds under `to` the file that was there or the new one, whole.
template <class Step>
bool Durably(const std::string& from, const std::string& to, Step step) {
    if (!Flush(from, O_NOFOLLOW)) return false;
    if (!step()) return false;
    const int saved = errno;
    Flush(FolderOf(to), O_DIRECTORY);
    if (FolderOf(from) != FolderOf(to)) Flush(FolderOf(from), O_DIRECTORY);
    errno = saved;
    return true;
}

}  // namespace

bool RenameFile(const std::string& from, const std::string& to) {
    return Durably(from, to, [&] {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // File systems without RENAME_NOREPLACE.
        if (Exists(to)) {
            errno = EEXIST;
            return false;
        }
        return rename(from.c_str(), to.c_str()) == 0;
    });
}

bool MoveReplacing(const std::string& from, const std::string& to) {
    return Durably(from, to, [&] { return rename(from.c_str(), to.c_str()) == 0; });
}

bool KeepAside(const std::string& from, const std::string& aside) {
    if (Durably(from, aside, [&] { return link(from.c_str(), aside.c_str()) == 0; })) return true;
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK && errno != ENOSYS) return false;
    return RenameFile(from, aside);
}

bool WriteFileReplacing(const std::string& path, const char* data, std::size_t size) {
    std::string tmp;
    const int fd = OpenSibling(path, tmp);
    if (fd < 0) return false;
    struct stat st{};
    bool ok = WriteAll(fd, data, size);
    ok = fchmod(fd, stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        const int saved = errno;
        unlink(tmp.c_str());
        errno = saved;
        return false;
    }
    return Publish(tmp, path, false);
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool IsTerminal(int fd) { return isatty(fd) == 1; }

void EchoInput(bool on) {
    termios t{};
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    if (on) t.c_lflag |= ECHO;
    else t.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

std::intptr_t HoldExclusive(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    // A lock of the open file, not of the process: the system lets it go with the descriptor.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

void ReleaseExclusive(std::intptr_t handle) {
    if (handle >= 0) close(static_cast<int>(handle));
}

void ReleaseMappedPages(const void* address, std::size_t length) {
    // Only whole pages can be let go: the range shrinks to the pages it covers entirely.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(address) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(address) + length) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

bool TakeModeOf(const std::string& path, const std::string& model) {
    struct stat st{};
    return stat(model.c_str(), &st) == 0 && chmod(path.c_str(), st.st_mode & 07777) == 0;
}

std::string ShortcutExtension() { return ".desktop"; }

namespace {

// A value of a desktop entry: backslash, newline, tab and CR escaped.
std::string DesktopString(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

// One argument of an Exec line: always quoted, with the characters that quoting
// leaves special escaped, and "%" doubled so that it is no field code.
std::string ExecArgument(const std::string& arg) {
    std::string out = "\"";
    for (const char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

}  // namespace

bool CreateShortcut(const std::string& target, const std::vector<std::string>& args, const std::string& workDir,
                    const std::string& linkPath) {
    std::string name = target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    std::string exec = ExecArgument(target);
    for (const auto& a : args) exec += " " + ExecArgument(a);
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + DesktopString(name) + "\n";
    text += "Exec=" + DesktopString(exec) + "\n";
    text += "Path=" + DesktopString(workDir) + "\n";
    text += "Terminal=false\n";
    std::string tmp;
    const int fd = OpenSibling(linkPath, tmp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text.data(), text.size());
    // Desktops start only launchers that are marked executable.
    ok = fchmod(fd, 0755) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    return Publish(tmp, linkPath, false);
}

bool RegisterFont(const std::string&) {
    // Fontconfig's cache of the user's fonts folder stands for the fonts key and
    // the change notice. Without fontconfig there is nothing to register.
    const std::string folder = FontsFolder();
    if (folder.empty()) return true;
    if (RunAndRead({"fc-cache", folder})) return true;
    return errno == ENOENT;
}

SystemProxySettings SystemProxy() { return {}; }

}  // namespace platform
