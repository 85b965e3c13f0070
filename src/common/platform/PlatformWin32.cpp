// Win32 backend of the platform layer: the Windows API only, no Qt, so that
// it builds with mingw-w64 (scripts/build-windows.sh). Texts cross the
// interface as UTF-8 and the API as UTF-16.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include "common/platform/Platform.h"
#include "common/platform/Win32Text.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <winsvc.h>
#include <winver.h>
#include <winhttp.h>

#include <cwchar>
#include <memory>

namespace platform {

namespace win32 {

// Sizes the result with a first call that passes no buffer and so returns the count of UTF-16
// units, then converts into a string of exactly that size; an empty input returns at once instead
// of being passed on with length zero.
std::wstring Wide(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// Works from an explicit length, not a terminator, so exactly `len` UTF-16 units are converted and
// no trailing null lands in the result; sizing takes the same two passes as Wide.
std::string Narrow(const wchar_t* w, std::size_t len) {
    if (len == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), s.data(), n, nullptr, nullptr);
    return s;
}

}  // namespace win32

using win32::Narrow;
using win32::Wide;

namespace {

// One argument as CommandLineToArgvW reads it back: quoted when needed,
// backslashes doubled only where they precede a quote.
std::wstring QuoteArgument(const std::wstring& arg) {
    // A non-empty argument with no space, tab, newline, vertical tab or quote goes through as it
    // is; an empty one still gets quotes, or it would disappear from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    // Each pass takes one run of backslashes and the character after it. Example: the argument
    // `C:\my dir\` comes out as `"C:\my dir\\"`, and `say "hi"` comes out as `"say \"hi\""`.
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++backslashes;
            ++i;
        }
        // A run at the very end is doubled because the closing quote follows it, and two
        // backslashes there read back as one.
        if (i == arg.size()) {
            out.append(backslashes * 2, L'\\');
            break;
        }
        // Before a quote, 2n backslashes read back as n, and the one extra escapes the quote
        // itself.
        if (arg[i] == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
        } else {
            // Backslashes not followed by a quote are taken literally by CommandLineToArgvW, so
            // they stay single.
            out.append(backslashes, L'\\');
        }
        out += arg[i];
    }
    return out + L"\"";
}

// Joins the converted, quoted arguments with single spaces; an empty list gives an empty line,
// which Launch passes as no parameters at all.
std::wstring CommandLine(const std::vector<std::string>& args) {
    std::wstring line;
    for (const auto& a : args) {
        if (!line.empty()) line += L' ';
        line += QuoteArgument(Wide(a));
    }
    return line;
}

// The version resource of a file, as GetFileVersionInfoW gives it.
std::optional<std::vector<unsigned char>> VersionBlock(const std::string& path) {
    const std::wstring w = Wide(path);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(w.c_str(), &handle);
    // Zero means no version resource or an unreadable file, with the reason left in GetLastError
    // for the caller.
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(w.c_str(), 0, size, block.data())) return std::nullopt;
    return block;
}

std::string FolderOfPath(const std::string& path) {
    // Either separator counts, since Windows paths accept both.
    const auto slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return ".";
    // "C:\" and "\" keep their separator: without it they name something else.
    const bool root = slash == 0 || (slash == 2 && path[1] == ':');
    // Example: "C:\x.txt" has its separator at 2 and yields "C:\", while "D:\dir\x.txt" yields
    // "D:\dir".
    return path.substr(0, root ? slash + 1 : slash);
}

std::string ShellFolder(int csidl) {
    wchar_t buf[MAX_PATH] = {};
    // Any failure gives an empty string rather than an error; SHGFP_TYPE_CURRENT asks for where
    // the folder is now.
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buf))) return {};
    return Narrow(buf, wcslen(buf));
}

// Releases a COM interface when it goes out of scope.
template <typename T>
struct ComPtr {
    // Filled through its address by the call that creates or queries the interface; released once
    // in the destructor when set.
    T* p = nullptr;
    ~ComPtr() {
        if (p) p->Release();
    }
};

}  // namespace

