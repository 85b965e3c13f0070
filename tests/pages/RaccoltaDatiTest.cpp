// The two data-collection pages inside the real main window, opened from its
// menu, filled in with real clicks and keys, posting to the real server.
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/PopMenu.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "pages/CampoDati.h"
#include "pages/FmRaccoltaDatiFE.h"
#include "pages/FmRaccoltaDatiVuro.h"
#include "pages/RegistraPagine.h"
#include "support/CertificatoTest.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"
#include "ui/controls/WsCheck.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Customer code written into the settings; the pages report it as CodiceChiave, and it is the
// first value of every stored record and of the logged post line.
const QString kCodice = QStringLiteral("C0042");

// One message box as the hook saw it: its text and the kind number passed to the hook, which tests
// compare with fixed values.
struct Messaggio {
    QString testo;
    int tipo;
};

// The main window of a customer with a code, the server as its data endpoint,
// and every message box answered and remembered.
class RaccoltaDati : public ::testing::Test {
protected:
    // Builds everything for one test in order: the settings folder before the server and window,
    // then the server with optional extra arguments, the http setting, the hook before any box can
    // appear, and the page registry before the main window. Tests call it themselves, so each
    // picks the server arguments and may call it again after TearDown.
    void Apri(const QStringList& argomentiServer = {}, bool httpConsentito = false) {
        home = std::make_unique<TempHome>();
        home->Write("druxabc.exe", "MZ");
        home->Write("Quorvane.ini", "[CONFIG]\r\nCodiceCliente=" + kCodice.toUtf8() + "\r\n");
        server = std::make_unique<ServerProcess>(argomentiServer);
        ASSERT_TRUE(server->isRunning());
        server->UseAsDataServer();
        // Whether posts may fall back to plain http; against this plain server the https attempt
        // fails, so the tests expect a post to succeed only when this is true.
        IniBool("SERVER", "DatiAncheHttp", httpConsentito, false, true);
        ImpostaMsgBoxHook([this](const QString&, const QString& text, int kind) {
            messaggi.append({text, kind});
            // Kinds 0 and 4 are answered mrYes and every other kind mrOk, after text and kind have
            // been recorded.
            return kind == 0 || kind == 4 ? int(mrYes) : int(mrOk);
        });
        RegistraPagine();
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->resize(1000, 740);
        frm->show();
        // Keys and clicks below go through the focus widget and the window handle, so the window
        // must be exposed and active first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    void TearDown() override {
        // The hook is cleared first because it captures this. Resetting an empty pointer does
        // nothing, so a test that calls TearDown itself leaves the framework's later call
        // harmless.
        ImpostaMsgBoxHook({});
        frm.reset();
        dati.reset();
        server.reset();
        home.reset();
    }

