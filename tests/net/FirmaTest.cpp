// Signed publications end to end: keys made by "quorvane-server keygen",
// archives and version files signed by "publish --sign", the real download
// manager deciding by [SERVER] RequireSignature and ChiavePubblica.
#include "FileProva.h"
#include "aggiornamento/DownloadFile.h"
#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "net/NoteVersione.h"
#include "net/VerificaPubblicazione.h"
#include "pubblicazione/IndicePubblicazione.h"
#include "net/VersioneApp.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// `codice` stays -1 whenever `Server` could not run the process to a normal end, so a check
// against 0 fails for those too.
struct Esecuzione {
    int codice = -1;
    QByteArray uscita;
};

// Runs the server executable with `argomenti`, capturing its output, and waits up to 60 seconds. A
// failed start, a timeout or an abnormal exit all return the default `{-1, empty}`.
Esecuzione Server(const QStringList& argomenti) {
    ProcessoFiglio p;
    ProcessoFiglio::Opzioni o;
    o.catturaUscita = true;
    if (!p.Avvia(ServerProcess::Executable(), argomenti, o) || !p.AttendiFine(60000) || !p.UscitaNormale()) return {};
    return {p.CodiceUscita(), p.Uscita()};
}

}  // namespace

TEST(Chiavi, KeygenWritesAPrivateSecretKeyAndNeverOverwritesIt) {
    QTemporaryDir dir;
    const QString chiave = dir.filePath(QStringLiteral("maker.key"));
    // `keygen` prints the new public key on standard output, which the checks below decode.
    const Esecuzione e = Server({QStringLiteral("keygen"), QStringLiteral("--out"), chiave});
    ASSERT_EQ(e.codice, 0);
    // Nobody but its owner may read the secret key.
    const QFileDevice::Permissions permessi = QFile::permissions(chiave);
    EXPECT_TRUE(permessi.testFlag(QFileDevice::ReadOwner));
    // Masking every group and other bit must leave no bit set, so only the owner's bits may
    // remain.
    EXPECT_EQ(permessi & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // 32 bytes is the Ed25519 public key size, and `DecodificaChiave` returns an empty array for
    // text that does not decode to exactly that length.
    const QByteArray pubblica = DecodificaChiave(e.uscita, 32);
    EXPECT_EQ(pubblica.size(), 32);
    EXPECT_EQ(DecodificaChiave(Leggi(chiave + QStringLiteral(".pub")), 32), pubblica);

    const QByteArray prima = Leggi(chiave);
    // A second `keygen` onto an existing key must fail with a nonzero code and leave the secret
    // file byte for byte as it was.
    EXPECT_NE(Server({QStringLiteral("keygen"), QStringLiteral("--out"), chiave}).codice, 0);
    EXPECT_EQ(Leggi(chiave), prima);

    // The sign command's signature holds for the file and its public key only.
    const QString file = dir.filePath(QStringLiteral("Setup.msi"));
    Scrivi(file, "installer bytes");
    ASSERT_EQ(Server({QStringLiteral("sign"), QStringLiteral("--key"), chiave, file}).codice, 0);
    // The `.sig` file must decode to 64 bytes, the Ed25519 signature size.
    const QByteArray firma = DecodificaChiave(Leggi(file + QStringLiteral(".sig")), 64);
    EXPECT_TRUE(VerificaFirmaFile(file, firma, pubblica));
    // One extra byte in the data, or the public key of a fresh pair, must each make the check
    // fail.
    EXPECT_FALSE(VerificaFirmaDati("installer bytes!", firma, pubblica));
    EXPECT_FALSE(VerificaFirmaFile(file, firma, NuoveChiaviEd25519().Pubblica));
    // As sha256sum writes it.
    EXPECT_EQ(Leggi(file + QStringLiteral(".sha256")),
              "e34210a6de4f653edf588301431c3d69a633638cbf587345cc50a7fed9f38f4c  Setup.msi\n");
}

TEST(Chiavi, KeysAndSignaturesAreReadInTheirWrittenForms) {
    // One fixed 32-byte value, written out in each form the cases below try.
    const QByteArray chiave = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    struct Caso {
        const char* nome;
        QByteArray testo;
        QByteArray atteso;
    };
    // An empty expectation means the text must be rejected. Here 31 bytes are one short of the
    // asked 32, and the words do not decode to 32 bytes.
    const Caso casi[] = {
        {"base64 with a line end", chiave.toBase64() + "\r\n", chiave},
        {"hex, upper case", chiave.toHex().toUpper(), chiave},
        {"raw bytes", chiave, chiave},
        {"too short", chiave.left(31).toBase64(), {}},
        {"not base64", "this is no key at all, just words!!", {}},
        {"empty", {}, {}},
    };
    for (const Caso& c : casi) {
        // SCOPED_TRACE adds the case name to any failure inside this iteration.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DecodificaChiave(c.testo, 32), c.atteso);
    }
}

namespace {

// A home folder with Mondrix 21.04 and a server that publishes 21.05.
class Firma : public ::testing::Test {
protected:
    // Needs a running server and points the update settings at it. It then makes a fresh maker key
    // in a temporary folder and hooks the end of every download, so `Aggiorna` can tell a placed
    // file from a refused one.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.UseAsUpdateServer();
        chiave = QString(chiavi.path() + QStringLiteral("/maker.key"));
        const Esecuzione e = Server({QStringLiteral("keygen"), QStringLiteral("--out"), chiave});
        ASSERT_EQ(e.codice, 0);
        // The printed public key, trimmed of its line end, is the text later written to
        // ChiavePubblica.
        pubblica = QString::fromLatin1(e.uscita.trimmed());
        // One entry per finished download, true when the manager aborted it; `Aggiorna` reads only
        // the first.
        manager.OnReceiveFileEnd = [this](QObject*, qint64, bool& aborted, QObject*, TItemDownload*, QString&, int&) {
            fini << aborted;
        };
    }

    // Publishes Mondrix 21.05, signed with the maker's key when `firmata`.
    void Pubblica(bool firmata) {
        const QString exe = server.Root() + QStringLiteral("exe/Mondrix.exe");
        ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.0.0")));
        // `nuovo` keeps the exact bytes that a successful update must leave in the home folder.
        nuovo = Leggi(exe);
        QStringList args;
        if (firmata) args << QStringLiteral("--sign") << chiave;
        // The executable goes last, after the optional `--sign` and its key.
        ASSERT_TRUE(server.Publish(args << exe));
    }

    // `richiesta`: [SERVER] RequireSignature as written, empty for none.
    void Impostazioni(const QString& chiavePubblica, const QString& richiesta) {
        IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), chiavePubblica, false, true);
        IniStr(QStringLiteral("SERVER"), QStringLiteral("RequireSignature"), richiesta, false, true);
    }
    // The bool overload always writes "1" or "0". An empty RequireSignature, which lets the key
    // alone decide, needs the string overload.
    void Impostazioni(const QString& chiavePubblica, bool obbligatoria) {
        Impostazioni(chiavePubblica, obbligatoria ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A server that publishes no index: each file's own signature decides.
    void SenzaIndice() { QFile::remove(server.Root() + QStringLiteral("quorvane-index.txt")); }
    // A home folder that has seen no index.
    void DimenticaIndici() { QFile::remove(home.File(QStringLiteral("upgidx.dat"))); }

    // The published index changed by `cambia` and signed again with `segreta`
    // (the maker's key unless another is given).
    void RiscriviIndice(const std::function<void(TIndicePubblicazione&)>& cambia, QByteArray segreta = {}) {
        // Without a given key, re-signs with the maker's secret key, which the key file holds as
        // 64 bytes.
        if (segreta.isEmpty()) segreta = DecodificaChiave(Leggi(chiave), 64);
        const QString file = server.Root() + QStringLiteral("quorvane-index.txt");
        TIndicePubblicazione indice;
        // The published index must first read back as valid under the maker's public key; only
        // then is it changed and signed again.
        ASSERT_TRUE(LeggiIndice(Leggi(file), DecodificaChiave(pubblica.toLatin1(), 32), indice, nullptr));
        cambia(indice);
        const QByteArray testo = ComponiIndice(indice, segreta);
        // An empty text from `ComponiIndice` means the index could not be composed, and the test
        // stops here.
        ASSERT_FALSE(testo.isEmpty());
        Scrivi(file, testo);
    }

    // Asks for the latest Mondrix as the store does (version file, then archive); true when it was placed.
    bool Aggiorna() {
        // The settings and the serials of the indexes seen stay.
        for (const QString& name : QDir(home.Path()).entryList(QDir::Files))
            if (!name.endsWith(QLatin1String(".ini")) && name != QLatin1String("upgidx.dat")) QFile::remove(home.File(name));
        // The old 21.04 executable is written back each time, so a placed update shows as changed
        // bytes.
        home.Write(QStringLiteral("Mondrix.exe"), vecchio);
        // Cleared before the download starts, so the wait below sees only this download's end.
        fini.clear();
        manager.AddDownload(QStringLiteral("Mondrix.exe"), nullptr, QStringLiteral("Mondrix.exe"), true, {});
        // Runs the event loop until the download ends or 30 seconds pass.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fini.isEmpty(); }, 30000));
        const QStringList files = QDir(home.Path()).entryList(QDir::Files);
        // With no entry, as after a timeout, the default `true` counts as refused, so the home
        // folder is still checked as unchanged.
        if (fini.value(0, true)) {
            // Refused: the home folder holds what it held.
            EXPECT_EQ(home.Read(QStringLiteral("Mondrix.exe")), vecchio);
            // A refusal must leave only the old `Mondrix.exe`, with no archive or other Mondrix
            // file beside it.
            EXPECT_EQ(files.filter(QStringLiteral("Mondrix")), QStringList{QStringLiteral("Mondrix.exe")});
            // No name containing a tilde may be left behind either.
            EXPECT_TRUE(files.filter(QStringLiteral("~")).isEmpty()) << files.join(u' ').toStdString();
            return false;
        }
        EXPECT_EQ(home.Read(QStringLiteral("Mondrix.exe")), nuovo);
        return true;
    }

    TempHome home;
    ServerProcess server;
    QTemporaryDir chiavi;
    QString chiave, pubblica;
    QByteArray nuovo;
    // The 21.04 executable that every update starts from.
    const QByteArray vecchio = PeEseguibile(QStringLiteral("21.4.0.0"));
    TDownloadFile manager;
    // Filled by the download-end hook set in SetUp.
    QList<bool> fini;
};

}  // namespace