std::string ExecutablePath() {
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        // The buffer doubles until the path fits: a result equal to the buffer size means the path
        // was cut short. Example: a 300-unit path first returns 260, the buffer grows to 520 and
        // the next call returns 300.
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) return Narrow(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

// Milliseconds since the system started, wrapping to zero after about 49.7 days.
std::uint32_t TickCount() { return GetTickCount(); }

InstanceGuard AcquireInstanceGuard(const std::string& name, std::string*) {
    // The handle is kept open for the life of the process: that is the guard.
    // A mutex that cannot be created is taken for one held by another instance.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(name).c_str());
    // ERROR_ALREADY_EXISTS comes with a valid handle to the existing mutex, so another process
    // created this name first.
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return InstanceGuard::HeldElsewhere;
    return InstanceGuard::Acquired;
}

std::optional<std::uint64_t> FreeDiskSpace(const std::string& path) {
    ULARGE_INTEGER available{};
    // The first output counts the bytes open to the calling user, which under quotas can be less
    // than the volume's free space.
    if (!GetDiskFreeSpaceExW(Wide(path).c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

int LastErrorCode() { return static_cast<int>(GetLastError()); }

std::string LastErrorMessage() {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                       FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n ? Narrow(text, n) : std::string();
    if (text) LocalFree(text);
    // Put back so that a later LastErrorCode still sees the code this message describes, whatever
    // the calls above left behind.
    SetLastError(code);
    return message;
}

// --- Version resource ----------------------------------------------------------

std::optional<PeFileVersion> FileVersion(const std::string& path) {
    const auto block = VersionBlock(path);
    if (!block) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    // The root block "\" is the fixed VS_FIXEDFILEINFO record; a shorter length means there is no
    // usable record.
    if (!VerQueryValueW(block->data(), L"\\", reinterpret_cast<void**>(&fixed), &len) || len < sizeof *fixed)
        return std::nullopt;
    // Each DWORD holds two 16-bit parts, high first. Example: MS 0x00020005 and LS 0x00010000 give
    // 2.5.1.0.
    return PeFileVersion{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                         HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

std::optional<PeTranslation> FileTranslation(const std::string& path) {
    const auto block = VersionBlock(path);
    if (!block) return std::nullopt;
    WORD* entry = nullptr;
    UINT len = 0;
    // The Translation value is an array of language and code page word pairs; only the first pair
    // is read, and under 4 bytes there is not even one.
    if (!VerQueryValueW(block->data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&entry), &len) ||
        len < 4) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return std::nullopt;
    }
    return PeTranslation{entry[0], entry[1]};
}

std::optional<std::string> FileVersionString(const std::string& path, const std::string& tableKey,
                                             const std::string& name) {
    const auto block = VersionBlock(path);
    if (!block) return std::nullopt;
    // The string is looked up by the table key as stored in the resource, then by the value name.
    const std::wstring subBlock = L"\\StringFileInfo\\" + Wide(tableKey) + L"\\" + Wide(name);
    wchar_t* value = nullptr;
    UINT len = 0;
    if (!VerQueryValueW(block->data(), subBlock.c_str(), reinterpret_cast<void**>(&value), &len)) return std::nullopt;
    // `len` counts characters and may include the terminator; wcsnlen stops at the first null
    // without reading past `len`.
    return Narrow(value, wcsnlen(value, len));
}

// --- Launching ---------------------------------------------------------------

bool Launch(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
            bool asAdmin) {
    // Empty parameters and working folder are passed as null, so the shell uses its defaults.
    const std::wstring file = Wide(program), params = CommandLine(args), dir = Wide(workDir);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, asAdmin ? L"runas" : L"open", file.c_str(),
                                                                params.empty() ? nullptr : params.c_str(),
                                                                dir.empty() ? nullptr : dir.c_str(), SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success and an error code of 32 or less otherwise.
    return result > 32;
}

bool OpenDocument(const std::string& target) {
    const std::wstring w = Wide(target);
    // The "open" verb lets the shell choose the application registered for the document.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", w.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

bool OpenFolder(const std::string& folder) {
    // The folder becomes explorer.exe's single argument, quoted so that spaces survive.
    const std::wstring params = QuoteArgument(Wide(folder));
    return reinterpret_cast<INT_PTR>(
               ShellExecuteW(nullptr, L"open", L"explorer.exe", params.c_str(), nullptr, SW_SHOWNORMAL)) > 32;
}

// --- Folders and system facts ------------------------------------------------

std::string DesktopFolder() { return ShellFolder(CSIDL_DESKTOPDIRECTORY); }

std::string FontsFolder() { return ShellFolder(CSIDL_FONTS); }

std::string ProgramsFolder() {
    // Read through the 32-bit view below, so a 64-bit system gives its 32-bit program folder;
    // empty when the value cannot be read.
    return MachineRegistryString("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir").value_or("");
}

std::optional<std::string> MachineRegistryString(const std::string& key, const std::string& value) {
    HKEY h = nullptr;
    // The 32-bit view, as the program has always seen the registry.
    LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &h);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return std::nullopt;
    }
    const std::wstring name = Wide(value);
    DWORD type = 0, bytes = 0;
    // The first query has no buffer and yields only the type and size in bytes; non-string types
    // fail with ERROR_INVALID_DATA.
    rc = RegQueryValueExW(h, name.c_str(), nullptr, &type, nullptr, &bytes);
    std::wstring data;
    if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // One extra unit of room, since registry data need not end in a null. Example: 40 bytes
        // give 21 units, 20 for the text and one for a terminator.
        data.resize(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        rc = RegQueryValueExW(h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    } else if (rc == ERROR_SUCCESS) {
        rc = ERROR_INVALID_DATA;
    }
    RegCloseKey(h);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return std::nullopt;
    }
    // The text ends at its first null; REG_EXPAND_SZ comes back as stored, with its variables
    // unexpanded.
    return Narrow(data.c_str(), wcsnlen(data.c_str(), data.size()));
}

bool IsWindows64() {
#ifdef _WIN64
    return true;  // a 64-bit program runs on nothing else
#else
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    // IsWow64Process is looked up at run time rather than linked, so a 32-bit build also loads
    // where kernel32 lacks it; without it the answer is false.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto query = kernel ? reinterpret_cast<IsWow64ProcessFn>(
                                    reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")))
                              : nullptr;
    BOOL wow64 = FALSE;
    // True only for a 32-bit process running under WOW64, which means the system itself is 64-bit.
    return query && query(GetCurrentProcess(), &wow64) && wow64;
#endif
}

int ServiceState(const std::string& machine, const std::string& service) {
    const std::wstring host = Wide(machine), name = Wide(service);
    // An empty machine means this computer; a name connects to that computer's service manager.
    // SC_MANAGER_CONNECT is enough for OpenServiceW.
    const SC_HANDLE manager = OpenSCManagerW(host.empty() ? nullptr : host.c_str(), nullptr, SC_MANAGER_CONNECT);
    if (!manager) return 0;
    int state = 0;
    if (const SC_HANDLE svc = OpenServiceW(manager, name.c_str(), SERVICE_QUERY_STATUS)) {
        SERVICE_STATUS status{};
        // dwCurrentState is returned as is, from SERVICE_STOPPED (1) to SERVICE_PAUSED (7); 0
        // stands for a service that could not be opened or queried.
        if (QueryServiceStatus(svc, &status)) state = static_cast<int>(status.dwCurrentState);
        CloseServiceHandle(svc);
    }
    CloseServiceHandle(manager);
    return state;
}

// --- Files -------------------------------------------------------------------

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
    // Checked before copying so that an existing destination costs no copy; the no-replace move
    // below still refuses if one appears in between.
    if (failIfExists && GetFileAttributesW(Wide(to).c_str()) != INVALID_FILE_ATTRIBUTES) {
        SetLastError(ERROR_FILE_EXISTS);
        return false;
    }
    // Copied beside the destination first, so that a failed copy leaves it as it was.
    wchar_t tmp[MAX_PATH + 16] = {};
    // With unique 0, GetTempFileNameW creates an empty file under a generated name in the
    // destination's folder, which keeps the final move on one volume.
    if (!GetTempFileNameW(Wide(FolderOfPath(to)).c_str(), L"qv", 0, tmp)) return false;
    const std::string copy = Narrow(tmp, std::wcslen(tmp));
    // CopyFileW overwrites that placeholder, its last argument allowing it; the move then keeps or
    // replaces an existing destination to match failIfExists.
    const bool ok = CopyFileW(Wide(from).c_str(), tmp, FALSE) &&
                    (failIfExists ? RenameFile(copy, to) : MoveReplacing(copy, to));
    if (!ok) {
        const DWORD saved = GetLastError();
        DeleteFileW(tmp);
        SetLastError(saved);
    }
    return ok;
}

bool IsFileInUse(const std::string& path) {
    // Asks for read and write while sharing both; a missing or unwritable file, or one held by a
    // handle that denies that sharing, fails the open, and every failure counts as in use.
    const HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return true;
    CloseHandle(h);
    return false;
}

namespace {

// The one door for renames: the data of `from` reaches the disk before `to`
// names it, and the move itself is written through, so that a power cut
// finds under `to` the file that was there or the new one, whole. A file
// that cannot be opened for writing (a running program) was not written by us.
bool Durably(const std::string& from, const std::string& to, DWORD flags) {
    // The handle serves only for the flush; sharing delete as well keeps it from clashing with
    // other open handles.
    const HANDLE h = CreateFileW(Wide(from).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        const BOOL flushed = FlushFileBuffers(h);
        const DWORD saved = GetLastError();
        CloseHandle(h);
        if (!flushed) {
            SetLastError(saved);
            return false;
        }
    }
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), flags | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

// Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
bool RenameFile(const std::string& from, const std::string& to) { return Durably(from, to, 0); }

bool MoveReplacing(const std::string& from, const std::string& to) {
    return Durably(from, to, MOVEFILE_REPLACE_EXISTING);
}

bool WriteFileReplacing(const std::string& path, const char* data, std::size_t size) {
    wchar_t tmp[MAX_PATH + 16] = {};
    if (!GetTempFileNameW(Wide(FolderOfPath(path)).c_str(), L"qv", 0, tmp)) return false;
    // CREATE_ALWAYS truncates the placeholder GetTempFileNameW made; share mode 0 keeps other
    // openers out while it is written.
    const HANDLE h = CreateFileW(tmp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = h != INVALID_HANDLE_VALUE;
    while (ok && size > 0) {
        DWORD written = 0;
        // WriteFile takes a DWORD count, so the data goes in chunks of at most 1 GiB. Example: 3
        // GiB takes three calls; a write of 0 bytes ends the loop as a failure.
        const DWORD block = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        ok = WriteFile(h, data, block, &written, nullptr) && written > 0;
        data += written;
        size -= written;
    }
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // An existing file keeps its attributes.
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // Applied only after a complete write, and with the read-only bit left off the new file.
    if (ok && attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(tmp, attributes & ~FILE_ATTRIBUTE_READONLY);
    ok = ok && MoveReplacing(Narrow(tmp, std::wcslen(tmp)), path);
    if (!ok) {
        const DWORD saved = GetLastError();
        DeleteFileW(tmp);
        SetLastError(saved);
    }
    return ok;
}

// A plain no-replace rename: `from` no longer exists under its name afterwards.
bool KeepAside(const std::string& from, const std::string& aside) { return RenameFile(from, aside); }

bool RemoveFile(const std::string& path) { return DeleteFileW(Wide(path).c_str()) != 0; }

namespace {
HANDLE StandardHandle(int fd) {
    // 0 and 1 map to input and output; every other number maps to the error handle.
    return GetStdHandle(fd == 0 ? STD_INPUT_HANDLE : fd == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}
}  // namespace

bool IsTerminal(int fd) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so redirected files and pipes report
    // false.
    return GetConsoleMode(StandardHandle(fd), &mode) != 0;
}

void EchoInput(bool on) {
    const HANDLE in = StandardHandle(0);
    DWORD mode = 0;
    if (!GetConsoleMode(in, &mode)) return;
    // Only the echo bit changes; every other mode bit is written back as read.
    SetConsoleMode(in, on ? (mode | ENABLE_ECHO_INPUT) : (mode & ~DWORD(ENABLE_ECHO_INPUT)));
}

std::intptr_t HoldExclusive(const std::string& path) {
    // Opened with no sharing: a second open fails until this handle is closed.
    const HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    // The HANDLE travels as an integer, with -1 for failure, the same value as
    // INVALID_HANDLE_VALUE.
    return h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(h);
}

void ReleaseExclusive(std::intptr_t handle) {
    if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void ReleaseMappedPages(const void* address, std::size_t length) {
    // On pages that are not locked, unlocking takes them out of the working
    // set (and reports ERROR_NOT_LOCKED, which is the expected outcome).
    if (length > 0) VirtualUnlock(const_cast<void*>(address), length);
}

bool TakeModeOf(const std::string& path, const std::string& model) {
    // Only these three attributes come from the model; the target's others, such as archive, stay.
    constexpr DWORD kMode = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD from = GetFileAttributesW(Wide(model).c_str());
    const DWORD to = GetFileAttributesW(Wide(path).c_str());
    if (from == INVALID_FILE_ATTRIBUTES || to == INVALID_FILE_ATTRIBUTES) return false;
    const DWORD mode = (to & ~kMode) | (from & kMode);
    // The write is skipped when nothing changes. Example: a read-only, hidden model and an archive
    // target give archive, read-only and hidden.
    return mode == to || SetFileAttributesW(Wide(path).c_str(), mode) != 0;
}

std::string ShortcutExtension() { return ".lnk"; }

bool CreateShortcut(const std::string& target, const std::vector<std::string>& args, const std::string& workDir,
                    const std::string& linkPath) {
    // The caller should have initialised COM; when it has not, do it around the call.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool ok = false;
    {
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> file;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link.p)))) {
            link.p->SetPath(Wide(target).c_str());
            link.p->SetArguments(CommandLine(args).c_str());
            link.p->SetDescription(L"");
            link.p->SetWorkingDirectory(Wide(workDir).c_str());
            ok = SUCCEEDED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))) &&
                 SUCCEEDED(file.p->Save(Wide(linkPath).c_str(), TRUE));
        }
    }
    // Balances only a successful CoInitializeEx, S_OK or S_FALSE; a failure such as
    // RPC_E_CHANGED_MODE leaves the caller's apartment alone.
    if (SUCCEEDED(init)) CoUninitialize();
    return ok;
}