    void Clic(QWidget* w, QPoint local) const {
        // Sent through the window handle at w's point mapped into frame coordinates, so the widget
        // on top at that spot receives it, as from a real mouse.
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), local));
    }
    // Clicks the centre of w.
    void Clic(QWidget* w) const { Clic(w, w->rect().center()); }

    // Opens a data page from the main window's menu, as the user does.
    template <class T>
    T* ApriDalMenu(QWidget* voce) {
        // The point (12, 20) of the menu area opens the popup menu; EXPECT lets the caller still
        // check the returned page.
        Clic(frm->layMasterMenu, QPoint(12, 20));
        EXPECT_TRUE(frm->popMenu->IsOpen());
        Clic(voce);
        QTest::qWait(600);  // the fade-in
        // Null when the frame shown is not a T.
        return qobject_cast<T*>(frm->wsFrame->Frame());
    }

    // Brings a field into its scroll box's view, clicks into it and types, as a user.
    void Scrivi(TCampoDati* campo, const QString& testo) {
        // Scrolled first, because the click lands on whatever is visible at that spot.
        MostraNelloScroll(campo);
        Clic(campo->Edit);
        ASSERT_EQ(QApplication::focusWidget(), campo->Edit) << campo->objectName().toStdString();
        // Select all plus Delete empties the old text before typing.
        campo->Edit->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        // Typed one key at a time, so the field's typing rules see each key: "20a1b00" in the
        // postcode field leaves "20100".
        QTest::keyClicks(QApplication::focusWidget(), testo);
    }

    void Spunta(TwsCheck* ck) {
        MostraNelloScroll(ck);
        // Clicks 20 px from the left and 10 px from the top of the check box, not at its centre.
        Clic(ck, QPoint(20, 10));
        QTest::qWait(250);
    }

    void Scegli(TCampoDati* lista, const QString& valore) {
        MostraNelloScroll(lista);
        // The click opens the combo's popup; the view is then awaited for up to 2 s before a row
        // is clicked.
        Clic(lista->Lista);
        QAbstractItemView* view = lista->Lista->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
        // Row whose text equals valore; findText gives -1 when no row matches, which makes an
        // invalid index.
        const QModelIndex i = view->model()->index(lista->Lista->findText(valore), 0);
        view->scrollTo(i);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(i).center());
        QTest::qWait(100);
    }

    static void MostraNelloScroll(QWidget* w) {
        // Walks up the parents to the nearest TScrollBox only; with none, nothing scrolls.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* box = qobject_cast<TScrollBox*>(p)) {
                const QPoint inContent = w->mapTo(box->Content(), QPoint(0, 0));
                // Scrolls so the widget sits 60 px below the top, never above 0: content y 40
                // gives 0, y 500 gives 440.
                box->ScrollTo(QPointF(0, qMax(0, inContent.y() - 60)), false);
                QTest::qWait(20);
                return;
            }
    }

    void Premi(QWidget* bottone) {
        // Scrolls the button into view, clicks it and waits 50 ms.
        MostraNelloScroll(bottone);
        Clic(bottone);
        QTest::qWait(50);
    }

    // Every field of the company page with a value that passes, cycles left alone.
    void CompilaFE(TfmRaccoltaDatiFE* p) {
        // Values chosen so that every check passes; the cycle ticks and lists stay untouched. The
        // pipe in the name is typed on purpose; the stored record shows it dropped.
        Scrivi(p->eRagioneSociale, QStringLiteral("L'Arte del Gusto | S.r.l."));
        Scrivi(p->eIndirizzo, QStringLiteral("Via Roma 1"));
        Scrivi(p->eCap, QStringLiteral("20100"));
        Scrivi(p->eCitta, QStringLiteral("Milano"));
        Scrivi(p->eProv, QStringLiteral("MI"));
        Scrivi(p->eTelefono, QStringLiteral("0212345678"));
        Scrivi(p->eEmail, QStringLiteral("info@gusto.it"));
        Scrivi(p->ePartitaIVA, QStringLiteral("01234567897"));
        Scrivi(p->eCodiceFiscale, QStringLiteral("01234567897"));
        Scrivi(p->ePec, QStringLiteral("gusto@pec.it"));
        Scrivi(p->eCognomeLR, QStringLiteral("Rossi"));
        Scrivi(p->ENomeLR, QStringLiteral("Mario"));
        Scrivi(p->ECodFiscLR, QStringLiteral("RSSMRA85T10A562S"));
        Scrivi(p->eTelefonoLR, QStringLiteral("3331234567"));
        Scrivi(p->eEmailLR, QStringLiteral("mario@rossi.it"));
        Scrivi(p->eRegimeFiscale, QStringLiteral("RF01"));
        Scrivi(p->eUfficioRea, QStringLiteral("MI"));
        Scrivi(p->eNumeroRea, QStringLiteral("123456"));
        // Comma as the decimal separator.
        Scrivi(p->eCapitaleSociale, QStringLiteral("10000,99"));
        Scrivi(p->eEmailRiv, QStringLiteral("avvisi@rivenditore.it"));
    }

    // Reads the server's SQLite file under its own connection and orders rows by id. Each row
    // becomes its values from the third column on, joined with '|' plus a trailing '|', e.g.
    // "C0042|Da Lu''|Via Po 3, Torino|". An open failure gives an empty list, as an empty table
    // does.
    QStringList Registrati(const QString& tabella) const {
        QStringList righe;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lettura"));
            db.setDatabaseName(server->DatabaseFile());
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" ORDER BY id"));
                while (q.next()) {
                    QStringList campi;
                    for (int i = 2; i < q.record().count(); ++i) campi << q.value(i).toString();
                    righe << campi.join(u'|') + u'|';
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lettura"));
        return righe;
    }

    QStringList Testi() const {
        // Only the texts, in the order the boxes appeared.
        QStringList t;
        for (const Messaggio& m : messaggi) t << m.testo;
        return t;
    }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    QList<Messaggio> messaggi;
};