TEST_F(Firma, TheSettingsDecideWhatIsPlaced) {
    // The public key of a pair unrelated to the maker's, used for the "another key" cases.
    const QString altra = QString::fromLatin1(NuoveChiaviEd25519().Pubblica.toBase64());
    struct Caso {
        const char* nome;
        bool firmata;
        bool conChiave;
        bool altraChiave;
        const char* richiesta;  // RequireSignature as written ("": none)
        bool posato;
    };
    // With a key and no RequireSignature, signatures are required. With neither, unsigned files
    // are placed. RequireSignature=1 without a key refuses even signed files, and a signature that
    // fails under the key refuses the file even when signatures are optional.
    const Caso casi[] = {
        {"signed, checked", true, true, false, "0", true},
        {"signed, required", true, true, false, "1", true},
        {"signed, a key alone requires it", true, true, false, "", true},
        {"unsigned server, signature relaxed", false, true, false, "0", true},
        {"unsigned server, a key alone requires it", false, true, false, "", false},
        {"unsigned server, no key (the default)", false, false, false, "", true},
        {"unsigned server, signature required", false, true, false, "1", false},
        {"required without a key", true, false, false, "1", false},
        {"signed by another key, not required", true, true, true, "0", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Empties the published folder so each case starts with only what it publishes itself.
        for (const QString& f : QDir(server.Root() + QStringLiteral("quorvane")).entryList(QDir::Files))
            QFile::remove(server.Root() + QStringLiteral("quorvane/") + f);
        // No index on the server and none remembered at home, so only each file's own signature
        // decides.
        SenzaIndice();
        DimenticaIndici();
        Pubblica(c.firmata);
        Impostazioni(c.conChiave ? (c.altraChiave ? altra : pubblica) : QString(), QString::fromLatin1(c.richiesta));
        EXPECT_EQ(Aggiorna(), c.posato);
    }
}

TEST_F(Firma, AlteredPublicationsAreRefusedEvenWhenSignaturesAreOptional) {
    const QString cartella = server.Root() + QStringLiteral("quorvane/");
    struct Caso {
        const char* nome;
        std::function<void()> altera;
    };
    const Caso casi[] = {
        // Another archive, with a hash that fits it: only the signature tells.
        {"archive replaced, hash rewritten", [&] {
             QFile::remove(cartella + QStringLiteral("Mondrix2105.zip"));
             ASSERT_TRUE(QFile::copy(cartella + QStringLiteral("Altro100.zip"), cartella + QStringLiteral("Mondrix2105.zip")));
             Scrivi(cartella + QStringLiteral("Mondrix2105.zip.sha256"), Leggi(cartella + QStringLiteral("Altro100.zip.sha256")));
         }},
        {"version file pointing elsewhere", [&] { Scrivi(cartella + QStringLiteral("mondrix.ver"), "Altro|100|01062021\r\n"); }},
        {"signature of another file", [&] {
             Scrivi(cartella + QStringLiteral("Mondrix2105.zip.sig"), Leggi(cartella + QStringLiteral("Altro100.zip.sig")));
         }},
        {"damaged signature text", [&] { Scrivi(cartella + QStringLiteral("Mondrix2105.zip.sig"), "<html>not here</html>"); }},
    };
    // Signatures are optional here, but a key is set, so a signature that is present and wrong
    // must still refuse the file.
    Impostazioni(pubblica, false);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString altro = server.Root() + QStringLiteral("exe/Altro.exe");
        ASSERT_TRUE(ScriviPe(altro, QStringLiteral("1.0.0.0")));
        ASSERT_TRUE(server.Publish({QStringLiteral("--sign"), chiave, altro}));
        // Publishing Mondrix again restores any file the previous case altered, and the first
        // update proves the untouched publication is placed.
        Pubblica(true);
        SenzaIndice();
        ASSERT_TRUE(Aggiorna());  // as published, it is placed
        c.altera();
        EXPECT_FALSE(Aggiorna());
    }
}

