// Behaviour of the e-invoicing page: layout by width, the tax-regime pop-up,
// the share capital, and the send with its checks in field order.
#include "pages/FmRaccoltaDatiFE.h"

#include "common/FirmaRecord.h"
#include "common/Log.h"
#include "net/InvioDati.h"
#include "pages/CampoDati.h"
#include "pages/ControlliRaccolta.h"
#include "pages/ValoriRaccolta.h"
#include "ui/controls/TapFeedback.h"
#include "ui/controls/WsCheck.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/MsgFrame.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTimer>

namespace {
// Widths of 800 and above get two columns; narrower pages stack both groups in one.
constexpr int kLarghezzaDueColonne = 800;
const QString kPercorsoFE = QStringLiteral("/quorvane/datifatturael.php");
// The question code checked in MsgFrame1MsgClose, so only this question's Yes closes the page.
const QString kCodiceChiusura = QStringLiteral("CHIUSURA");

// The height of a group is the sum of its content children's heights plus their top and bottom
// margins, plus 12. Two 40 px children with margins of 4 and 4 give 96 + 12 = 108.
int AltezzaGruppo(const QWidget* gruppo) {
    int h = 0;
    for (const QWidget* w : ContentChildren(const_cast<QWidget*>(gruppo))) {
        const QMargins m = MarginsOf(w);
        h += w->height() + m.top() + m.bottom();
    }
    return h + 12;
}
}  // namespace

TfmRaccoltaDatiFE::TfmRaccoltaDatiFE(QWidget* parent) : TLayout(parent) { CreaControlli(); }

TfmRaccoltaDatiFE::~TfmRaccoltaDatiFE() = default;

void TfmRaccoltaDatiFE::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    SwipeMenu = swipeMenu;
    wsFrame = frame;
    btInvia->SetFill(ColoreAccento());
    for (TwsCheck* ck : {ckSocioUnico, ckLiquidazione, ckCicloAttivo, ckCicloPassivo, ckCicloAttivoPA})
        ck->SetColorChecked(KitColor(ColoreAccento()));
    // Both groups get their content height here, before Disponi puts them into the lists.
    layDati->resize(400, AltezzaGruppo(layDati));
    layDati2->resize(400, AltezzaGruppo(layDati2));
}

void TfmRaccoltaDatiFE::ActivateFrame() {
    // The key the host passes as its first text becomes the first field of every send.
    if (wsFrame) CodiceChiave = wsFrame->StData1;
    btInvia->show();
    btChiudi->hide();
    if (eRagioneSociale->Testo().isEmpty()) eRagioneSociale->Edit->setFocus();
    // Disponi is deferred by a single-shot timer bound to this page. Qt drops the call if the page
    // is destroyed first.
    QTimer::singleShot(50, this, [this] { Disponi(); });
}

// Without a swipe menu, a fixed colour is used for the send button and the checks.
TAlphaColor TfmRaccoltaDatiFE::ColoreAccento() const { return SwipeMenu ? SwipeMenu->ColorSelect : 0xFFFFA500; }

void TfmRaccoltaDatiFE::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    Disponi();
}

void TfmRaccoltaDatiFE::Disponi() {
    const bool dueColonne = width() >= kLarghezzaDueColonne;
    // At a width of 1000 the left box gets 999 / 2 = 499 px and the right column shows. At 799 the
    // left box takes the full width.
    psLeft->resize(dueColonne ? (width() - 1) / 2 : width(), psLeft->height());
    psRight->setVisible(dueColonne);
    Splitter->setVisible(dueColonne);
    psLeft->SetAlign(dueColonne ? alLeft : alClient);
    // The lists are rebuilt only when the column count changes. layDati always goes to uiList;
    // layDati2 moves to uiList2 in two columns and follows layDati in one.
    if (FColonne != (dueColonne ? 2 : 1)) {
        FColonne = dueColonne ? 2 : 1;
        uiList->ClearNodes();
        uiList2->ClearNodes();
        uiList->AddObj(layDati);
        (dueColonne ? uiList2 : uiList)->AddObj(layDati2);
    }
    rSfondo->Realign();
    uiList->NodeAlign(0);
    uiList2->NodeAlign(0);
    // Both boxes go back to the top after every re-layout.
    psLeft->ScrollTo(QPointF(0, 0), false);
    psRight->ScrollTo(QPointF(0, 0), false);
}

bool TfmRaccoltaDatiFE::eventFilter(QObject* watched, QEvent* e) {
    if (watched == eRegimeFiscale->Edit && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
        // The Down key in the tax-regime field opens the pop-up, and the key is consumed.
        ApriPopupRF();
        return true;
    }
    return TLayout::eventFilter(watched, e);
}

void TfmRaccoltaDatiFE::ApriPopupRF() {
    QWidget* sotto = eRegimeFiscale->RectangleStyleSfondo;
    PopupRF->setGeometry(QRect(sotto->mapToGlobal(QPoint(0, sotto->height())),
                               QSize(qMax(sotto->width(), 420), qMin(360, window()->height() / 2))));
    int riga = 0;
    // Starts at 1 and keeps the last row that begins with the typed text. An empty field or no
    // match leaves row 0 selected.
    for (int i = 1; i < ListaRF().size(); ++i)
        if (!eRegimeFiscale->Testo().isEmpty() && ListaRF().at(i).startsWith(eRegimeFiscale->Testo(), Qt::CaseInsensitive)) riga = i;
    PopupRF->setCurrentRow(riga);
    PopupRF->show();
    PopupRF->setFocus();
}

