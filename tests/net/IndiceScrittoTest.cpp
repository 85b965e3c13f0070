// The publication index as "quorvane-server publish", "sign" and "renew"
// keep it: what it lists, its serial, its expiry, and what they refuse.
#include "FileProva.h"
#include "common/FirmaEd25519.h"
#include "pubblicazione/IndicePubblicazione.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the server executable with the given arguments and a limit of 120000, and returns its exit
// code. The tests treat 0 as success.
int Comando(const QStringList& argomenti) { return ProcessoFiglio::Esegui(ServerProcess::Executable(), argomenti, {}, 120000); }

// Fixture: root is the published tree, chiavi holds the keys, and lavoro holds inputs kept outside
// the root. Each QTemporaryDir is removed with the fixture.
class IndiceScritto : public ::testing::Test {
protected:
    void SetUp() override {
        chiave = chiavi.filePath(QStringLiteral("maker.key"));
        ASSERT_EQ(Comando({QStringLiteral("keygen"), QStringLiteral("--out"), chiave}), 0);
        // keygen writes the public key next to the secret one as base64 in a .pub file. Decoded,
        // it must be the 32 bytes of an Ed25519 public key.
        pubblica = QByteArray::fromBase64(Leggi(chiave + QStringLiteral(".pub")).trimmed());
        ASSERT_EQ(pubblica.size(), 32);
    }

    // The trailing slash lets relative index paths be appended directly.
    QString Radice() const { return root.path() + u'/'; }

    int Pubblica(const QStringList& argomenti) {
        return Comando(QStringList{QStringLiteral("publish"), QStringLiteral("--root"), root.path()} + argomenti);
    }

    // The index as it is on disk, read and checked with the maker's public key.
    TIndicePubblicazione Indice() {
        TIndicePubblicazione indice;
        QString errore;
        // LeggiIndice checks the signature with the maker's key. On failure, the error text goes
        // into the test output and the returned index is what LeggiIndice left.
        EXPECT_TRUE(LeggiIndice(Leggi(Radice() + QStringLiteral("quorvane-index.txt")), pubblica, indice, &errore))
            << errore.toStdString();
        return indice;
    }

    // What the index must say of a file: its size and SHA-256 as they are now.
    void AttesoCome(const TIndicePubblicazione& indice, const QString& percorso, const QString& versione) {
        SCOPED_TRACE(percorso.toStdString());
        // ASSERT ends only this helper, so the checks below never read a missing entry.
        ASSERT_TRUE(indice.Voci.contains(percorso));
        const QByteArray byte = Leggi(Radice() + percorso);
        const TVoceIndice voce = indice.Voci.value(percorso);
        EXPECT_EQ(voce.Dimensione, byte.size());
        EXPECT_EQ(voce.Sha256, QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(voce.Versione, versione);
    }

    QTemporaryDir root, chiavi, lavoro;
    QString chiave;
    QByteArray pubblica;
};

}  // namespace

TEST_F(IndiceScritto, PublishListsEveryFileTheClientReadsAndSignsIt) {
    const QString vecchio = lavoro.filePath(QStringLiteral("old/Mondrix.exe"));
    const QString nuovo = lavoro.filePath(QStringLiteral("new/Mondrix.exe"));
    ASSERT_TRUE(ScriviPe(vecchio, QStringLiteral("21.4.0.0")));
    ASSERT_TRUE(ScriviPe(nuovo, QStringLiteral("21.5.0.0")));
    // The time is taken before publishing, so the expiry can be checked against a known window.
    const QDateTime prima = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(Pubblica({QStringLiteral("--sign"), chiave, QStringLiteral("--delta-from"), vecchio, nuovo}), 0);

    const TIndicePubblicazione indice = Indice();
    // Signatures are not listed: the index's own signature covers what they would.
    EXPECT_EQ(indice.Voci.keys(), (QStringList{QStringLiteral("quorvane/Mondrix2105.2104.zstpatch"),
                                               QStringLiteral("quorvane/Mondrix2105.2104.zstpatch.sha256"),
                                               QStringLiteral("quorvane/Mondrix2105.exe.sha256"),
                                               QStringLiteral("quorvane/Mondrix2105.zip"),
                                               QStringLiteral("quorvane/Mondrix2105.zip.sha256"),
                                               QStringLiteral("quorvane/mondrix.ver")}));
    AttesoCome(indice, QStringLiteral("quorvane/mondrix.ver"), QStringLiteral("2105"));
    AttesoCome(indice, QStringLiteral("quorvane/Mondrix2105.zip"), QStringLiteral("2105"));
    // Checksum files carry no version.
    AttesoCome(indice, QStringLiteral("quorvane/Mondrix2105.zip.sha256"), {});
    AttesoCome(indice, QStringLiteral("quorvane/Mondrix2105.2104.zstpatch"), QStringLiteral("2105"));
    // Thirty days by default.
    EXPECT_GE(indice.Scadenza.secsTo(prima.addDays(30)), -120);
    EXPECT_LE(indice.Scadenza.secsTo(prima.addDays(30)), 1);
    // A tampered byte breaks the signature.
    QByteArray testo = Leggi(Radice() + QStringLiteral("quorvane-index.txt"));
    // One changed digit in a signed line must make verification fail, here with no error text
    // requested.
    testo.replace("2105 quorvane/mondrix.ver", "2106 quorvane/mondrix.ver");
    TIndicePubblicazione alterato;
    EXPECT_FALSE(LeggiIndice(testo, pubblica, alterato, nullptr));
}

