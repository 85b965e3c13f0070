// Someone on the path between the client and a signed publication: each
// thing they could serve instead of what the maker published is refused,
// the page shows its error, the log says why and the home folder keeps what
// it held. The real window, the real server and real clicks.
#include "aggiornamento/DownloadFile.h"
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "common/Contesto.h"
#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "pages/FmAggiornamenti.h"
#include "pages/FmSetup.h"
#include "pages/RegistraPagine.h"
#include "pubblicazione/IndicePubblicazione.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray LeggiFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Copia(const QString& da, const QString& a) {
    QFile::remove(a);
    return QFile::copy(da, a);
}

// Where the attack shows.
enum class Vista {
    SchedaSenzaOfferta,  // the version lookup is refused: no card offers the update
    SchedaScarica,       // the card's download is refused: the card offers it again
    Setup,               // the setup catalogue is refused: the Setup page says so
};

class Attacchi : public ::testing::Test {
protected:
    void SetUp() override {
        chiave = chiavi.filePath(QStringLiteral("maker.key"));
        ASSERT_EQ(Comando({QStringLiteral("keygen"), QStringLiteral("--out"), chiave}), 0);
        ASSERT_TRUE(server.isRunning());
    }

    void TearDown() override {
        frm.reset();
        dati.reset();
        home.reset();
    }

    static int Comando(const QStringList& argomenti) {
        return ProcessoFiglio::Esegui(ServerProcess::Executable(), argomenti, {}, 120000);
    }
    QString Pubblicati(const QString& nome) const { return server.Root() + QStringLiteral("quorvane/") + nome; }
    QString FileIndice() const { return server.Root() + QStringLiteral("quorvane-index.txt"); }

    // Publishes `nome` at `versione`, signed.
    void Pubblica(const QString& nome, const QString& versione) {
        const QString exe = lavoro.filePath(versione + u'/' + nome + QStringLiteral(".exe"));
        ASSERT_TRUE(ScriviPe(exe, versione));
        ASSERT_TRUE(server.Publish({QStringLiteral("--sign"), chiave, exe}));
    }

    // The publication the table starts from: Mondrix 21.04 (kept aside) then
    // 21.05, another product, and a signed setup catalogue.
    void PubblicazioneFirmata() {
        Pubblica(QStringLiteral("Mondrix"), QStringLiteral("21.4.0.0"));
        QDir().mkpath(lavoro.filePath(QStringLiteral("2104")));
        for (const QString& f : {QStringLiteral("mondrix.ver"), QStringLiteral("mondrix.ver.sig"), QStringLiteral("Mondrix2104.zip"),
                                 QStringLiteral("Mondrix2104.zip.sig"), QStringLiteral("Mondrix2104.zip.sha256")})
            ASSERT_TRUE(Copia(Pubblicati(f), lavoro.filePath(QStringLiteral("2104/") + f)));
        Pubblica(QStringLiteral("Mondrix"), QStringLiteral("21.5.0.0"));
        Pubblica(QStringLiteral("Altro"), QStringLiteral("1.0.0.0"));
        server.Write(QStringLiteral("dse/indexsetup.dse"),
                     R"({"Setup":[{"codeApp":"MDX","name":"Mondrix","description":"Mondrix","filenameApp":"Mondrix.exe",)"
                     R"("DownloadSetup":[{"codeSetup":"PKG","name":"Mondrix base","description":"Il pacchetto"}]}]})");
        ASSERT_EQ(Comando({QStringLiteral("sign"), QStringLiteral("--key"), chiave, QStringLiteral("--root"), server.Root(),
                           server.Root() + QStringLiteral("dse/indexsetup.dse")}),
                  0);
    }

    // The published index changed by `cambia` and signed again by the maker.
    void RiscriviIndice(const std::function<void(TIndicePubblicazione&)>& cambia) {
        TIndicePubblicazione indice;
        ASSERT_TRUE(LeggiIndice(LeggiFile(FileIndice()), {}, indice, nullptr));
        cambia(indice);
        const QByteArray testo = ComponiIndice(indice, DecodificaChiave(LeggiFile(chiave), 64));
        ASSERT_FALSE(testo.isEmpty());
        server.Write(QStringLiteral("quorvane-index.txt"), testo);
    }