TEST_F(Firma, ASignatureThatCannotBeFetchedRefusesTheFile) {
    Pubblica(true);
    SenzaIndice();
    Impostazioni(pubblica, false);
    // Restarts the server so that it answers 500 only for `.sig` requests. The signature is then
    // missing, not wrong, and the file must still be refused with signatures optional.
    server.Restart({QStringLiteral("--status"), QStringLiteral("500"), QStringLiteral("--fault-only"), QStringLiteral(".sig")});
    server.UseAsUpdateServer();
    EXPECT_FALSE(Aggiorna());
}

TEST_F(Firma, PublishingUnsignedRemovesAnEarlierSignature) {
    Pubblica(true);
    ASSERT_TRUE(QFile::exists(server.Root() + QStringLiteral("quorvane/Mondrix2105.zip.sig")));
    SenzaIndice();
    Pubblica(false);
    // The unsigned publication also removes the version file's signature, not only the archive's.
    EXPECT_FALSE(QFile::exists(server.Root() + QStringLiteral("quorvane/Mondrix2105.zip.sig")));
    EXPECT_FALSE(QFile::exists(server.Root() + QStringLiteral("quorvane/mondrix.ver.sig")));
    Impostazioni(pubblica, false);
    // With nothing signed and RequireSignature=0, the key alone does not refuse the update.
    EXPECT_TRUE(Aggiorna());
}

