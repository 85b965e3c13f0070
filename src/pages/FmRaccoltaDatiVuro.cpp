/*
 * Builds the new-store form and posts it. The constructor creates the controls, then fills both
 * fields from the settings and copies non-empty values onto the sign preview. InitFrame keeps the
 * menu and the host frame, and colours the send button. ActivateFrame takes the key code from the
 * host. A send checks the name, then the address, saves both, logs and posts the record, and on
 * success sends CLOSE to the host.
 */
#include "pages/FmRaccoltaDatiVuro.h"

#include "common/FirmaRecord.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "net/InvioDati.h"
#include "pages/CampoDati.h"
#include "pages/ControlliRaccolta.h"
#include "ui/controls/TapFeedback.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

#include <QLineEdit>
#include <QTimer>

namespace {
// The settings section is read in the constructor and written only by btInviaClick.
const QString kPercorsoVuro = QStringLiteral("/datinewVUROstore.php");
const QString kSezione = QStringLiteral("VURO");

}  // namespace

TfmRaccoltaDatiVuro::TfmRaccoltaDatiVuro(QWidget* parent) : TLayout(parent) {
    CreaControlli();
    etVuroStore->SetTesto(IniStr(kSezione, QStringLiteral("StoreName"), {}));
    etAddress->SetTesto(IniStr(kSezione, QStringLiteral("Location"), {}));
    // Copied only when non-empty, so with nothing saved the sign keeps "VURO STORE" and "store
    // address - city".
    if (!etVuroStore->Testo().isEmpty()) txStoreName->SetText(etVuroStore->Testo());
    if (!etAddress->Testo().isEmpty()) txAddress->SetText(etAddress->Testo());
}

TfmRaccoltaDatiVuro::~TfmRaccoltaDatiVuro() = default;

void TfmRaccoltaDatiVuro::CreaControlli() {
    resize(700, 520);
    SetHitTest(true);
    rSfondo = SfondoRaccolta(this);

    BarraTitoloRaccolta(rSfondo, tr("Raccolta dati per un nuovo VURO STORE"), &btChiudi);
    btChiudi->OnClick = [this](QObject*) { btChiudiClick(); };

    psDati = new TScrollBox(rSfondo);
    psDati->SetName(QStringLiteral("psDati"));
    psDati->SetAlign(alClient);
    psDati->SetScrollDirections(sdVertical);
    uiList = new TuiList(this);
    uiList->SetScroll(psDati);
    uiList->SetBouncesEffect(false);

    layDati = new TLayout(this);
    layDati->SetName(QStringLiteral("layDati"));
    layDati->SetHitTest(true);
    layDati->resize(600, 380);
    // The shop sign as it will look.
    rInsegna = new TRectangle(layDati);
    rInsegna->SetName(QStringLiteral("rInsegna"));
    // Stacked from the top and as wide as the page: the form follows the page's width.
    rInsegna->resize(560, 120);
    rInsegna->SetAlign(alTop);
    rInsegna->SetMargins(QMargins(20, 10, 20, 10));
    rInsegna->SetFill(0xFF1B1F24);
    rInsegna->SetStroke(0);
    rInsegna->SetRadius(10);
    txStoreName = Testo(rInsegna, QStringLiteral("txStoreName"), QStringLiteral("VURO STORE"), 34, 0xFFFFFFFF);
    txStoreName->SetFontBold(true);
    txStoreName->SetHorzAlign(taCenter);
    txStoreName->SetTrimming(true);
    txStoreName->resize(560, 70);
    txStoreName->SetAlign(alTop);
    txStoreName->SetMargins(QMargins(12, 8, 12, 0));
    txAddress = Testo(rInsegna, QStringLiteral("txAddress"), tr("store address - city"), 16, 0xFFF77715);
    txAddress->SetHorzAlign(taCenter);
    txAddress->SetTrimming(true);
    txAddress->SetAlign(alClient);
    txAddress->SetMargins(QMargins(12, 0, 12, 8));

    etVuroStore = new TCampoDati(layDati, QStringLiteral("etVuroStore"), tr("Nome dello store"));
    etVuroStore->SetAlign(alTop);
    etVuroStore->SetMargins(QMargins(20, 10, 20, 0));
    etVuroStore->SetPrompt(QStringLiteral("VURO STORE"));
    etVuroStore->Edit->setMaxLength(40);
    // Each change is copied to the sign at once. Clearing the field empties that line rather than
    // restoring its default.
    connect(etVuroStore->Edit, &QLineEdit::textChanged, this, [this](const QString& t) { txStoreName->SetText(t); });
    etAddress = new TCampoDati(layDati, QStringLiteral("etAddress"), tr("Indirizzo sede locale o sottotitolo"));
    etAddress->SetAlign(alTop);
    etAddress->SetMargins(QMargins(20, 10, 20, 0));
    etAddress->Edit->setMaxLength(80);
    connect(etAddress->Edit, &QLineEdit::textChanged, this, [this](const QString& t) { txAddress->SetText(t); });

    auto* rigaInvia = new TLayout(layDati);
    rigaInvia->SetName(QStringLiteral("layInvia"));
    rigaInvia->resize(560, 60);
    rigaInvia->SetAlign(alTop);
    rigaInvia->SetHitTest(true);
    btInvia = PulsanteRaccolta(rigaInvia, QStringLiteral("btInvia"), tr("Conferma e invia dati"), 260);
    btInvia->SetAlign(alRight);
    btInvia->SetMargins(QMargins(0, 20, 20, 0));
    btInvia->OnClick = [this](QObject*) { btInviaClick(); };
    // layDati is the list's only node, the node 0 that ActivateFrame and resizeEvent realign.
    uiList->AddObj(layDati);
}