    // Every file of the home folder but the log's, by path, with its bytes' hash.
    QMap<QString, QByteArray> Fotografia() const {
        QMap<QString, QByteArray> file;
        QDirIterator it(home->Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The log and the update history record the attempt; the lock only exists.
            if (path.startsWith(CartellaLog()) || path.endsWith(QLatin1String("/upgstoria.jsonl")) ||
                path.endsWith(QLatin1String("/upglock.dat")))
                continue;
            file.insert(path.mid(home->Path().size()), QCryptographicHash::hash(LeggiFile(path), QCryptographicHash::Sha256).toHex());
        }
        return file;
    }

    // The main window on a home folder with Mondrix 21.04 (on the Updates
    // tab), or with no application (on the Setup tab).
    void Apri(bool conApplicazioni) {
        frm = std::make_unique<TMainFrm>();
        frm->resize(1000, 700);
        frm->show();
        if (conApplicazioni) {
            aggiornamenti = qobject_cast<TfmAggiornamenti*>(frm->SwipeMenu->CurrentFrame());
            ASSERT_NE(aggiornamenti, nullptr);
        } else {
            setup = qobject_cast<TfmSetup*>(frm->SwipeMenu->CurrentFrame());
            ASSERT_NE(setup, nullptr);
        }
    }

    void PreparaHome(bool conApplicazioni) {
        home = std::make_unique<TempHome>();
        if (conApplicazioni) {
            ASSERT_TRUE(ScriviPe(home->File(QStringLiteral("Mondrix.exe")), QStringLiteral("21.4.0.0")));
            // One of the maker's program names opens the window on the Updates tab.
            ASSERT_TRUE(ScriviPe(home->File(QStringLiteral("KwilGest.exe")), QStringLiteral("7.2.0.0")));
        }
        server.UseAsUpdateServer();
        server.UseAsCatalogServer();
        IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), QString::fromLatin1(LeggiFile(chiave + QStringLiteral(".pub")).trimmed()),
               false, true);
        RegistraPagine();
        dati = std::make_unique<TDBs>();
    }

    TuiListNode* SchedaMondrix() const {
        for (TuiListNode* card : aggiornamenti->uiList->Nodes())
            if (card->GetsValoreName(QStringLiteral("txAppName")) == QLatin1String("Mondrix.exe")) return card;
        return nullptr;
    }
    bool Visibile(TuiListNode* card, const char* nome) const {
        QWidget* w = card->FindObj(QString::fromLatin1(nome));
        return w && w->isVisible();
    }
    void Clic(QWidget* w) const {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), w->rect().center()));
    }

    ServerProcess server;
    QTemporaryDir chiavi, lavoro;
    QString chiave;
    std::unique_ptr<TempHome> home;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    TfmAggiornamenti* aggiornamenti = nullptr;
    TfmSetup* setup = nullptr;
};

}  // namespace

