#pragma once
// Helpers of the Win32 backend's tests: UTF-8/UTF-16, scratch folders, and
// this test program started again as a child in one of its helper roles.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "common/platform/Win32Text.h"

#include <string>
#include <vector>

using platform::win32::Wide;
std::string Utf8(const std::wstring& w);

// The folder of this executable, no trailing separator.
std::string CartellaEseguibile();

// A new empty folder under the system's temporary folder, removed with all
// it holds when the object goes.
class CartellaProva {
public:
    explicit CartellaProva(const std::string& nome);
    ~CartellaProva();
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;
    const std::string& Percorso() const { return percorso_; }
    std::string File(const std::string& nome) const { return percorso_ + "\\" + nome; }

private:
    std::string percorso_;
};

// Writes `contenuto` to `percorso`, replacing it; false on failure.
bool ScriviFile(const std::string& percorso, const std::string& contenuto);
// The whole file; empty when it cannot be read.
std::string LeggiFile(const std::string& percorso);
// The names in `cartella`, sorted.
std::vector<std::string> NomiIn(const std::string& cartella);

// Runs this test program with `argomenti` (no spaces or quotes in them) and
// waits for it; its exit code, or -1 when it could not be started.
int EseguiFiglio(const std::vector<std::string>& argomenti);

// Waits up to 60 s for `percorso` to exist; false when it does not appear.
bool AttendiFile(const std::string& percorso);

// The helper roles of the child: each returns the child's exit code, or -1
// when the command line asks for none of them.
int RuoloFiglio();