// Exact text shown when a post fails; tests compare against it.
const QString kErroreRete =
    QStringLiteral("Errore tramsissione dati, controllare connessione internet o contattare il servizio tecnico.");

}  // namespace

TEST_F(RaccoltaDati, CompanyPageOpensFromTheMenuAndChecksEveryFieldInOrder) {
    Apri();
    auto* p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(frm->isOverlayAperto());
    EXPECT_EQ(p->CodiceChiave, kCodice);
    EXPECT_EQ(QApplication::focusWidget(), p->eRagioneSociale->Edit);
    EXPECT_TRUE(p->btInvia->isVisible());
    EXPECT_FALSE(p->btChiudi->isVisible());
    // 80 % of the window, centred; two columns at this width.
    EXPECT_EQ(p->x() * 2 + p->width(), frm->wsFrame->width());
    EXPECT_EQ(p->y() * 2 + p->height(), frm->wsFrame->height());
    EXPECT_LT(p->width(), frm->wsFrame->width());
    EXPECT_TRUE(p->psRight->isVisible());
    SalvaScreenshot(frm.get(), "raccolta_fe_vuota");

    // A tap on the dimmed background leaves the form open.
    Clic(frm->wsFrame, QPoint(30, 30));
    EXPECT_TRUE(frm->isOverlayAperto());

    CompilaFE(p);
    // Each case breaks one field of an otherwise valid form, so the expected message names just
    // that field's Italian label. The wrong tax numbers differ from the accepted ones only in
    // their last character.
    const struct {
        TCampoDati* campo;
        QString sbagliato;
        QString etichetta;
    } casi[] = {
        {p->eRagioneSociale, QStringLiteral("Bar "), QStringLiteral("Denominazione attività o ragione sociale")},
        {p->eCap, QStringLiteral("2010"), QStringLiteral("C.A.P.")},
        {p->eCitta, QStringLiteral("  Mi  "), QStringLiteral("Città")},
        {p->eEmail, QStringLiteral("info@gusto"), QStringLiteral("Email")},
        {p->ePartitaIVA, QStringLiteral("01234567890"), QStringLiteral("Partita IVA")},
        {p->eCodiceFiscale, QStringLiteral("12345"), QStringLiteral("Codice Fiscale")},
        {p->eCodiceFiscale, QStringLiteral("01234567890"), QStringLiteral("Codice Fiscale")},
        {p->ECodFiscLR, QStringLiteral("RSSMRA85T10A562T"), QStringLiteral("Codice fiscale legale rappresentante")},
        {p->eEmailLR, QStringLiteral("mario.rossi.it"), QStringLiteral("Email L. R. (no pec)")},
        {p->eRegimeFiscale, QStringLiteral("RF1"), QStringLiteral("Regime fiscale")},
        {p->eNumeroRea, QStringLiteral("123"), QStringLiteral("Uffici REA - Numero REA")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString() + " = " + c.sbagliato.toStdString());
        // The valid text is kept and restored after the case, so the next case again has a single
        // wrong field.
        const QString giusto = c.campo->Testo();
        Scrivi(c.campo, c.sbagliato);
        // Cleared after typing and before the press, so only this press's boxes count.
        messaggi.clear();
        Premi(p->btInvia);
        EXPECT_EQ(Testi(), QStringList{QStringLiteral("Verificare il campo ") + c.etichetta});
        ASSERT_FALSE(messaggi.isEmpty());
        EXPECT_EQ(messaggi.first().tipo, 1);
        EXPECT_TRUE(c.campo->isMarcato());
        // Opaque red in ARGB as the marked field's background.
        EXPECT_EQ(c.campo->RectangleStyleSfondo->Fill(), 0xFFFF0000u);
        EXPECT_EQ(QApplication::focusWidget(), c.campo->Edit);
        if (c.campo == p->eCodiceFiscale && c.sbagliato == "12345") SalvaScreenshot(frm.get(), "raccolta_fe_campo_rosso");
        Scrivi(c.campo, giusto);
    }
    // A fiscal code in place of the company's VAT number passes too.
    Scrivi(p->eCodiceFiscale, QStringLiteral("RSSMRA85T10A562S"));
    // Every press failed a check, so nothing was stored.
    EXPECT_TRUE(Registrati("dati_fattura_elettronica").isEmpty());
}