void TfmRaccoltaDatiFE::ScegliRF(int riga) {
    const QString linea = ListaRF().value(riga);
    // Splits a list line in fixed columns: the first 4 characters become the field text, and
    // everything from the 8th character on becomes the text under the field.
    eRegimeFiscale->SetTesto(linea.left(4));
    eRegimeFiscale->SetSotto(linea.mid(7));
    PopupRF->hide();
}

void TfmRaccoltaDatiFE::eCapitaleSocialeExit() {
    bool ok = false;
    QLocale locale(QLocale::Italian);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double v = locale.toDouble(eCapitaleSociale->Testo(), &ok);
    // Parsed with the Italian locale and written back with two decimals and no group separator, so
    // 1500,5 becomes 1500,50. A zero, negative or unreadable value empties the field.
    eCapitaleSociale->SetTesto(ok && v > 0 ? locale.toString(v, 'f', 2) : QString());
}

bool TfmRaccoltaDatiFE::VerificaCiclo(TwsCheck* ck, TCampoDati* cb) {
    if (!ck->isChecked()) {
        // An unchecked cycle still sends two fields, 0 and 0, so the field count stays the same.
        StTx += QStringLiteral("0|0|");
        return true;
    }
    StTx += QStringLiteral("1|");
    return cb->VerificaScelta(StTx);
}

void TfmRaccoltaDatiFE::btInviaClick() {
    TapFeedback(btInvia, ColoreAccento(), 0.6);
    // The record is rebuilt from the key on every press, so a failed attempt leaves nothing
    // behind.
    StTx = CodiceChiave + u'|';
    struct TCampo {
        TCampoDati* campo;
        int minimo;
        TVerificaCampo verifica;
    };
    const TCampo campi[] = {
        {eRagioneSociale, 5, vcValore},     {eIndirizzo, 5, vcValore},
        {eCap, 5, vcValore},                {eCitta, 3, vcValore},
        {eProv, 2, vcValore},               {eTelefono, 8, vcValore},
        {eEmail, 5, vcEmail},               {ePartitaIVA, 11, vcPartitaIVA},
        {eCodiceFiscale, 11, vcPartitaIVAOCodiceFiscale},
        {ePec, 5, vcEmail},                 {eCognomeLR, 2, vcValore},
        {ENomeLR, 2, vcValore},             {ECodFiscLR, 16, vcCodiceFiscale},
        {eTelefonoLR, 8, vcValore},         {eEmailLR, 5, vcEmail},
        {eRegimeFiscale, 4, vcValore},      {eUfficioRea, 2, vcValore},
        {eNumeroRea, 4, vcValore},
    };
    // Fields are checked in page order, and the first one that fails stops the send.
    for (const TCampo& c : campi)
        if (!c.campo->Verifica(c.minimo, c.verifica, true, StTx)) return;
    StTx += QString::number(EuroInteri(eCapitaleSociale->Testo())) + u'|';
    StTx += ckSocioUnico->isChecked() ? QStringLiteral("1|") : QStringLiteral("0|");
    StTx += ckLiquidazione->isChecked() ? QStringLiteral("1|") : QStringLiteral("0|");
    // The first press without any cycle only proposes the active one.
    if (!ckCicloAttivo->isChecked() && !ckCicloPassivo->isChecked()) {
        ckCicloAttivo->SetChecked(true);
        return;
    }
    // The cycles and the reseller email go in this fixed order, which is the order their fields
    // follow in StTx.
    if (!VerificaCiclo(ckCicloAttivo, cbCicloAttivo) || !VerificaCiclo(ckCicloPassivo, cbCicloPassivo)) return;
    if (!eEmailRiv->Verifica(5, vcEmail, false, StTx)) return;
    if (!VerificaCiclo(ckCicloAttivoPA, cbCicloAttivoPA)) return;

    // On a failed send the page stays as it is, with Invia still visible for another try.
    if (!InviaRaccolta(kServerDatiFE, kPercorsoFE, StTx, ChiaveRecordFE())) return;
    // After a successful send Invia hides, so Chiudi no longer asks before closing.
    btInvia->hide();
    btChiudi->show();
    MsgBox(tr("Dati azienda registrati correttamente"), 2);
}

void TfmRaccoltaDatiFE::Chiudi(QWidget* premuto) {
    TapFeedback(premuto, ColoreAccento(), 0.6);
    // Once sent, nothing on the page is lost by closing it.
    if (btInvia->isVisible() && isDatiInseriti()) {
        MsgFrame1->Msg(this, mtQuestion, tr("I dati inseriti non sono stati inviati.\r\n\r\nChiudere e perderli?"),
                       kCodiceChiusura);
        return;
    }
    InviaChiusura();
}

void TfmRaccoltaDatiFE::InviaChiusura() {
    if (wsFrame) wsFrame->Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("CLOSE"));
}

void TfmRaccoltaDatiFE::MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult) {
    if (MsgCode == kCodiceChiusura && MsgResult == meYes) InviaChiusura();
}

bool TfmRaccoltaDatiFE::isDatiInseriti() const {
    // Any field with non-blank text, or any checked box, counts. That includes the active cycle
    // that the first press checks on its own.
    for (const TCampoDati* c : findChildren<TCampoDati*>())
        if (!c->Testo().trimmed().isEmpty()) return true;
    for (const TwsCheck* ck : findChildren<TwsCheck*>())
        if (ck->isChecked()) return true;
    return false;
}
