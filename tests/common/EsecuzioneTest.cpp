// Launching with argument lists: what the started program receives is
// recorded by a small script and must be exactly what was passed.
#include "common/Esecuzione.h"
#include "support/Registratore.h"
#include "support/ScopedEnv.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

// The recording script sits inside the working folder under a name with a space, and the expected
// record is cartella followed by the arguments, so the first recorded entry is compared with the
// folder the program ran in.
TEST(EseguiProgramma, ArgumentsArriveVerbatimInTheWorkingFolder) {
    TempHome home;
    const QString cartella = home.File("cartella con spazi");
    ScriviRegistratore(home, "cartella con spazi/mio programma", home.File("argomenti.txt"));
    // Quotes, a semicolon, shell expansions, a wildcard and an empty string: any joining of the
    // list into one command line would change, expand or drop one of them and break the equality.
    const QStringList parametri = {"NOISTANZACONTROL", "a \"b\" c; rm -rf ~", "$HOME `id` *", "", "--opzione"};
    EseguiProgramma(cartella, "mio programma", parametri);
    EXPECT_EQ(AttendiRegistrazione(home.File("argomenti.txt")), QStringList{cartella} + parametri);
}

TEST(EseguiProgramma, DocumentsAndMissingProgramsDoNotLaunchAProgram) {
    TempHome home;
    ScriviRegistratore(home, "bin/xdg-open", home.File("aperto.txt"));
    // Putting home/bin first on PATH makes the recording xdg-open win over any system one, for as
    // long as path lives.
    ScopedEnv path("PATH", (home.File("bin") + ":" + qgetenv("PATH")).toUtf8());
    // A missing program must start nothing; the only opening the check below accepts is the one
    // for nota.txt.
    EseguiProgramma(home.Path(), "manca.exe");
    // A document is not executed but opened in its application.
    home.Write("nota.txt", "#!/bin/sh\ntouch eseguito\n");
    EseguiProgramma(home.Path(), "nota.txt", {"ignorato"});
    // mid(1) drops the first recorded entry, leaving only the arguments; the one argument must be
    // the document's path, with "ignorato" not passed on.
    EXPECT_EQ(AttendiRegistrazione(home.File("aperto.txt")).mid(1), QStringList{home.File("nota.txt")});
    EXPECT_FALSE(QFile::exists(home.File("eseguito")));
}

TEST(ApriDocumento, PassesTheTrimmedTargetAsOneArgument) {
    const struct { const char* caso; QString testo; QString atteso; } casi[] = {
        {"indirizzo", "  https://example.invalid/a?b=1&c=\"2\";d  ", "https://example.invalid/a?b=1&c=\"2\";d"},
        {"file con spazi", "/tmp/un documento; $(x).pdf", "/tmp/un documento; $(x).pdf"},
        {"nome che sembra un'opzione", "--help", "./--help"},
    };
    for (const auto& c : casi) {
        TempHome home;
        ScriviRegistratore(home, "bin/xdg-open", home.File("aperto.txt"));
        ScopedEnv path("PATH", (home.File("bin") + ":" + qgetenv("PATH")).toUtf8());
        ApriDocumento(c.testo);
        // The trimmed text, or "./--help" for a name starting with dashes, must arrive as a single
        // argument.
        EXPECT_EQ(AttendiRegistrazione(home.File("aperto.txt")).mid(1), QStringList{c.atteso}) << c.caso;
    }
}

TEST(ApriDocumento, BlankTextOpensNothingAndFoldersOpenInTheFileManager) {
    TempHome home;
    ScriviRegistratore(home, "bin/xdg-open", home.File("aperto.txt"));
    ScopedEnv path("PATH", (home.File("bin") + ":" + qgetenv("PATH")).toUtf8());
    ApriDocumento("   ");
    ApriCartella(home.File("una cartella"));
    // Only the folder was recorded, so the blank text started no opener.
    EXPECT_EQ(AttendiRegistrazione(home.File("aperto.txt")).mid(1), QStringList{home.File("una cartella")});
}