TEST_F(Attacchi, WhatWasNotPublishedSoIsRefused) {
    const QString vecchi = lavoro.filePath(QStringLiteral("2104/"));
    struct Caso {
        const char* nome;
        Vista vista;
        std::function<void()> attacco;  // for a card's download, once the cards are there
        const char* log;                // why, as the log says it
        bool senzaIndice = false;       // the server publishes no index (and never did)
    };
    const Caso casi[] = {
        {"a stale signed version file", Vista::SchedaSenzaOfferta,
         [&] {
             Copia(vecchi + QStringLiteral("mondrix.ver"), Pubblicati(QStringLiteral("mondrix.ver")));
             Copia(vecchi + QStringLiteral("mondrix.ver.sig"), Pubblicati(QStringLiteral("mondrix.ver.sig")));
         },
         "mondrix.ver rifiutato: Il file ricevuto non corrisponde all'indice della pubblicazione"},
        {"an older signed archive under the newer name", Vista::SchedaScarica,
         [&] {
             for (const char* accanto : {"", ".sig", ".sha256"})
                 Copia(vecchi + QStringLiteral("Mondrix2104.zip") + accanto, Pubblicati(QStringLiteral("Mondrix2105.zip") + accanto));
         },
         "Il file ricevuto non corrisponde all'indice della pubblicazione"},
        {"another product's signed archive", Vista::SchedaScarica,
         [&] {
             for (const char* accanto : {"", ".sig", ".sha256"})
                 Copia(Pubblicati(QStringLiteral("Altro100.zip") + accanto), Pubblicati(QStringLiteral("Mondrix2105.zip") + accanto));
         },
         "Il file ricevuto non corrisponde all'indice della pubblicazione"},
        {"an altered catalogue", Vista::Setup,
         [&] {
             server.Write(QStringLiteral("dse/indexsetup.dse"),
                          R"({"Setup":[{"codeApp":"MDX","name":"Mondrix","filenameApp":"..\\..\\Altrove.exe"}]})");
         },
         "indexsetup.dse rifiutato: Il file ricevuto non corrisponde all'indice della pubblicazione"},
        {"an unsigned catalogue", Vista::Setup,
         [&] { RiscriviIndice([](TIndicePubblicazione& i) { i.Voci.remove(QStringLiteral("dse/indexsetup.dse")); }); },
         "indexsetup.dse rifiutato: File non elencato nell'indice della pubblicazione"},
        {"a stripped signature, on a server without an index", Vista::SchedaScarica,
         [&] { QFile::remove(Pubblicati(QStringLiteral("Mondrix2105.zip.sig"))); }, "File non firmato", true},
        {"an expired index", Vista::SchedaScarica,
         [&] { RiscriviIndice([](TIndicePubblicazione& i) { i.Scadenza = QDateTime::currentDateTimeUtc().addDays(-2); }); },
         "Indice della pubblicazione scaduto"},
        {"an index with a lower serial", Vista::SchedaScarica,
         [&] { RiscriviIndice([](TIndicePubblicazione& i) { --i.Seriale; }); },
         "Indice della pubblicazione più vecchio di uno già ricevuto"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const QString& cartella : {QStringLiteral("quorvane"), QStringLiteral("dse")}) QDir(server.Root() + cartella).removeRecursively();
        QFile::remove(FileIndice());
        ASSERT_NO_FATAL_FAILURE(PubblicazioneFirmata());
        if (c.senzaIndice) QFile::remove(FileIndice());
        ASSERT_NO_FATAL_FAILURE(PreparaHome(c.vista != Vista::Setup));
        // Attacks on what the window reads as it opens come first.
        const QMap<QString, QByteArray> primaDellaFinestra = Fotografia();
        if (c.vista != Vista::SchedaScarica) c.attacco();
        ASSERT_NO_FATAL_FAILURE(Apri(c.vista != Vista::Setup));

        if (c.vista == Vista::Setup) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return setup->txInfoSetup->Text() == QLatin1String("Errore connessione"); }, 20000))
                << setup->txInfoSetup->Text().toStdString();
            EXPECT_EQ(setup->ulSetup->Count(), 0);
        } else {
            TuiListNode* scheda = nullptr;
            if (c.vista == Vista::SchedaSenzaOfferta) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return TestoLog().contains(QString::fromUtf8(c.log)); }, 20000));
                QTest::qWait(400);  // the lookup's answer reaches the page
                EXPECT_EQ(SchedaMondrix(), nullptr);
            } else {
                ASSERT_TRUE(QTest::qWaitFor([&] { return (scheda = SchedaMondrix()) && Visibile(scheda, "btAppdownload"); }, 20000));
                QTest::qWait(400);  // the other lookups answer too, and the cards settle
                const QMap<QString, QByteArray> prima = Fotografia();
                const QByteArray seriali = LeggiFile(home->File(QStringLiteral("upgidx.dat")));
                c.attacco();
                Clic(scheda->FindObj(QStringLiteral("btAppdownload")));
                ASSERT_TRUE(QTest::qWaitFor([&] { return aggiornamenti->ListaAggiornamenti->Count() == 0; }, 30000));
                QTest::qWait(300);
                // Offered again, not done.
                EXPECT_TRUE(Visibile(scheda, "btAppdownload"));
                EXPECT_FALSE(Visibile(scheda, "layImageDone"));
                EXPECT_FALSE(Visibile(scheda, "txAppAggiornata"));
                EXPECT_EQ(Fotografia(), prima);
                // The serial seen is kept, never lowered.
                EXPECT_EQ(LeggiFile(home->File(QStringLiteral("upgidx.dat"))), seriali);
            }
        }
        EXPECT_TRUE(TestoLog().contains(QString::fromUtf8(c.log))) << TestoLog().right(800).toStdString();
        // Besides the log, the start writes the settings' defaults and the serial of the index seen: nothing else.
        QMap<QString, QByteArray> dopo = Fotografia();
        dopo.remove(QStringLiteral("Quorvane.ini"));
        dopo.remove(QStringLiteral("upgidx.dat"));
        QMap<QString, QByteArray> attesa = primaDellaFinestra;
        attesa.remove(QStringLiteral("Quorvane.ini"));
        EXPECT_EQ(dopo, attesa);
        EXPECT_EQ(QFile::exists(home->File(QStringLiteral("upgidx.dat"))), !c.senzaIndice);
        SalvaScreenshot(frm.get(), QStringLiteral("attacco_") + QString::number(&c - casi));
        TearDown();
    }
}
