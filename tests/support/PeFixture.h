#pragma once
// Real Windows executables for tests: templates built at build time by
// mingw-w64's windres and linker (scripts/make-pe.sh), copied and patched
// here to the version and description a test needs.
#include <QByteArray>
#include <QString>

// A PE executable whose version resource has file and product version
// `versione` ("MAJOR.MINOR.RELEASE.BUILD", each 0..65535), the FileDescription
// `descrizione` (at most 126 characters) and one translation, Italian /
// windows-1252 ("041004e4"). A 64-bit (PE32+) console program, or with
// `a32bit` a 32-bit (PE32) one, as the maker's programs are. Empty when the
// arguments are out of range.
QByteArray PeEseguibile(const QString& versione, const QString& descrizione = QStringLiteral("Programma di prova"),
                        bool a32bit = false);

// Writes PeEseguibile(...) at `percorso`, making its folder. False on failure.
bool ScriviPe(const QString& percorso, const QString& versione,
              const QString& descrizione = QStringLiteral("Programma di prova"), bool a32bit = false);

// Sets the file and product version of the fixed version block that
// `eseguibile` carries (a PE file's resource, or the program's own ELF build).
bool ImpostaVersioneFissa(QByteArray& eseguibile, const QString& versione);

// The templates as built, for the failure paths: a version resource without
// \VarFileInfo\Translation, and a PE file with no version resource at all.
QString PeSenzaTraduzione();
QString PeSenzaVersione();