bool RegisterFont(const std::string& fileName) {
    HKEY h = nullptr;
    LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0,
                            KEY_SET_VALUE, &h);
    if (rc == ERROR_SUCCESS) {
        const std::wstring name = Wide(fileName);
        // The value name and its data are both the font's file name, stored under the machine's
        // Fonts key.
        rc = RegSetValueExW(h, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                            static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(h);
    }
    // The notice goes out whatever became of the registry; a hung window does not hold it up.
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
    // Set after the broadcast so the registry result, not the broadcast's, is what the caller
    // reads.
    SetLastError(static_cast<DWORD>(rc));
    return rc == ERROR_SUCCESS;
}

SystemProxySettings SystemProxy() {
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG c{};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&c)) return {};
    // Copies a proxy string into UTF-8; a null field becomes empty.
    const auto testo = [](LPWSTR w) { return w ? Narrow(w, std::wcslen(w)) : std::string(); };
    const SystemProxySettings s = ProxyFromInternetSettings(testo(c.lpszProxy), testo(c.lpszProxyBypass));
    // WinHttp allocates these strings and the caller frees them with GlobalFree; the configuration
    // script address is freed without being read.
    for (LPWSTR w : {c.lpszAutoConfigUrl, c.lpszProxy, c.lpszProxyBypass})
        if (w) GlobalFree(w);
    return s;
}

}  // namespace platform