TEST_F(RaccoltaDati, CompanyRecordWithTheCyclesRuleIsAcceptedAndStored) {
    // Plain http is allowed, so the post succeeds after the https attempt fails.
    Apri({}, true);
    auto* p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
    ASSERT_NE(p, nullptr);
    CompilaFE(p);
    // Leaving the share capital keeps two decimals.
    Clic(p->eEmailRiv->Edit);
    EXPECT_EQ(p->eCapitaleSociale->Testo(), QStringLiteral("10000,99"));

    // No cycle: the first press only ticks the active one.
    Premi(p->btInvia);
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(p->ckCicloAttivo->isChecked());
    EXPECT_TRUE(p->cbCicloAttivo->Lista->isEnabled());
    EXPECT_FALSE(p->cbCicloPassivo->Lista->isEnabled());
    // The second asks for its quantity.
    Premi(p->btInvia);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Verificare il campo Quantità fatture emesse")});
    EXPECT_TRUE(p->cbCicloAttivo->isMarcato());
    // Closes the list's popup, if open, before Scegli clicks it open again.
    p->cbCicloAttivo->Lista->hidePopup();
    EXPECT_TRUE(Registrati("dati_fattura_elettronica").isEmpty());

    Scegli(p->cbCicloAttivo, QStringLiteral("500"));
    messaggi.clear();
    Premi(p->btInvia);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Dati azienda registrati correttamente")});
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_EQ(messaggi.first().tipo, 2);
    EXPECT_FALSE(p->btInvia->isVisible());
    EXPECT_TRUE(p->btChiudi->isVisible());
    // As stored: the apostrophe doubled, the pipe dropped leaving two spaces, the capital as
    // 10000, and 500 among the cycle values.
    EXPECT_EQ(Registrati("dati_fattura_elettronica"),
              QStringList{QStringLiteral(
                  "C0042|L''Arte del Gusto  S.r.l.|Via Roma 1|20100|Milano|MI|0212345678|info@gusto.it|01234567897|"
                  "01234567897|gusto@pec.it|Rossi|Mario|RSSMRA85T10A562S|3331234567|mario@rossi.it|RF01|MI|123456|"
                  "10000|0|0|1|500|0|0|avvisi@rivenditore.it|0|0|")});
    // The https attempt found no TLS on this server; the allowed http attempt was accepted.
    EXPECT_EQ(TestoLog().count(QStringLiteral("Server: ")), 2);

    // After a successful send the close button replaces the send button and closes the overlay.
    Premi(p->btChiudi);
    QTest::qWait(100);
    EXPECT_FALSE(frm->isOverlayAperto());
}

