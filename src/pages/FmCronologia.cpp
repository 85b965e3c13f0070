/*
 * Shows the update history as a vertical list of rows copied from one template. Carica reads the
 * records with LeggiCronologia and clears the list. It then adds one node per record, with ItemID
 * equal to its index in FVoci, and MostraVoce fills the three text lines and the restore link.
 * Tapping a visible restore link calls Ripristina for that record and lists everything again, so
 * nodes and FVoci always come from the same read. As an IFrameView, the page stores its host in
 * InitFrame, reloads on ActivateFrame, and closes by saving CLOSE to the host.
 */
#include "pages/FmCronologia.h"

#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Testi.h"
#include "pages/ControlliPagina.h"
#include "pages/ControlliRaccolta.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Accessibilita.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"


namespace {

constexpr TAlphaColor kScritte = 0xFF202227;
constexpr TAlphaColor kTenue = 0xFF7A7F87;
constexpr TAlphaColor kLink = 0xFF1E5AA8;
constexpr TAlphaColor kFallito = 0xFFC62828;
constexpr TAlphaColor kRiuscito = 0xFF2E7D32;
// Width of the template row and the empty notice. The first two lines take 600 - 28 = 572 px, and
// the outcome line takes 600 - 190 = 410 to leave room for the restore link.
constexpr int kLarghezzaVoce = 600;

// The template part and uiListNodeTap use this same name: a tap counts as a restore only when this
// string matches the tapped part's name.
const QString kBtRipristinaVoce = QStringLiteral("btRipristinaVoce");

}  // namespace

TfmCronologia::TfmCronologia(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmCronologia"));
    resize(680, 520);
    SetHitTest(true);
    rSfondo = SfondoRaccolta(this);
    BarraTitoloRaccolta(rSfondo, tr("Cronologia degli aggiornamenti"), &btChiudi);
    btChiudi->OnClick = [this](QObject*) { btChiudiClick(); };

    txVuota = Testo(rSfondo, QStringLiteral("txVuota"), tr("Nessun aggiornamento registrato"), 16, kTenue);
    txVuota->SetAlign(alTop);
    txVuota->resize(kLarghezzaVoce, 60);
    txVuota->SetHorzAlign(taCenter);
    txVuota->hide();

    psVoci = Nuovo<TScrollBox>(rSfondo, QStringLiteral("psVoci"));
    psVoci->SetAlign(alClient);
    psVoci->SetScrollDirections(sdVertical);
    psVoci->SetPadding(QMargins(20, 0, 20, 12));
    SegnaGruppo(psVoci);
    uiList = new TuiList(this);
    uiList->SetScroll(psVoci);
    uiList->GridSize = 10;
    uiList->GridStart = 20;
    // A list read again after a restore takes its place at once.
    uiList->NodeAnimation = false;
    uiList->OnNodeTap = [this](QObject*, TuiListNode* node, const QString& objName, QObject*, const QPointF&) {
        uiListNodeTap(node, objName);
    };
    CreaModelloVoce();
}

void TfmCronologia::CreaModelloVoce() {
    exVoce = Nuovo<TRectangle>(this, QStringLiteral("exVoce"));
    exVoce->resize(kLarghezzaVoce, 84);
    exVoce->SetFill(0xFFFFFFFF);
    exVoce->SetStroke(0);
    exVoce->SetRadius(8);
    // Each line is 22 px high at x 14, trimmed when too long, and anchored left and right so it
    // stretches with the row.
    const auto riga = [this](const QString& nome, int y, qreal size, TAlphaColor colore, int larghezza) {
        TText* t = Testo(exVoce, nome, {}, size, colore);
        t->setGeometry(14, y, larghezza, 22);
        t->SetTrimming(true);
        t->SetAnchors(TAnchors(akLeft | akTop | akRight));
        DescriviAgliStrumenti(t);
        return t;
    };
    riga(QStringLiteral("txVoce"), 6, 16, kScritte, kLarghezzaVoce - 28)->SetFontBold(true);
    riga(QStringLiteral("txDettagli"), 30, 13, kTenue, kLarghezzaVoce - 28);
    riga(QStringLiteral("txEsito"), 54, 13, kScritte, kLarghezzaVoce - 190);
    TText* ripristina = Testo(exVoce, kBtRipristinaVoce, tr("Ripristina %1").arg(QStringLiteral("-.--")), 14, kLink);
    ripristina->SetFontBold(true);
    ripristina->SetHitTest(true);
    ripristina->setCursor(Qt::PointingHandCursor);
    // 600 - 174 = 426, plus 160 gives 586, leaving the same 14 px on the right as the lines have
    // on the left.
    ripristina->setGeometry(kLarghezzaVoce - 174, 54, 160, 22);
    ripristina->SetHorzAlign(taTrailing);
    ripristina->SetAnchors(TAnchors(akTop | akRight));
    RendiOperabile(ripristina);
    ripristina->hide();
    uiList->NewNodeModel(exVoce, 1);
}

