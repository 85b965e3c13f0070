// An archive's entry unpacked while the archive goes by, in pieces of any size.
#include "EstraiZipFixture.h"
#include "common/EstrazioneInArrivo.h"

#include <QFileInfo>

namespace {

class EstrazioneInArrivoTest : public EstraiZipTest {
protected:
    // Some 700 KiB that compress: more than one block of unpacked output.
    static QByteArray Programma(char seme) {
        QByteArray dati;
        // The appended seme makes the 'a', 'b', 'c' and 'd' programs differ in content while
        // keeping the same lines, so an archive of one is never taken for another.
        for (int i = 0; dati.size() < 700 * 1024; ++i) dati += "riga " + QByteArray::number(i * 7919 % 100003) + seme + '\n';
        return dati;
    }
    QByteArray LeggiByte(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
    }
    QString Archivio(const QString& nome, const QStringList& opzioni, const QStringList& voci) {
        const QString zip = home.File(nome);
        Zip(origine.Path(), opzioni + QStringList{zip} + voci);
        return zip;
    }
};

}  // namespace

TEST_F(EstrazioneInArrivoTest, TheEntryIsKeptOnlyWhenWholeAndNamedByTheArchivesDirectory) {
    const QByteArray programma = Programma('a');
    origine.Write("App.exe", programma);
    origine.Write("dati/tabella.txt", "righe");
    const QString dopo = Archivio("dopo.zip", {}, {"dati/tabella.txt", "App.exe"});
    const QString primo = Archivio("primo.zip", {}, {"App.exe", "dati/tabella.txt"});
    const QString registrato = Archivio("registrato.zip", {"-0"}, {"App.exe"});
    origine.Write("App.exe", Programma('b'));
    const QString altro = Archivio("altro.zip", {}, {"App.exe"});
    const QByteArray intero = LeggiByte(dopo);
    // The first "App.exe" in the file is the name in the entry's local header; 7 is that name's
    // length, so the offset lands 500 bytes past the name.
    const qsizetype dentro = intero.indexOf("App.exe") + 7 + 500;  // in the entry's compressed bytes
    QByteArray danneggiato = intero;
    // Flipping bits there leaves the headers readable, so only checking the unpacked data can
    // reveal the damage.
    danneggiato[dentro] ^= 0x55;
    const QString fileDanneggiato = home.File("danneggiato.zip");
    home.Write("danneggiato.zip", danneggiato);
    // A transfer broken off there leaves the file being written open.
    const QString fileTroncato = home.File("troncato.zip");
    // The truncated copy ends at that same offset, partway through the entry's data.
    home.Write("troncato.zip", intero.left(dentro));

    struct Caso {
        const char* nome;
        QString arrivato;  // what goes by
        QString archivio;  // the whole archive, as read at the end
        QString voce;
        bool tenuta;
    };
    // Names match without regard to case and only at the archive's top level, so tabella.txt
    // inside dati/ does not count.
    const Caso casi[] = {
        {"after another entry", dopo, dopo, "App.exe", true},
        {"the first entry, name in another case", primo, primo, "app.EXE", true},
        {"stored", registrato, registrato, "App.exe", true},
        {"not in the archive", dopo, dopo, "Altro.exe", false},
        {"only in a folder", dopo, dopo, "tabella.txt", false},
        {"damaged on the way", fileDanneggiato, fileDanneggiato, "App.exe", false},
        {"broken off inside the entry", fileTroncato, fileTroncato, "App.exe", false},
        {"the directory read at the end names other bytes", dopo, altro, "App.exe", false},
    };
    const QString destinazione = home.File("~App.zip.exe");
    for (const Caso& c : casi) {
        const QByteArray byte = LeggiByte(c.arrivato);
        // Pieces of 1 and 7 bytes split headers and data at every offset; 64 KiB and the whole
        // file exercise large appends.
        for (const qsizetype pezzo : {qsizetype(1), qsizetype(7), qsizetype(64 * 1024), byte.size()}) {
            SCOPED_TRACE(std::string(c.nome) + ", pieces of " + std::to_string(pezzo));
            {
                // Scoped so the object is destroyed before the existence check below: an entry
                // that was not kept must leave no file behind even after destruction.
                TEstrazioneInArrivo estrazione(c.voce, destinazione);
                for (qsizetype i = 0; i < byte.size(); i += pezzo)
                    estrazione.Aggiungi(byte.constData() + i, qMin(pezzo, byte.size() - i));
                // Completa gets the path of the complete archive; in the last case the bytes that
                // went by belong to dopo.zip but the directory is read from altro.zip, and the
                // mismatch must reject the entry.
                EXPECT_EQ(estrazione.Completa(c.archivio), c.tenuta);
            }
            // The same destination is reused by every case and piece size, so it is removed after
            // each run.
            EXPECT_EQ(QFileInfo::exists(destinazione), c.tenuta);
            if (c.tenuta) EXPECT_TRUE(LeggiByte(destinazione) == programma);
            QFile::remove(destinazione);
        }
    }
}

TEST_F(EstrazioneInArrivoTest, AnArchiveThatStartsAgainIsReadFromItsFirstByte) {
    const QByteArray programma = Programma('c');
    origine.Write("App.exe", programma);
    const QString zip = Archivio("App.zip", {}, {"App.exe"});
    const QByteArray byte = LeggiByte(zip);
    const QString destinazione = home.File("~App.zip.exe");
    TEstrazioneInArrivo estrazione("App.exe", destinazione);
    estrazione.Aggiungi(byte.constData(), byte.size() / 2);
    // After DaCapo the next bytes count from the archive's first byte again; the half already fed
    // must not be treated as coming before them.
    estrazione.DaCapo();
    estrazione.Aggiungi(byte.constData(), byte.size());
    ASSERT_TRUE(estrazione.Completa(zip));
    EXPECT_TRUE(LeggiByte(destinazione) == programma);
}

// An archive written as a stream gives sizes only after each entry: left to the reading of the whole file.
TEST_F(EstrazioneInArrivoTest, AnEntryWithoutSizesInItsHeaderIsLeftAlone) {
    // Relative names only: under Wine the shell gets no Windows path to write to.
    const QString zip = origine.File("flusso.zip");
    ProcessoFiglio p;
    ProcessoFiglio::Opzioni opzioni;
    opzioni.cartella = origine.Path();
    origine.Write("App.exe", Programma('d'));
    // Reading from stdin and writing through a pipe leaves zip with an output it cannot seek, so
    // the entry, named "-", has no sizes in its local header.
    ASSERT_TRUE(p.Avvia("sh", {"-c", "cat App.exe | zip -q -fz- - - | cat > flusso.zip"}, opzioni));
    ASSERT_TRUE(p.AttendiFine(60000));
    ASSERT_EQ(p.CodiceUscita(), 0);
    const QByteArray byte = LeggiByte(zip);
    const QString destinazione = home.File("~flusso.exe");
    {
        TEstrazioneInArrivo estrazione("-", destinazione);
        estrazione.Aggiungi(byte.constData(), byte.size());
        // With no sizes in the header the entry cannot be taken from the stream, so Completa
        // reports nothing kept.
        EXPECT_FALSE(estrazione.Completa(zip));
    }
    EXPECT_FALSE(QFileInfo::exists(destinazione));
}