// Esc presses the page's close button: what was typed is given up only on a "yes".
TEST_F(RaccoltaDati, EscOnTheCompanyPageAsksBeforeDroppingTypedData) {
    Apri();
    // The page's newest message frame, or null when it shows none.
    const auto domanda = [](TfmRaccoltaDatiFE* p) -> TfmMsg* {
        return p->MsgFrame1->FrmList().isEmpty() ? nullptr : p->MsgFrame1->FrmList().last().data();
    };
    // Esc goes to whatever has the focus, as a user's key would.
    const auto esc = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); };

    // Nothing typed: Esc closes at once.
    auto* p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), p->eRagioneSociale->Edit);
    // The closed page may already be gone: it is watched, never touched.
    const QPointer<TfmRaccoltaDatiFE> primo(p);
    esc();
    QTest::qWait(100);
    // Passes if the page is deleted or shows no question.
    EXPECT_TRUE(primo.isNull() || domanda(primo) == nullptr);
    EXPECT_FALSE(frm->isOverlayAperto());

    const struct {
        const char* caso;
        std::function<void(TfmRaccoltaDatiFE*)> compila;
    } casi[] = {
        {"a typed field", [this](TfmRaccoltaDatiFE* f) { Scrivi(f->eCitta, QStringLiteral("Milano")); }},
        {"only a ticked cycle", [this](TfmRaccoltaDatiFE* f) { Spunta(f->ckCicloPassivo); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
        ASSERT_NE(p, nullptr);
        c.compila(p);
        esc();
        QTest::qWait(400);
        TfmMsg* msg = domanda(p);
        ASSERT_NE(msg, nullptr);
        EXPECT_TRUE(msg->MessageText()->Text().startsWith(QStringLiteral("I dati inseriti non sono stati inviati.")));
        SalvaScreenshot(frm.get(), "raccolta_fe_chiudere_senza_inviare");
        // "No" keeps the page and what was typed.
        Clic(msg->BAnnulla);
        QTest::qWait(400);
        EXPECT_TRUE(frm->isOverlayAperto());
        EXPECT_EQ(frm->wsFrame->Frame(), p);
        EXPECT_TRUE(p->isDatiInseriti());
        // Esc again from a field, then "yes": the page closes.
        MostraNelloScroll(p->eRagioneSociale);
        Clic(p->eRagioneSociale->Edit);
        esc();
        QTest::qWait(400);
        msg = domanda(p);
        ASSERT_NE(msg, nullptr);
        // BOk is the "yes" answer, which drops the data and closes the page.
        Clic(msg->BOk);
        QTest::qWait(400);
        EXPECT_FALSE(frm->isOverlayAperto());
    }
}

TEST_F(RaccoltaDati, TypingRulesOfTheCompanyPage) {
    Apri();
    auto* p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
    ASSERT_NE(p, nullptr);
    const struct {
        TCampoDati* campo;
        QString tasti;
        QString risultato;
    } casi[] = {
        {p->eCap, QStringLiteral("20a1b00"), QStringLiteral("20100")},
        {p->ePartitaIVA, QStringLiteral("IT0123"), QStringLiteral("0123")},
        {p->eRegimeFiscale, QStringLiteral("RF-0 1"), QStringLiteral("RF01")},
        {p->eCapitaleSociale, QStringLiteral("12,345"), QStringLiteral("12,34")},
        {p->eCapitaleSociale, QStringLiteral("1,2,3"), QStringLiteral("1,23")},
        {p->eCapitaleSociale, QStringLiteral("-5.000"), QStringLiteral("5000")},
    };
    for (const auto& c : casi) {
        Scrivi(c.campo, c.tasti);
        EXPECT_EQ(c.campo->Testo(), c.risultato) << c.tasti.toStdString();
    }
    // Leaving the share capital: two decimals above 0, empty otherwise.
    for (const auto& [typed, shown] : {std::pair{"1234,5", "1234,50"}, std::pair{"0", ""}, std::pair{"0,00", ""}}) {
        Scrivi(p->eCapitaleSociale, QString::fromUtf8(typed));
        Clic(p->eUfficioRea->Edit);
        EXPECT_EQ(p->eCapitaleSociale->Testo(), QString::fromUtf8(shown)) << typed;
    }

    // The tax regime: Down opens the list; a line gives the code and its description.
    Scrivi(p->eRegimeFiscale, {});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(p->PopupRF->isVisible());
    // Nineteen lines; item 18, the last, gives RF19 and puts its description under the field.
    EXPECT_EQ(p->PopupRF->count(), 19);
    SalvaScreenshot(p->PopupRF, "raccolta_fe_regime_fiscale");
    QListWidgetItem* forfettario = p->PopupRF->item(18);
    p->PopupRF->scrollToItem(forfettario);
    QTest::mouseClick(p->PopupRF->viewport(), Qt::LeftButton, Qt::NoModifier,
                      p->PopupRF->visualItemRect(forfettario).center());
    EXPECT_FALSE(p->PopupRF->isVisible());
    EXPECT_EQ(p->eRegimeFiscale->Testo(), QStringLiteral("RF19"));
    EXPECT_EQ(p->eRegimeFiscale->txSotto->Text(), QStringLiteral("Regime forfettario"));
    // The open button, and the empty line.
    Clic(p->eRegimeFiscale->txDestra);
    ASSERT_TRUE(p->PopupRF->isVisible());
    QTest::mouseClick(p->PopupRF->viewport(), Qt::LeftButton, Qt::NoModifier,
                      p->PopupRF->visualItemRect(p->PopupRF->item(0)).center());
    EXPECT_EQ(p->eRegimeFiscale->Testo(), QString());
    EXPECT_EQ(p->eRegimeFiscale->txSotto->Text(), QString());
}

TEST_F(RaccoltaDati, BelowEightHundredTheGroupsShareOneColumn) {
    Apri();
    frm->resize(900, 740);  // 80 % = 720
    auto* p = ApriDalMenu<TfmRaccoltaDatiFE>(frm->btDatiFatturaElettronica);
    ASSERT_NE(p, nullptr);
    QTest::qWait(100);
    // 720 px is under 800, so the right column is hidden and layDati2 moves under layDati in the
    // same parent.
    EXPECT_LT(p->width(), 800);
    EXPECT_FALSE(p->psRight->isVisible());
    EXPECT_FALSE(p->Splitter->isVisible());
    EXPECT_EQ(p->layDati2->parentWidget(), p->layDati->parentWidget());
    EXPECT_GE(p->layDati2->y(), p->layDati->y() + p->layDati->height());
    SalvaScreenshot(frm.get(), "raccolta_fe_stretta");
    MostraNelloScroll(p->ckCicloAttivo);
    SalvaScreenshot(frm.get(), "raccolta_fe_stretta_servizi");
    // 1100 px gives a page of 880 px, back above 800, so the two columns return.
    frm->resize(1100, 740);
    QTest::qWait(100);
    EXPECT_TRUE(p->psRight->isVisible());
    EXPECT_NE(p->layDati2->parentWidget(), p->layDati->parentWidget());
}

TEST_F(RaccoltaDati, PlainHttpOnlyWhenTheSettingAllowsIt) {
    // This server speaks plain http only, so the https attempt fails.
    for (const bool consentito : {false, true}) {
        SCOPED_TRACE(consentito);
        Apri({}, consentito);
        auto* p = ApriDalMenu<TfmRaccoltaDatiVuro>(frm->btRaccoltaDatiVuroStore);
        ASSERT_NE(p, nullptr);
        Scrivi(p->etVuroStore, QStringLiteral("VURO Pisa"));
        Scrivi(p->etAddress, QStringLiteral("Corso Italia 7 - Pisa"));
        Premi(p->btInvia);
        EXPECT_EQ(Testi(), QStringList{consentito ? QStringLiteral("Dati nuovo VURO STORE registrati correttamente")
                                                  : kErroreRete});
        EXPECT_EQ(Registrati("dati_vuro_store").size(), consentito ? 1 : 0);
        // A failed post leaves the page open; a successful one closes it.
        EXPECT_EQ(frm->isOverlayAperto(), !consentito);
        // Called here so each pass starts with a fresh home, server and window; messages are
        // cleared for the same reason.
        TearDown();
        messaggi.clear();
    }
}

TEST_F(RaccoltaDati, OverHttpsAnAcceptIsTheOnlyAttemptAndAnUntrustedServerGetsNothing) {
    // Plain http is allowed here, so only the https answer keeps a second attempt away.
    CertificatoTest certificato;
    ASSERT_TRUE(certificato.isValid());
    for (const bool fidato : {true, false}) {
        SCOPED_TRACE(fidato);
        Apri(certificato.ArgomentiServer(), true);
        // The CA file is set only for the trusted pass; the untrusted pass must fail although http
        // is allowed, so a rejected certificate leads to no stored row.
        IniStr("SERVER", "CertificatoCA", fidato ? certificato.FileCertificato() : QString(), false, true);
        auto* p = ApriDalMenu<TfmRaccoltaDatiVuro>(frm->btRaccoltaDatiVuroStore);
        ASSERT_NE(p, nullptr);
        Scrivi(p->etVuroStore, QStringLiteral("VURO Lucca"));
        Scrivi(p->etAddress, QStringLiteral("Via Fillungo 1 - Lucca"));
        Premi(p->btInvia);
        EXPECT_EQ(Testi(), QStringList{fidato ? QStringLiteral("Dati nuovo VURO STORE registrati correttamente")
                                              : kErroreRete});
        EXPECT_EQ(Registrati("dati_vuro_store").size(), fidato ? 1 : 0);
        // Exactly one server line in the log means the https answer was the only attempt.
        if (fidato) EXPECT_EQ(TestoLog().count(QStringLiteral("Server: ")), 1);
        TearDown();
        messaggi.clear();
    }
}

TEST_F(RaccoltaDati, StorePageChecksPreviewsAndRemembersAfterAFailedPost) {
    Apri();
    auto* p = ApriDalMenu<TfmRaccoltaDatiVuro>(frm->btRaccoltaDatiVuroStore);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CodiceChiave, kCodice);
    // Placeholder texts of the preview before anything is typed.
    EXPECT_EQ(p->txStoreName->Text(), QStringLiteral("VURO STORE"));
    EXPECT_EQ(p->txAddress->Text(), QStringLiteral("store address - city"));
    // The form fills the page's width.
    QTest::qWait(50);
    EXPECT_GE(p->rInsegna->width(), p->psDati->width() - 60);
    SalvaScreenshot(frm.get(), "raccolta_vuro_vuota");

    Scrivi(p->etVuroStore, QStringLiteral("Da"));
    // The preview follows the name as it is typed.
    EXPECT_EQ(p->txStoreName->Text(), QStringLiteral("Da"));
    Scrivi(p->etAddress, QStringLiteral("Via Po 3"));
    Premi(p->btInvia);
    // "Da" is refused: the field is marked and gets the focus, with no message box.
    EXPECT_TRUE(p->etVuroStore->isMarcato());
    EXPECT_EQ(QApplication::focusWidget(), p->etVuroStore->Edit);
    EXPECT_TRUE(messaggi.isEmpty());
    SalvaScreenshot(frm.get(), "raccolta_vuro_campo_rosso");

    Scrivi(p->etVuroStore, QStringLiteral("Da Lu'"));
    Scrivi(p->etAddress, QStringLiteral("    "));
    Premi(p->btInvia);
    EXPECT_FALSE(p->etVuroStore->isMarcato());
    EXPECT_TRUE(p->etAddress->isMarcato());
    EXPECT_TRUE(messaggi.isEmpty());
    // Nothing is remembered in the settings while the checks fail.
    EXPECT_TRUE(IniStr("VURO", "StoreName", {}).isEmpty());

    // The endpoint goes away: the post fails, the values are kept.
    Scrivi(p->etAddress, QStringLiteral("Via Po 3, Torino"));
    EXPECT_EQ(p->txStoreName->Text(), QStringLiteral("Da Lu'"));
    // The real address is kept so it can be restored; port 1 makes the post fail.
    const QString indirizzo = IniStr("SERVER", "WebHost", {});
    IniStr("SERVER", "WebHost", QStringLiteral("http://127.0.0.1:1"), false, true);
    Premi(p->btInvia);
    EXPECT_EQ(Testi(), QStringList{kErroreRete});
    EXPECT_TRUE(frm->isOverlayAperto());
    // The logged post line has the apostrophe doubled, as in the stored record.
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("Raccolta dati: C0042|Da Lu''|Via Po 3, Torino|")));
    Clic(p->btChiudi);
    QTest::qWait(100);
    EXPECT_FALSE(frm->isOverlayAperto());

    // Reopened: the same name and address, and this time the post goes through.
    IniStr("SERVER", "WebHost", indirizzo, false, true);
    messaggi.clear();
    p = ApriDalMenu<TfmRaccoltaDatiVuro>(frm->btRaccoltaDatiVuroStore);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->etVuroStore->Testo(), QStringLiteral("Da Lu'"));
    EXPECT_EQ(p->etAddress->Testo(), QStringLiteral("Via Po 3, Torino"));
    // Reopening built a new page; plain http is allowed so the post to this plain server can
    // succeed.
    IniBool("SERVER", "DatiAncheHttp", true, false, true);
    Premi(p->btInvia);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Dati nuovo VURO STORE registrati correttamente")});
    EXPECT_EQ(Registrati("dati_vuro_store"), QStringList{QStringLiteral("C0042|Da Lu''|Via Po 3, Torino|")});
    EXPECT_FALSE(frm->isOverlayAperto());

    // A tap on the dimmed background closes this page.
    p = ApriDalMenu<TfmRaccoltaDatiVuro>(frm->btRaccoltaDatiVuroStore);
    ASSERT_NE(p, nullptr);
    // A narrower window, captured in the screenshot before the background tap.
    frm->resize(700, 600);
    QTest::qWait(100);
    SalvaScreenshot(frm.get(), "raccolta_vuro_stretta");
    // Unlike the company page, a tap on the background closes this page.
    Clic(frm->wsFrame, QPoint(10, 10));
    QTest::qWait(100);
    EXPECT_FALSE(frm->isOverlayAperto());
}
