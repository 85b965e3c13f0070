// The power-cut column of the fault matrix: every file operation of a real
// update recorded (RegistraFs), and every folder a cut after any of them
// could leave checked for whole files.
#include "MatriceGuasti.h"
#include "TaglioCorrente.h"

#include <sys/stat.h>

namespace {

class MatriceTaglio : public Matrice {
protected:
    // The files of the home folder, by name, with their inodes.
    QMap<QString, quint64> Inodi() const {
        QMap<QString, quint64> inodi;
        for (const QString& nome : QDir(home).entryList(QDir::Files | QDir::Hidden)) {
            struct stat st{};
            if (lstat(QFile::encodeName(home + nome).constData(), &st) == 0) inodi.insert(nome, st.st_ino);
        }
        return inodi;
    }

    // What a power cut must never leave: no program under its name, or one
    // (or its ".old") that is not a whole copy of the old or the new one; a
    // settings or serial file not whole.
    QString Rotta(const TCartellaDopoTaglio& c, const QMap<quint64, QByteArray>& contenuti) const {
        if (!c.nomi.contains(QStringLiteral("Mondrix.exe"))) return QStringLiteral("Mondrix.exe manca");
        for (const QString nome : {QStringLiteral("Mondrix.exe"), QStringLiteral("Mondrix.old"), QStringLiteral("Quorvane.ini"),
                                   QStringLiteral("upgidx.dat")}) {
            if (!c.nomi.contains(nome)) continue;
            const quint64 file = c.nomi.value(nome);
            if (file == 0 || c.incerti.contains(file)) return nome + QStringLiteral(" forse non intero");
            if (!nome.startsWith(QLatin1String("Mondrix"))) continue;
            const QByteArray dati = contenuti.value(file);
            if (dati != *vecchio && (dati != *nuovo || nome.endsWith(QLatin1String(".old"))))
                return nome + QStringLiteral(" non è il programma (inode %1)").arg(file);
        }
        return {};
    }
};

}  // namespace

TEST_F(MatriceTaglio, APowerCutAfterAnyOperationOfAnUpdateLeavesWholeFiles) {
    // Signed, so that the serial of the index is written as well.
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    ASSERT_NO_FATAL_FAILURE(PubblicaFirmato(chiavi));
    QTemporaryDir dir;
    Prepara("ChiavePubblica=" + chiavi.Pubblica.toBase64() + "\r\nRequireSignature=1\r\n");
    const QMap<QString, quint64> prima = Inodi();
    QMap<quint64, QByteArray> contenuti;
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) contenuti.insert(it.value(), Leggi(home + it.key()));

    const QString registro = dir.filePath(QStringLiteral("registro"));
    ambienteInPiu = {{QStringLiteral("LD_PRELOAD"), BuildDir() + QStringLiteral("/tests/registra_fs.so")},
                     {QStringLiteral("QV_REGISTRA_CARTELLA"), home},
                     {QStringLiteral("QV_REGISTRO"), registro}};
    const Esito e = Guida();
    ambienteInPiu.clear();
    Invarianti(e, QStringLiteral("registrato"));
    ASSERT_EQ(e.fine, QStringLiteral("posato"));
    const QMap<QString, quint64> dopo = Inodi();
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) contenuti.insert(it.value(), Leggi(home + it.key()));
    ASSERT_TRUE(dopo.contains(QStringLiteral("upgidx.dat")));

    TModelloTaglio modello(prima);
    const QStringList righe = QString::fromUtf8(Leggi(registro)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(righe.size(), 10);
    qsizetype cartelle = 0, rotte = 0;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        modello.Applica(righe[i]);
        ASSERT_LE(modello.InSospeso(), 16) << "at " << i << ": " << righe[i].toStdString();
        for (const TCartellaDopoTaglio& c : modello.Esiti()) {
            ++cartelle;
            const QString rotta = Rotta(c, contenuti);
            if (rotta.isEmpty()) continue;
            ++rotte;
            QStringList nomi;
            for (auto it = c.nomi.cbegin(); it != c.nomi.cend(); ++it) nomi << it.key() + u'=' + QString::number(it.value());
            ADD_FAILURE() << "power cut after operation " << i << " (" << righe[i].toStdString() << "): " << rotta.toStdString()
                          << " in " << nomi.join(u' ').toStdString();
        }
    }
    // The record missed nothing: replayed, it gives the folder as it is.
    EXPECT_EQ(modello.Attuale(), dopo);
    std::printf("| taglio di corrente | dopo ognuna di %lld operazioni: %lld cartelle possibili | %lld rotte |\n",
                static_cast<long long>(righe.size()), static_cast<long long>(cartelle), static_cast<long long>(rotte));
}
