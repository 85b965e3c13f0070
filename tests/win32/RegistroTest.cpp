// Registry reads and writes of the backend against keys the test writes in
// the prefix's registry: the programs folder, the Firebird server's instance
// and the fonts key.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

// The same key path, in wide form for the direct registry calls and in UTF-8 for
// MachineRegistryString; the two must stay equal.
const wchar_t kIstanze[] = L"SOFTWARE\\Firebird Project\\Firebird Server\\Instances";
const char kIstanzeUtf8[] = "SOFTWARE\\Firebird Project\\Firebird Server\\Instances";

// Writes HKLM\kIstanze values in one view of the registry and removes the key when it goes.
class ChiaveFirebird {
public:
    // vista_ is KEY_WOW64_32KEY or KEY_WOW64_64KEY and picks the registry view for both creating
    // and deleting the key. A failed creation is only an expectation, so h_ may stay null.
    explicit ChiaveFirebird(REGSAM vista) : vista_(vista) {
        EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kIstanze, 0, nullptr, 0, KEY_WRITE | vista_, nullptr, &h_,
                                  nullptr),
                  ERROR_SUCCESS);
    }
    ~ChiaveFirebird() {
        if (h_) RegCloseKey(h_);
        // Only the Instances leaf is deleted; any parent keys created with it stay.
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kIstanze, vista_, 0);
    }
    void Testo(const wchar_t* nome, const std::wstring& valore, DWORD tipo = REG_SZ) {
        // The size in bytes includes the terminating NUL: for L"abc" it is (3 + 1) * 2 = 8.
        EXPECT_EQ(RegSetValueExW(h_, nome, 0, tipo, reinterpret_cast<const BYTE*>(valore.c_str()),
                                 static_cast<DWORD>((valore.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    void Numero(const wchar_t* nome, DWORD valore) {
        EXPECT_EQ(RegSetValueExW(h_, nome, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&valore), sizeof valore),
                  ERROR_SUCCESS);
    }

private:
    REGSAM vista_;
    HKEY h_ = nullptr;
};

std::string CartellaWindows() {
    wchar_t buf[MAX_PATH] = {};
    const UINT n = GetWindowsDirectoryW(buf, MAX_PATH);
    // n is the count of characters copied, without the NUL; on failure it is 0 and the result is
    // empty.
    return Utf8(std::wstring(buf, n));
}

}  // namespace

TEST(Registro, ProgramsFolderIsThe32BitOne) {
    // The program has always been a 32-bit one: on 64-bit Windows its programs go under "(x86)".
    // A prefix made without Wine's 32-bit half lacks the value that 64-bit Windows has in
    // the 32-bit view: it is written as Windows has it.
    const wchar_t chiave[] = L"Software\\Microsoft\\Windows\\CurrentVersion";
    HKEY h = nullptr;
    // KEY_WOW64_32KEY opens the 32-bit view; the value is written only when it is absent, so an
    // existing one is kept.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, chiave, 0, nullptr, 0, KEY_READ | KEY_WRITE | KEY_WOW64_32KEY,
                              nullptr, &h, nullptr),
              ERROR_SUCCESS);
    if (RegQueryValueExW(h, L"ProgramFilesDir", nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        const std::wstring x86 = L"C:\\Program Files (x86)";
        RegSetValueExW(h, L"ProgramFilesDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(x86.c_str()),
                       static_cast<DWORD>((x86.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(h);
    wchar_t vista64[MAX_PATH] = {};
    DWORD byte = sizeof vista64;
    // RRF_SUBKEY_WOW6464KEY reads the 64-bit view, which must differ from the 32-bit answer that
    // ProgramsFolder gives below.
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, chiave, L"ProgramFilesDir", RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY,
                           nullptr, vista64, &byte),
              ERROR_SUCCESS);
    EXPECT_EQ(Utf8(vista64), "C:\\Program Files");

    EXPECT_EQ(platform::ProgramsFolder(), "C:\\Program Files (x86)");
    EXPECT_TRUE(platform::IsWindows64());
}

TEST(Registro, FirebirdInstanceIsReadFromThe32BitView) {
    // The non-ASCII folder name checks the UTF-8 round trip through the registry.
    const std::string cartella = "C:\\Program Files (x86)\\Firebird è\\Firebird_2_5\\";
    {
        ChiaveFirebird chiave(KEY_WOW64_32KEY);
        chiave.Testo(L"DefaultInstance", Wide(cartella));
        chiave.Numero(L"Porta", 3050);
        chiave.Testo(L"Espanso", L"%ProgramFiles%\\Firebird", REG_EXPAND_SZ);
        EXPECT_EQ(platform::MachineRegistryString(kIstanzeUtf8, "DefaultInstance"), cartella);
        // A REG_EXPAND_SZ value comes back as written, with %ProgramFiles% not expanded.
        EXPECT_EQ(platform::MachineRegistryString(kIstanzeUtf8, "Espanso"), "%ProgramFiles%\\Firebird");
        // A REG_DWORD is not a string: no answer, with ERROR_INVALID_DATA.
        EXPECT_FALSE(platform::MachineRegistryString(kIstanzeUtf8, "Porta"));
        EXPECT_EQ(platform::LastErrorCode(), ERROR_INVALID_DATA);
        EXPECT_FALSE(platform::MachineRegistryString(kIstanzeUtf8, "Mancante"));
        EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_NOT_FOUND);
    }
    // A 64-bit server's key alone is not the one the program looks at.
    ChiaveFirebird chiave64(KEY_WOW64_64KEY);
    chiave64.Testo(L"DefaultInstance", L"C:\\Program Files\\Firebird\\Firebird_3_0\\");
    // With the key only in the 64-bit view, the lookup finds nothing.
    EXPECT_FALSE(platform::MachineRegistryString(kIstanzeUtf8, "DefaultInstance"));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_NOT_FOUND);
}

TEST(Registro, FontIsCopiedOnceAndRegistered) {
    const std::string fonts = platform::FontsFolder();
    // The last argument TRUE makes the ordinal comparison ignore case, since the two paths may be
    // cased differently.
    EXPECT_EQ(CompareStringOrdinal(Wide(fonts).c_str(), -1, Wide(CartellaWindows() + "\\Fonts").c_str(), -1, TRUE),
              CSTR_EQUAL)
        << fonts;
    CartellaProva cartella("font");
    // The process id keeps concurrent runs from sharing one file in the system fonts folder.
    const std::string nome = "QuorvaneProva" + std::to_string(GetCurrentProcessId()) + ".ttf";
    // The test only checks the registry value, so the bytes need not be a real font.
    ASSERT_TRUE(ScriviFile(cartella.File(nome), "non un vero font"));
    const std::string copia = fonts + "\\" + nome;
    ASSERT_TRUE(platform::CopyFileTo(cartella.File(nome), copia, true));
    EXPECT_FALSE(platform::CopyFileTo(cartella.File(nome), copia, true));
    EXPECT_EQ(platform::LastErrorCode(), ERROR_FILE_EXISTS);

    // The value is named after the file, and its data is the bare file name, relative to the fonts
    // folder.
    EXPECT_TRUE(platform::RegisterFont(nome));
    const wchar_t chiave[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    wchar_t valore[MAX_PATH] = {};
    DWORD byte = sizeof valore;
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, chiave, Wide(nome).c_str(), RRF_RT_REG_SZ, nullptr, valore, &byte),
              ERROR_SUCCESS);
    EXPECT_EQ(Utf8(valore), nome);

    // Cleanup is done by hand because the copy lies in the fonts folder, outside CartellaProva; it
    // is skipped when an earlier ASSERT ends the test.
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, chiave, 0, KEY_SET_VALUE, &h) == ERROR_SUCCESS) {
        RegDeleteValueW(h, Wide(nome).c_str());
        RegCloseKey(h);
    }
    DeleteFileW(Wide(copia).c_str());
}
