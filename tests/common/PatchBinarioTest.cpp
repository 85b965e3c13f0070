// Binary patches made and applied on real files: the bytes come back exactly,
// and every kind of wrong patch leaves no output.
#include "common/PatchBinario.h"
#include "support/BytesCasuali.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray ConModifiche(QByteArray bytes) {
    // A few scattered edits and an insertion that shifts the second half, as a rebuilt executable has.
    for (qsizetype at : {qsizetype(1000), bytes.size() / 3, bytes.size() - 500}) bytes.replace(at, 16, QByteArray(16, 'x'));
    bytes.insert(bytes.size() / 2, QByteArray(4096, 'i'));
    return bytes;
}

class PatchBinarioTest : public ::testing::Test {
protected:
    TempHome dir;

    QString Patch(const QByteArray& vecchio, const QByteArray& nuovo) {
        dir.Write("vecchio", vecchio);
        dir.Write("nuovo", nuovo);
        const TEsito<void> creata = CreaPatch(dir.File("vecchio"), dir.File("nuovo"), dir.File("patch"));
        EXPECT_TRUE(creata) << creata.error().Testo.toStdString();
        return dir.File("patch");
    }
};

}  // namespace

TEST_F(PatchBinarioTest, AppliedPatchGivesTheNewBytes) {
    const QByteArray base = BytesCasuali(3 * 1024 * 1024);
    // Past the size after which the result's pages are let go while it is made.
    const QByteArray grande = BytesCasuali(24 * 1024 * 1024);
    struct Caso {
        const char* nome;
        QByteArray vecchio, nuovo;
        qint64 patchMassima;  // a patch that carried the whole file would be no patch
    };
    const Caso casi[] = {
        {"small edits and an insertion", base, ConModifiche(base), 16 * 1024},
        {"same file", base, base, 1024},
        {"new file empty", base, {}, 1024},
        {"old file empty", {}, base.left(4096), 8192},
        {"larger than what stays resident", grande, ConModifiche(grande), 32 * 1024},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString patch = Patch(c.vecchio, c.nuovo);
        EXPECT_LE(QFileInfo(patch).size(), c.patchMassima);
        const TEsito<void> applicata = ApplicaPatch(dir.File("vecchio"), patch, dir.File("uscita"));
        ASSERT_TRUE(applicata) << applicata.error().Testo.toStdString();
        EXPECT_EQ(dir.Read("uscita"), c.nuovo);
    }
}

TEST_F(PatchBinarioTest, WrongPatchLeavesNoOutput) {
    const QByteArray base = BytesCasuali(1024 * 1024);
    const QString patch = Patch(base, ConModifiche(base));
    const QByteArray buona = dir.Read("patch");
    QByteArray danneggiata = buona;
    danneggiata[danneggiata.size() / 2] = char(danneggiata[danneggiata.size() / 2] ^ 0x55);
    QByteArray altroRiferimento = base;
    altroRiferimento[500000] = char(altroRiferimento[500000] ^ 1);
    struct Caso {
        const char* nome;
        QByteArray patch;
        QByteArray riferimento;
    };
    const Caso casi[] = {
        {"a byte changed", danneggiata, base},
        {"cut short", buona.left(buona.size() - 10), base},
        {"bytes after the frame", buona + "coda", base},
        {"not a patch", BytesCasuali(2000), base},
        {"empty", {}, base},
        {"made from another file", buona, altroRiferimento},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dir.Write("patch", c.patch);
        dir.Write("riferimento", c.riferimento);
        dir.Write("uscita", "a previous output");
        const TEsito<void> applicata = ApplicaPatch(dir.File("riferimento"), patch, dir.File("uscita"));
        ASSERT_FALSE(applicata);
        EXPECT_EQ(applicata.error().Tipo, TTipoErrore::Dati);
        EXPECT_FALSE(applicata.error().Testo.isEmpty());
        EXPECT_FALSE(QFile::exists(dir.File("uscita")));
    }
    // A reference that is not there is a fault of this machine, not of the patch.
    const TEsito<void> senzaRiferimento = ApplicaPatch(dir.File("assente"), patch, dir.File("uscita"));
    ASSERT_FALSE(senzaRiferimento);
    EXPECT_EQ(senzaRiferimento.error().Tipo, TTipoErrore::File);
    EXPECT_TRUE(senzaRiferimento.error().Testo.startsWith(dir.File("assente") + QStringLiteral(": ")));
    EXPECT_FALSE(QFile::exists(dir.File("uscita")));
}
