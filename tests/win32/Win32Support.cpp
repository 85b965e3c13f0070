/*
 * Holds the helpers that the Win32 tests share: UTF-16 to UTF-8 conversion, scratch folders under
 * the temporary folder that are wiped both on creation and on destruction, whole-file reads and
 * writes, and sorted folder listings. EseguiFiglio starts this same executable again with extra
 * arguments and returns its exit code. RuoloFiglio, which main calls before the test framework
 * starts, recognises those arguments and plays the child's role instead of running tests. A child
 * either takes the instance guard and exits with the result, or writes its working folder and
 * arguments to a file that a parent can wait for with AttendiFile.
 */
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>

std::string Utf8(const std::wstring& w) { return platform::win32::Narrow(w.data(), w.size()); }

std::string CartellaEseguibile() {
    wchar_t buf[MAX_PATH * 4] = {};
    const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH * 4);
    std::wstring p(buf, n);
    // find_last_of gives npos when there is no backslash, and substr then keeps the whole path.
    return Utf8(p.substr(0, p.find_last_of(L'\\')));
}

namespace {

// Depth first; attributes are reset before each deletion so that read-only entries can be removed,
// and failures are ignored.
void RimuoviTutto(const std::wstring& percorso) {
    WIN32_FIND_DATAW d;
    const HANDLE h = FindFirstFileW((percorso + L"\\*").c_str(), &d);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring nome = d.cFileName;
            if (nome == L"." || nome == L"..") continue;
            const std::wstring figlio = percorso + L"\\" + nome;
            SetFileAttributesW(figlio.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RimuoviTutto(figlio);
            else
                DeleteFileW(figlio.c_str());
        } while (FindNextFileW(h, &d));
        FindClose(h);
    }
    // Runs even when the folder could not be listed; it removes the folder only if it is empty by
    // now.
    RemoveDirectoryW(percorso.c_str());
}

}  // namespace

CartellaProva::CartellaProva(const std::string& nome) {
    wchar_t tmp[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(MAX_PATH + 1, tmp);
    std::wstring base(tmp, n);
    // The trailing backslash is dropped so that percorso_ has none and File adds exactly one.
    if (!base.empty() && base.back() == L'\\') base.pop_back();
    // Example: name "in-uso" in process 1234 gives "...\qv-in-uso-1234", so concurrent runs never
    // share a folder.
    percorso_ = Utf8(base) + "\\qv-" + nome + "-" + std::to_string(GetCurrentProcessId());
    // Clears whatever an earlier run with the same process id left behind.
    RimuoviTutto(Wide(percorso_));
    CreateDirectoryW(Wide(percorso_).c_str(), nullptr);
}

CartellaProva::~CartellaProva() { RimuoviTutto(Wide(percorso_)); }

bool ScriviFile(const std::string& percorso, const std::string& contenuto) {
    // CREATE_ALWAYS truncates an existing file, and no sharing keeps others out while writing.
    const HANDLE h = CreateFileW(Wide(percorso).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD scritti = 0;
    // A short write counts as a failure.
    const bool ok = WriteFile(h, contenuto.data(), static_cast<DWORD>(contenuto.size()), &scritti, nullptr) &&
                    scritti == contenuto.size();
    CloseHandle(h);
    return ok;
}

std::string LeggiFile(const std::string& percorso) {
    const HANDLE h = CreateFileW(Wide(percorso).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                 nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string testo(GetFileSize(h, nullptr), '\0');
    DWORD letti = 0;
    ReadFile(h, testo.data(), static_cast<DWORD>(testo.size()), &letti, nullptr);
    CloseHandle(h);
    // Trimmed to the bytes actually read, in case the read fails or returns less than the size.
    testo.resize(letti);
    return testo;
}

std::vector<std::string> NomiIn(const std::string& cartella) {
    std::vector<std::string> nomi;
    WIN32_FIND_DATAW d;
    const HANDLE h = FindFirstFileW(Wide(cartella + "\\*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return nomi;
    do {
        const std::wstring nome = d.cFileName;
        if (nome != L"." && nome != L"..") nomi.push_back(Utf8(nome));
    } while (FindNextFileW(h, &d));
    FindClose(h);
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

int EseguiFiglio(const std::vector<std::string>& argomenti) {
    wchar_t exe[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    std::wstring riga = L"\"" + std::wstring(exe) + L"\"";
    for (const auto& a : argomenti) riga += L" " + Wide(a);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe, riga.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    // Waits at most 60 s; a child still running then gives STILL_ACTIVE (259) as its exit code.
    WaitForSingleObject(pi.hProcess, 60000);
    // Stays -1 if GetExitCodeProcess fails.
    DWORD codice = static_cast<DWORD>(-1);
    GetExitCodeProcess(pi.hProcess, &codice);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(codice);
}

bool AttendiFile(const std::string& percorso) {
    const std::wstring w = Wide(percorso);
    // 600 tries, 100 ms apart, make up the 60 s.
    for (int i = 0; i < 600; ++i) {
        if (GetFileAttributesW(w.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(100);
    }
    return false;
}

namespace {

// Writes the working folder and then each argument, each ended by a NUL, to
// `uscita`: beside it first, then moved in place, so the parent never reads half.
int ScriviArgomenti(const std::wstring& uscita, const std::vector<std::wstring>& argomenti) {
    wchar_t cwd[MAX_PATH * 4] = {};
    GetCurrentDirectoryW(MAX_PATH * 4, cwd);
    // Example: working folder C:\x with arguments a and b gives "C:\x\0a\0b\0".
    std::string testo = Utf8(cwd) + '\0';
    for (const auto& a : argomenti) testo += Utf8(a) + '\0';
    const std::string parziale = Utf8(uscita) + ".part";
    // Exit code 2 means the write failed, 3 that the move failed, and 0 success.
    if (!ScriviFile(parziale, testo)) return 2;
    return MoveFileExW(Wide(parziale).c_str(), uscita.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 3;
}

}  // namespace

int RuoloFiglio() {
    int n = 0;
    std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &n), &LocalFree);
    // At least a role and one value are needed after the program name; -1 tells main to run the
    // tests.
    if (!argv || n < 3) return -1;
    const std::wstring ruolo = argv.get()[1];
    if (ruolo == L"--tieni-guardia")
        return static_cast<int>(platform::AcquireInstanceGuard(Utf8(argv.get()[2])));
    if (ruolo == L"--scrivi-argomenti")
        return ScriviArgomenti(argv.get()[2], std::vector<std::wstring>(argv.get() + 3, argv.get() + n));
    return -1;
}