void TfmCronologia::InitFrame(TSwipeMenu*, TwsFrame* frame) { wsFrame = frame; }

void TfmCronologia::ActivateFrame() {
    Carica();
    btChiudi->setFocus(Qt::OtherFocusReason);
}

void TfmCronologia::Carica() {
    FVoci = LeggiCronologia();
    uiList->ClearNodes();
    txVuota->setVisible(FVoci.isEmpty());
    for (qsizetype i = 0; i < FVoci.size(); ++i) {
        TuiListNode* riga = uiList->Add(exVoce);
        // A node that could not be added is skipped. The others still carry their own index, so
        // taps map back to the right record.
        if (!riga) continue;
        riga->ItemID = int(i);
        MostraVoce(riga, FVoci[i], isRipristinabile(FVoci, i));
    }
}

void TfmCronologia::MostraVoce(TuiListNode* riga, const TVoceCronologia& v, bool ripristinabile) {
    QString cosa;
    switch (v.Tipo) {
    case TTipoVoce::Aggiornamento:
        // Without a previous version the line names only the version reached.
        cosa = v.Da.isEmpty() ? tr("%1: aggiornamento alla versione %2").arg(v.Applicazione, v.A)
                              : tr("%1: aggiornamento dalla versione %2 alla %3").arg(v.Applicazione, v.Da, v.A);
        break;
    case TTipoVoce::Ripristino:
        cosa = tr("%1: ripristino dalla versione %2 alla %3").arg(v.Applicazione, v.Da, v.A);
        break;
    case TTipoVoce::Installazione:
        cosa = v.A.isEmpty() ? tr("%1: installazione").arg(v.Applicazione)
                             : tr("%1: installazione della versione %2").arg(v.Applicazione, v.A);
        break;
    }
    riga->SetsValoreName(QStringLiteral("txVoce"), cosa);

    QStringList dettagli{v.Quando.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))};
    // Restore records carry no download size or patch detail, and the patch note appears only on a
    // successful update.
    if (v.Tipo != TTipoVoce::Ripristino) {
        dettagli << tr("%1 scaricati").arg(FormatoByte(v.Byte));
        if (v.Esito == TEsitoVoce::Riuscito) dettagli << (v.DaPatch ? tr("con una patch") : tr("archivio intero"));
    }
    // Drops the folder's last character, for example a trailing separator. The guard keeps chopped
    // from being asked for a character that an empty string does not have.
    dettagli << QString(v.Cartella).chopped(v.Cartella.isEmpty() ? 0 : 1);
    riga->SetsValoreName(QStringLiteral("txDettagli"), dettagli.join(QStringLiteral(" · ")));

    QString esito;
    // The success colour is the default; Fallito and Annullato replace it.
    TAlphaColor colore = kRiuscito;
    switch (v.Esito) {
    case TEsitoVoce::Riuscito: esito = tr("Riuscito"); break;
    case TEsitoVoce::Fallito:
        esito = v.Motivo.isEmpty() ? tr("Non riuscito") : tr("Non riuscito: %1").arg(v.Motivo);
        colore = kFallito;
        break;
    case TEsitoVoce::Annullato:
        esito = tr("Interrotto");
        colore = kTenue;
        break;
    }
    riga->SetsValoreName(QStringLiteral("txEsito"), esito);
    if (auto* t = Parte<TText>(riga, QStringLiteral("txEsito"))) t->SetFontColor(KitColor(colore));
    if (auto* bt = Parte<TText>(riga, kBtRipristinaVoce)) {
        // The link text is rewritten only when the link will show; a hidden link keeps its old
        // text.
        if (ripristinabile) bt->SetText(tr("Ripristina %1").arg(v.Da));
        bt->setVisible(ripristinabile);
    }
}

void TfmCronologia::uiListNodeTap(TuiListNode* node, const QString& objName) {
    if (objName != kBtRipristinaVoce || node->ItemID < 0 || node->ItemID >= FVoci.size()) return;
    auto* bt = Parte<QWidget>(node, kBtRipristinaVoce);
    // The template's hidden link is still a child of every node, so a tap on a row that cannot
    // restore is dropped here.
    if (!bt || bt->isHidden()) return;
    // A copy, because Carica next replaces FVoci and its nodes.
    const TVoceCronologia voce = FVoci[node->ItemID];
    (void)Ripristina(voce.Cartella, voce.Applicazione);  // recorded and logged either way
    Carica();
    // Focus goes back into the page because the reload replaced the nodes that held it.
    FocusNellArea(this);
}

void TfmCronologia::btChiudiClick() {
    if (wsFrame) wsFrame->Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("CLOSE"));
}