// Release notes are read only as the maker signed them; none published, none shown.
TEST_F(Firma, ReleaseNotesAreReadOnlyAsSigned) {
    const QString exe = server.Root() + QStringLiteral("exe/Mondrix.exe");
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.0.0")));
    const QString note = chiavi.path() + QStringLiteral("/note.md");
    // UTF-8 bytes of the notes. The expected text below lacks the final line end, so the reader
    // drops it.
    Scrivi(note, "# Novit\xC3\xA0\n\nStampa pi\xC3\xB9 veloce.\n");
    ASSERT_TRUE(server.Publish({QStringLiteral("--sign"), chiave, QStringLiteral("--notes"), note, exe}));
    // Signatures are required here, so the notes are read only when their signature holds.
    Impostazioni(pubblica, true);
    const QString archivio = server.BaseUrl() + QStringLiteral("/quorvane/Mondrix2105.zip");
    EXPECT_EQ(LeggiNoteVersione(archivio), QStringLiteral("# Novità\n\nStampa più veloce."));

    // The notes are published beside the archive under the archive's base name.
    const QString pubblicate = server.Root() + QStringLiteral("quorvane/Mondrix2105.notes.md");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    // The cases are not reset between runs: each one adds to the changes before it. The notes stay
    // altered once the first case changes them, and the last case removes them altogether.
    const Caso casi[] = {
        {"changed after signing, with the index", [&] { Scrivi(pubblicate, "# Scarica qui\n"); }},
        {"changed after signing, without an index", [&] { SenzaIndice(); DimenticaIndici(); }},
        {"no signature beside them", [&] { QFile::remove(pubblicate + QStringLiteral(".sig")); }},
        {"none published", [&] { QFile::remove(pubblicate); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        EXPECT_EQ(LeggiNoteVersione(archivio), QString());
    }
}

TEST_F(Firma, WithAKeyTheIndexDecidesWhatIsPlaced) {
    const QString mondrix = QStringLiteral("quorvane/Mondrix2105.zip");
    struct Caso {
        const char* nome;
        // Every case must refuse or place as listed, but only a non-empty `log` is also looked for
        // in the log.
        std::function<void()> prepara;  // after a signed publishing and one update that saw its index
        bool conChiave;
        bool posato;
        const char* log;  // what the log says of it; "": nothing in particular
    };
    const Caso casi[] = {
        {"as published", [] {}, true, true, ""},
        {"signed by another key", [&] { RiscriviIndice([](TIndicePubblicazione&) {}, NuoveChiaviEd25519().Segreta); }, true,
         false, "Firma dell'indice della pubblicazione non valida"},
        {"the archive is not listed (nor its hash file, which would vouch for it)", [&] {
             RiscriviIndice([&](TIndicePubblicazione& i) {
                 i.Voci.remove(mondrix);
                 i.Voci.remove(mondrix + QStringLiteral(".sha256"));
             });
         }, true, false, "File non elencato nell'indice della pubblicazione"},
        {"the archive's entry names other bytes",
         [&] { RiscriviIndice([&](TIndicePubblicazione& i) { i.Voci[mondrix].Sha256 = QByteArray(64, 'a'); }); }, true, false,
         "non corrisponde all'indice della pubblicazione"},
        {"expired less than a day ago (clock skew)",
         [&] { RiscriviIndice([](TIndicePubblicazione& i) { i.Scadenza = QDateTime::currentDateTimeUtc().addSecs(-23 * 3600); }); },
         true, true, ""},
        {"gone after one was seen", [&] { SenzaIndice(); }, true, false, "Indice della pubblicazione mancante (HTTP 404)"},
        {"never published: the files' own signatures", [&] { SenzaIndice(); DimenticaIndici(); }, true, true,
         "non pubblica un indice firmato"},
        {"without a key the index is not read", [&] { Scrivi(server.Root() + QStringLiteral("quorvane-index.txt"), "garbage"); },
         false, true, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case starts from a fresh signed publication and a first update with the key and no
        // RequireSignature. That update must place the file and leave `upgidx.dat` behind.
        DimenticaIndici();
        SenzaIndice();
        Pubblica(true);
        Impostazioni(pubblica, QString());
        ASSERT_TRUE(Aggiorna());
        ASSERT_TRUE(QFile::exists(home.File(QStringLiteral("upgidx.dat"))));
        c.prepara();
        // Dropping the key only after `prepara` shows that the garbage index is never read.
        if (!c.conChiave) Impostazioni(QString(), QString());
        EXPECT_EQ(Aggiorna(), c.posato);
        // On failure, prints the last 600 characters of the log.
        if (*c.log) EXPECT_TRUE(TestoLog().contains(QString::fromUtf8(c.log))) << TestoLog().right(600).toStdString();
    }
}

TEST_F(Firma, TheRuleInForceIsLoggedAtStart) {
    struct Caso {
        const char* nome;
        bool conChiave;
        const char* richiesta;
        const char* log;
    };
    const Caso casi[] = {
        {"a key alone", true, "", "Firme richieste: la chiave"},
        {"a key, relaxed", true, "0", "Firme non richieste ([SERVER] RequireSignature=0)"},
        {"required without a key", false, "1", "Firme richieste ma nessuna chiave valida"},
        {"neither", false, "", "Nessuna chiave in [SERVER] ChiavePubblica"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Impostazioni(c.conChiave ? pubblica : QString(), QString::fromLatin1(c.richiesta));
        // Only the text logged after this point is searched, so lines from earlier cases cannot
        // match.
        const qsizetype prima = TestoLog().size();
        LogRegolaFirme();
        EXPECT_TRUE(TestoLog().mid(prima).contains(QString::fromUtf8(c.log))) << TestoLog().mid(prima).toStdString();
    }
}

// Lookups run together keep each application's own answer and its own checks:
// the index read once for all, or each file's signature read beside it.
TEST_F(Firma, LookupsTogetherAnswerAndCheckEachApplicationAsAlone) {
    for (const auto& [nome, versione] : {std::pair{"Altro", "1.0.0.0"}, std::pair{"Terzo", "3.2.0.0"}}) {
        const QString exe = server.Root() + QStringLiteral("exe/%1.exe").arg(QLatin1String(nome));
        ASSERT_TRUE(ScriviPe(exe, QString::fromLatin1(versione)));
        ASSERT_TRUE(server.Publish({QStringLiteral("--sign"), chiave, exe}));
    }
    struct Caso {
        const char* nome;
        bool indice;
        bool conChiave;
        bool altroAccettato;  // its version file was rewritten after publishing
        int statusAssente;    // 0: refused before it was asked for (no signature beside it)
    };
    const Caso casi[] = {
        {"the server's index", true, true, false, 404},
        {"each file's signature", false, true, false, 0},
        {"no key: nothing checked", true, false, true, 404},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DimenticaIndici();
        Pubblica(true);
        if (!c.indice) SenzaIndice();
        // Rewritten after publishing, so `altro.ver` no longer fits its signature or its index
        // entry. It is accepted only when no key checks it.
        server.Write(QStringLiteral("quorvane/altro.ver"), "Altro|999|01062021\r\n");
        Impostazioni(c.conChiave ? pubblica : QString(), QString());
        // Four lookups in one call, answered in the order asked; `Assente.exe` was never
        // published.
        const QList<TEsitoVersione> esiti = LeggiVersioniApp(
            {QStringLiteral("Mondrix.exe"), QStringLiteral("Assente.exe"), QStringLiteral("Altro.exe"), QStringLiteral("Terzo.exe")});
        ASSERT_EQ(esiti.size(), 4);
        EXPECT_TRUE(esiti[0].Trovata);
        EXPECT_EQ(esiti[0].Versione.intVersione, 2105);
        EXPECT_FALSE(esiti[1].Trovata);
        // With the index, the absent file is asked for and answered 404. Without it, it is refused
        // before any request, so its status stays 0.
        EXPECT_EQ(esiti[1].Status, c.statusAssente);
        EXPECT_EQ(esiti[2].Trovata, c.altroAccettato);
        EXPECT_EQ(esiti[2].Versione.intVersione, c.altroAccettato ? 999 : 0);
        EXPECT_TRUE(esiti[3].Trovata);
        EXPECT_EQ(esiti[3].Versione.NomeFile, QStringLiteral("Terzo"));
        EXPECT_EQ(esiti[3].Versione.intVersione, 302);
    }
}