// The notes travel like the version file: signed, listed, and gone with a
// publication of the same archive that has none.
TEST_F(IndiceScritto, ReleaseNotesAreSignedListedAndRemovedWithoutNotes) {
    const QString exe = lavoro.filePath(QStringLiteral("Mondrix.exe"));
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.0.0")));
    const QString note = lavoro.filePath(QStringLiteral("note.md"));
    // UTF-8 Markdown bytes, which the published copy must match exactly.
    const QByteArray testo = "# Novit\xC3\xA0\n\n- *Stampa* pi\xC3\xB9 veloce\n";
    Scrivi(note, testo);
    // --notes copies the file to quorvane/Mondrix2105.notes.md beside a .sig, and lists it under
    // version 2105.
    ASSERT_EQ(Pubblica({QStringLiteral("--sign"), chiave, QStringLiteral("--notes"), note, exe}), 0);
    const QString percorso = QStringLiteral("quorvane/Mondrix2105.notes.md");
    EXPECT_EQ(Leggi(Radice() + percorso), testo);
    AttesoCome(Indice(), percorso, QStringLiteral("2105"));
    // The .sig file holds a base64 signature of the notes bytes, checked with the maker's public
    // key.
    const QByteArray firma = QByteArray::fromBase64(Leggi(Radice() + percorso + QStringLiteral(".sig")).trimmed());
    EXPECT_TRUE(VerificaFirmaDati(testo, firma, pubblica));

    // Publishing the same program without --notes removes the notes file, its signature and its
    // index entry.
    ASSERT_EQ(Pubblica({QStringLiteral("--sign"), chiave, exe}), 0);
    EXPECT_FALSE(QFile::exists(Radice() + percorso));
    EXPECT_FALSE(QFile::exists(Radice() + percorso + QStringLiteral(".sig")));
    EXPECT_FALSE(Indice().Voci.contains(percorso));
}

TEST_F(IndiceScritto, SignAndRenewKeepTheEntriesAndGrowTheSerial) {
    const QString exe = lavoro.filePath(QStringLiteral("Mondrix.exe"));
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.0.0")));
    ASSERT_EQ(Pubblica({QStringLiteral("--sign"), chiave, exe}), 0);
    const TIndicePubblicazione pubblicato = Indice();

    // Files published by other means join the index, folders and blanks in their names included.
    QDir().mkpath(Radice() + QStringLiteral("setup/doc"));
    Scrivi(Radice() + QStringLiteral("setup/doc/Manuale Mondrix.txt"), "manuale");
    QDir().mkpath(Radice() + QStringLiteral("dse"));
    Scrivi(Radice() + QStringLiteral("dse/indexsetup.dse"), "{\"Setup\":[]}");
    // sign adds them to the existing index. For dse/indexsetup.dse, the entry checked is its
    // .sha256 companion.
    ASSERT_EQ(Comando({QStringLiteral("sign"), QStringLiteral("--key"), chiave, QStringLiteral("--root"), root.path(),
                       Radice() + QStringLiteral("setup/doc/Manuale Mondrix.txt"), Radice() + QStringLiteral("dse/indexsetup.dse")}),
              0);
    const TIndicePubblicazione firmato = Indice();
    // Each rewrite of the index raises the serial.
    EXPECT_GT(firmato.Seriale, pubblicato.Seriale);
    AttesoCome(firmato, QStringLiteral("setup/doc/Manuale Mondrix.txt"), {});
    AttesoCome(firmato, QStringLiteral("dse/indexsetup.dse.sha256"), {});
    AttesoCome(firmato, QStringLiteral("quorvane/mondrix.ver"), QStringLiteral("2105"));

    // Renewing changes the expiry and the serial only; a file that is gone leaves the index.
    QFile::remove(Radice() + QStringLiteral("setup/doc/Manuale Mondrix.txt"));
    // renew rewrites the index with a five-day expiry and drops entries whose files are gone.
    ASSERT_EQ(Comando({QStringLiteral("renew"), QStringLiteral("--root"), root.path(), QStringLiteral("--key"), chiave,
                       QStringLiteral("--expiry-days"), QStringLiteral("5")}),
              0);
    const TIndicePubblicazione rinnovato = Indice();
    EXPECT_GT(rinnovato.Seriale, firmato.Seriale);
    // The expiry falls within the 120 s before now+5 days, measured after the command has ended.
    EXPECT_LE(rinnovato.Scadenza, QDateTime::currentDateTimeUtc().addDays(5));
    EXPECT_GT(rinnovato.Scadenza, QDateTime::currentDateTimeUtc().addDays(5).addSecs(-120));
    // The expected keys are the signed ones minus the deleted file, and every kept entry keeps its
    // hash.
    QMap<QString, TVoceIndice> attese = firmato.Voci;
    attese.remove(QStringLiteral("setup/doc/Manuale Mondrix.txt"));
    EXPECT_EQ(rinnovato.Voci.keys(), attese.keys());
    for (const QString& percorso : attese.keys()) EXPECT_EQ(rinnovato.Voci.value(percorso).Sha256, attese.value(percorso).Sha256);
}