void TfmRaccoltaDatiVuro::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    SwipeMenu = swipeMenu;
    wsFrame = frame;
    btInvia->SetFill(ColoreAccento());
}

void TfmRaccoltaDatiVuro::ActivateFrame() {
    // Taken again on each activation; it opens every record btInviaClick builds.
    if (wsFrame) CodiceChiave = wsFrame->StData1;
    uiList->NodeAlign(0);
}

void TfmRaccoltaDatiVuro::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    // The scroll box takes its new size from its aligned parent after this
    // event: the form follows its width once it has it.
    QTimer::singleShot(0, this, [this] { uiList->NodeAlign(0); });
}

TAlphaColor TfmRaccoltaDatiVuro::ColoreAccento() const { return SwipeMenu ? SwipeMenu->ColorSelect : 0xFFFFA500; }

void TfmRaccoltaDatiVuro::btInviaClick() {
    TapFeedback(btInvia, ColoreAccento(), 0.6);
    setFocus();
    // The record starts as the key code and a '|'. Each field's Verifica then gets StTx in turn,
    // name first, and the first failure ends the send before anything is saved or posted.
    StTx = CodiceChiave + u'|';
    if (!etVuroStore->Verifica(3, vcValore, false, StTx) || !etAddress->Verifica(0, vcValore, false, StTx)) return;
    // Kept before the post, so that the typed values come back even when it fails.
    IniStr(kSezione, QStringLiteral("StoreName"), etVuroStore->Testo(), false, true);
    IniStr(kSezione, QStringLiteral("Location"), etAddress->Testo(), false, true);
    Log(QStringLiteral("Raccolta dati: ") + StTx);
    // A failed post leaves the page open, with the values already saved. Only a success confirms
    // and sends CLOSE.
    if (!InviaRaccolta(kServerDatiVuro, kPercorsoVuro, StTx, ChiaveRecordVuro())) return;
    MsgBox(tr("Dati nuovo VURO STORE registrati correttamente"), 2);
    if (wsFrame) wsFrame->Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("CLOSE"));
}

void TfmRaccoltaDatiVuro::btChiudiClick() {
    // Closes without checking, and without writing the typed values to the settings.
    TapFeedback(btChiudi, ColoreAccento(), 0.6);
    if (wsFrame) wsFrame->Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("CLOSE"));
}
