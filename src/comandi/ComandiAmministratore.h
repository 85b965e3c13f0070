#pragma once
// The command line's work on the home folder: the list of its applications
// with their installed and published versions, and their updates through the
// update service, with progress on the terminal and a line per application.
#include "comandi/RigaDiComando.h"

#include <cstdio>

// Runs `comando` (Elenco, Aggiorna or AggiornaTutto), writing to `out` and
// `err`; the exit code.
int EseguiComando(const TComando& comando, std::FILE* out, std::FILE* err);