TEST_F(IndiceScritto, WhatWouldLeaveTheIndexWrongIsRefused) {
    const QString exe = lavoro.filePath(QStringLiteral("Mondrix.exe"));
    ASSERT_TRUE(ScriviPe(exe, QStringLiteral("21.5.0.0")));
    ASSERT_EQ(Pubblica({QStringLiteral("--sign"), chiave, exe}), 0);
    // The index bytes before any refused command; each case must leave them unchanged.
    const QByteArray indice = Leggi(Radice() + QStringLiteral("quorvane-index.txt"));
    const QString altra = chiavi.filePath(QStringLiteral("altra.key"));
    ASSERT_EQ(Comando({QStringLiteral("keygen"), QStringLiteral("--out"), altra}), 0);
    const QString fuori = lavoro.filePath(QStringLiteral("fuori.txt"));
    Scrivi(fuori, "not under the root");

    struct Caso {
        const char* nome;
        QStringList argomenti;
    };
    const QString noteNonTesto = lavoro.filePath(QStringLiteral("note.bin"));
    // Seven bytes, with the last two being a non-UTF-8 byte and a newline.
    Scrivi(noteNonTesto, QByteArray("Novit\xE0\n", 7));  // Latin-1, not UTF-8
    const Caso casi[] = {
        {"notes that are not UTF-8", {QStringLiteral("publish"), QStringLiteral("--root"), root.path(), QStringLiteral("--sign"), chiave, QStringLiteral("--notes"), noteNonTesto, exe}},
        {"notes that are missing", {QStringLiteral("publish"), QStringLiteral("--root"), root.path(), QStringLiteral("--sign"), chiave, QStringLiteral("--notes"), lavoro.filePath(QStringLiteral("nessuna.md")), exe}},
        {"publishing unsigned into a signed root", {QStringLiteral("publish"), QStringLiteral("--root"), root.path(), exe}},
        {"publishing with another key", {QStringLiteral("publish"), QStringLiteral("--root"), root.path(), QStringLiteral("--sign"), altra, exe}},
        {"signing a file outside the root", {QStringLiteral("sign"), QStringLiteral("--key"), chiave, QStringLiteral("--root"), root.path(), fuori}},
        {"an expiry of no days", {QStringLiteral("renew"), QStringLiteral("--root"), root.path(), QStringLiteral("--key"), chiave, QStringLiteral("--expiry-days"), QStringLiteral("0")}},
        {"renewing with another key", {QStringLiteral("renew"), QStringLiteral("--root"), root.path(), QStringLiteral("--key"), altra}},
        {"renewing a root without an index", {QStringLiteral("renew"), QStringLiteral("--root"), lavoro.path(), QStringLiteral("--key"), chiave}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NE(Comando(c.argomenti), 0);
        // A refused command must not rewrite the index at all: the file is compared byte for byte.
        EXPECT_EQ(Leggi(Radice() + QStringLiteral("quorvane-index.txt")), indice);
    }
}
