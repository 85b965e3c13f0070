/*
 * Builds a two-page showcase of the kit. A header holds two tabs that switch between FBody and
 * FMore through ShowPage. FBody holds a controls column, a horizontal strip, a grid and a tree,
 * each in a scroll box made by Section. The lists are filled from hidden template widgets kept in
 * FTemplates: each TuiList registers templates as node models, adds nodes, and sets values by
 * child name, so those names must match the template's children. The sections must exist before
 * the Build calls that fill their boxes.
 */
#include "ui/gallery/KitGallery.h"

#include "ui/gallery/GalleryParts.h"

#include "ui/controls/LineBtn.h"
#include "ui/controls/TapFeedback.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/controls/UiLay.h"
#include "ui/controls/UiRect.h"
#include "ui/controls/UiText.h"
#include "ui/controls/WsCheck.h"
#include "ui/kit/Image.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Shapes.h"
#include "ui/list/UiList.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// One sample application. Installed equal to Latest marks it as up to date in both the strip and
// the grid.
struct TAppSample {
    const char* Name;
    const char* Descr;
    const char* Icon;
    TAlphaColor Color;
    const char* Installed;
    const char* Latest;
};

// The same six samples feed the strip and the grid.
const TAppSample Apps[] = {
    {"Mondrix", "Gestionale per la contabilità e la fatturazione", "ico_Calculator", 0xFF0073F7, "21.04", "21.05"},
    {"Sorvane", "Punto cassa e magazzino per negozi", "ico_Barcode", 0xFFF77715, "20.11", "20.11"},
    {"Ebranil", "Agenda, appuntamenti e promemoria", "ico_Mail", 0xFFAA47A7, "19.02", "19.08"},
    {"KORVA", "Presenze, turni e paghe del personale", "ico_Key", 0xFF00BEF7, "22.01", "22.01"},
    {"Mondrel", "Ordini dai clienti con il tablet", "ico_Share", 0xFF32CD32, "18.07", "18.09"},
    {"Telvaro", "Etichette, codici a barre e listini", "ico_QrCode", 0xFFEA418F, "17.03", "17.03"},
};

} // namespace

// Sets the application-wide font at 11 points, with the style hint as a sans-serif fallback.
void ApplyKitFont() {
    QFont f(QStringLiteral("Calibri"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(11);
    QApplication::setFont(f);
}

TKitGallery::TKitGallery(QWidget* parent) : TControl(parent) {
    setObjectName("fmKitGallery");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, KitColor(Page));
    setPalette(pal);
    resize(1280, 800);

    auto* header = new TuiLay(this);
    header->setObjectName("layHeader");
    header->resize(100, 60);
    header->SetColor(0xFF263238);
    header->SetAlign(alTop);
    auto* logo = IconTile(header, "imgLogo", "ico_Refresh", Accent, QRect(20, 12, 36, 36));
    Q_UNUSED(logo);
    Label(header, "txTitle", "Quorvane", QRect(68, 10, 300, 24), 15, true, 0xFFFFFFFF);
    Label(header, "txSub", "Kit dei controlli", QRect(68, 32, 300, 20), 10, false, 0xFFB0BEC5);
    const char* tabText[] = {"Controlli di base", "Altri controlli"};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new TLineBtn(header);
        tab->setObjectName(QStringLiteral("btPagina%1").arg(i + 1));
        tab->SetCaption(tabText[i]);
        tab->SetColor(0xFF37474F);
        tab->SetLineColor(0xFF1C2429);
        // Worked for the 1280-wide start: x is 1280 - 336 - 16 = 928 for the first tab and 1096
        // for the second. The right anchor keeps them at the edge after a resize.
        tab->setGeometry(1280 - 2 * 168 - 16 + i * 168, 12, 160, 38);
        tab->SetAnchors(TAnchors(akTop | akRight));
        // i is captured by value, so each tab opens its own page.
        tab->OnClick = [this, i](QObject*) { ShowPage(i); };
        FTabs[i] = tab;
    }

    // A hidden parent, so the templates never show on screen.
    FTemplates = new QWidget(this);
    FTemplates->setObjectName("layTemplates");
    FTemplates->hide();

    auto* body = new TLayout(this);
    FBody = body;
    body->setObjectName("layBody");
    body->SetAlign(alClient);
    body->SetPadding(QMargins(16, 12, 16, 16));

    auto* left = new TLayout(body);
    left->setObjectName("layLeft");
    left->resize(372, 100);
    left->SetAlign(alLeft);
    left->SetMargins(QMargins(0, 0, 16, 0));
    Section(left, "Controlli", FControls)->setObjectName("secControls");

    FStripSection = Section(body, "Aggiornamenti · striscia orizzontale", FStripBox);
    FStripSection->setObjectName("secStrip");
    // Section returns a QWidget*, so the cast is needed to reach SetAlign on the TLayout it
    // created.
    static_cast<TControl*>(FStripSection)->SetAlign(alTop);
    FStripSection->resize(100, 268);

    auto* right = new TLayout(body);
    right->setObjectName("layTree");
    right->resize(340, 100);
    right->SetAlign(alRight);
    right->SetMargins(QMargins(16, 0, 0, 0));
    Section(right, "Impostazioni · righe con righe figlie", FTreeBox)->setObjectName("secTree");

    FGridSection = Section(body, "Negozio · griglia a due colonne", FGridBox);
    FGridSection->setObjectName("secGrid");
    static_cast<TControl*>(FGridSection)->SetAlign(alClient);

    // These run only now, because they fill the scroll boxes the sections above handed back.
    // ShowPage comes last to set the tabs and the visible page.
    BuildControls();
    BuildStrip();
    BuildGrid();
    BuildTree();
    BuildMore();
    ShowPage(0);
}

void TKitGallery::ShowPage(int page) {
    // Out-of-range pages are clamped: 5 shows page 1, -1 shows page 0.
    page = qBound(0, page, 1);
    FBody->setVisible(page == 0);
    FMore->setVisible(page == 1);
    for (int i = 0; i < 2; ++i) {
        FTabs[i]->SetSelected(i == page);
        FTabs[i]->SetColor(i == page ? Accent : 0xFF37474F);
        FTabs[i]->SetLineColor(i == page ? 0xFFB4530A : 0xFF1C2429);
    }
    Realign();
}

QWidget* TKitGallery::Section(QWidget* parent, const QString& title, TScrollBox*& box) {
    auto* sec = new TLayout(parent);
    sec->SetAlign(alClient);
    auto* t = Label(sec, "txSection", title, QRect(4, 0, 300, 30), 12.5, true);
    t->SetAlign(alTop);
    box = new TScrollBox(sec);
    // The box is named "ps" plus the title's first word, for example psAggiornamenti.
    box->setObjectName("ps" + title.section(' ', 0, 0));
    box->SetAlign(alClient);
    return sec;
}

void TKitGallery::BuildControls() {
    QWidget* c = FControls->Content();
    // y is a running cursor from the top. The caption helper writes a heading and advances it by
    // 22; each row below adds its height plus a gap.
    int y = 4;
    auto caption = [&](const QString& text) {
        Label(c, "txCap", text.toUpper(), QRect(4, y, 300, 18), 8.5, true, Muted);
        y += 22;
    };

    caption("Pulsanti");
    auto* cancel = new TuiBtn(c);
    cancel->setObjectName("btAnnulla");
    cancel->SetBtnKind(bkCancel);
    cancel->setGeometry(4, y, 120, 42);
    auto* ok = new TuiBtn(c);
    ok->setObjectName("btOk");
    ok->SetBtnKind(bkOk);
    ok->setGeometry(126, y, 120, 42);
    y += 52;
    auto* download = new TuiBtn(c);
    download->setObjectName("btScarica");
    download->SetText("Scarica");
    download->SetImageSvg(KitIconSvg("ico_ArrowDown"));
    download->SetColor(Accent);
    download->SetPrice("Gratis");
    download->setGeometry(4, y, 160, 42);
    auto* refresh = new TuiBtn(c);
    refresh->setObjectName("btAggiorna");
    refresh->SetBtnKind(bkRefresh);
    refresh->setGeometry(172, y, 140, 42);
    y += 52;
    auto* selected = new TuiBtn(c);
    selected->setObjectName("btSelezionato");
    selected->SetText("Selezionato");
    selected->SetSelected(true);
    selected->setGeometry(4, y, 140, 42);
    auto* disabled = new TuiBtn(c);
    disabled->setObjectName("btDisabilitato");
    disabled->SetBtnKind(bkDelete);
    disabled->setEnabled(false);
    disabled->setGeometry(150, y, 120, 42);
    y += 52;
    const TBtnKind icons[] = {bkMenu, bkFind, bkShare, bkConfig, bkPrint, bkMenuVertical};
    for (int i = 0; i < 6; ++i) {
        auto* b = new TuiBtn(c);
        b->setObjectName(QStringLiteral("btIcona%1").arg(i));
        b->SetBtnKind(icons[i]);
        // The text is cleared after the kind is set, so these buttons show no caption.
        b->SetText(QString());
        b->setGeometry(4 + i * 52, y, 44, 44);
    }
    y += 60;

    caption("Etichette");
    const TRectStyle tags[] = {rsTagOrange, rsTagGreen, rsTagBlue, rsTagRed, rsTagViolet};
    const char* tagText[] = {"NUOVO", "AGGIORNATO", "BETA", "SCADUTO", "PRO"};
    int x = 4;
    for (int i = 0; i < 5; ++i) {
        auto* tag = new TuiRect(c);
        tag->setObjectName(QStringLiteral("rTag%1").arg(i));
        tag->SetStyle(tags[i]);
        tag->SetRadius(11);
        QFont f = tag->font();
        f.setBold(true);
        f.setPointSizeF(8.5);
        tag->setFont(f);
        tag->SetPadding(QMargins(10, 0, 10, 0));
        tag->resize(40, 22);
        tag->SetAutoSize(true);
        tag->SetText(tagText[i]);
        tag->move(x, y);
        // The tag auto-sizes to its text, so x advances by the width it ended with and the tags
        // sit 6 pixels apart whatever their length.
        x += tag->width() + 6;
    }
    y += 34;

    caption("Testi");
    auto* t1 = Label(c, "txLungo", "Il testo si adatta in altezza al contenuto e sposta il testo collegato sotto di sé.",
                     QRect(4, y, 310, 20), 11);
    t1->SetWordWrap(true);
    t1->SetAutoAdaptHeight(true);
    // t2 is created at y 0. The link to t1 and its 4-pixel margin place it, and y resumes below t2
    // once t1's height is set.
    auto* t2 = Label(c, "txSotto", "Testo collegato con RelativeText", QRect(4, 0, 310, 20), 10, false, Muted);
    t1->SetRelativeText(t2);
    t1->SetRelativeMargin(4);
    t1->SetHeight(t1->AdaptHeight(false));
    y = t2->y() + t2->height() + 14;

    caption("Pannelli");
    const TRectShape shapes[] = {sRoundedRectangle, sCurvedRectangle, sElongatedHexagon, sLeafRectangle};
    const TAlphaColor shapeColors[] = {0xFF0073F7, Accent, 0xFF32CD32, 0xFFAA47A7};
    const char* shapeText[] = {"Arrotondato", "Curvo", "Esagono", "Foglia"};
    for (int i = 0; i < 4; ++i) {
        auto* lay = new TuiLay(c);
        lay->setObjectName(QStringLiteral("layForma%1").arg(i));
        // Laid out as a 2x2 grid: the column comes from i % 2 at a 158-pixel pitch and the row
        // from i / 2 at a 50-pixel pitch. The 108 below clears both rows.
        lay->setGeometry(4 + (i % 2) * 158, y + (i / 2) * 50, 150, 40);
        lay->SetColor(shapeColors[i]);
        lay->SetRadius(10);
        lay->SetShape(shapes[i]);
        auto* t = Label(lay, "txForma", shapeText[i], QRect(0, 0, 150, 40), 10.5, true, 0xFFFFFFFF);
        t->SetHorzAlign(taCenter);
    }
    y += 108;

    caption("Campi");
    auto* name = new TuiEdit(c);
    name->setObjectName("etRagione");
    name->SetCaption("Ragione sociale");
    name->SetText("Bottega Verdi s.r.l.");
    name->setGeometry(4, y, 310, 62);
    y += 70;
    auto* amount = new TuiEdit(c);
    amount->setObjectName("etImporto");
    amount->SetCaption("Importo");
    amount->SetDataType(edtCurrency);
    amount->SetText("1234.5");
    amount->setGeometry(4, y, 150, 62);
    auto* time = new TuiEdit(c);
    time->setObjectName("etOra");
    time->SetCaption("Ora");
    time->SetDataType(edtTime);
    time->SetText("8.30");
    time->setGeometry(164, y, 150, 62);
    y += 76;

    caption("Interruttori");
    auto* sw1 = new TwsCheck(c);
    sw1->setObjectName("swFattura");
    sw1->setGeometry(4, y, 310, 44);
    sw1->SetCaption("Fatturazione elettronica");
    sw1->SetSubCaption("Invia le fatture al Sistema di Interscambio");
    sw1->SetChecked(true);
    y += 52;
    auto* sw2 = new TwsCheck(c);
    sw2->setObjectName("swConserva");
    sw2->setGeometry(4, y, 310, 44);
    sw2->SetCaption("Conservazione a norma");
    sw2->SetSubCaption("Archivia per dieci anni i documenti firmati");
    y += 58;

    caption("Avanzamento e immagini");
    auto* bar = new TProgressBar(c);
    bar->setObjectName("pbDownload");
    bar->setGeometry(4, y + 6, 200, 8);
    bar->SetValue(62);
    auto* pct = Label(c, "txPerc", "62 %", QRect(212, y, 60, 20), 10, true, Muted);
    Q_UNUSED(pct);
    y += 30;
    auto* ring = new TCircle(c);
    ring->setObjectName("cRing");
    ring->setGeometry(4, y, 56, 56);
    ring->SetFill(0);
    ring->SetStroke(0xFFE3E7EE);
    ring->SetStrokeThickness(5);
    auto* arc = new TArc(c);
    arc->setObjectName("arcRing");
    arc->setGeometry(4, y, 56, 56);
    arc->SetStroke(Accent);
    arc->SetStrokeThickness(5);
    arc->SetStartAngle(-90);
    // The arc sweeps from -90 to -90 + 223.2 = 133.2 degrees, 62 percent of the ring, matching the
    // bar's value of 62.
    arc->SetEndAngle(-90 + 0.62 * 360);
    const char* pics[] = {"ico_Mail", "ico_Search", "ico_Settings", "ico_Share"};
    // The tiles reuse the first four panel colours.
    for (int i = 0; i < 4; ++i) IconTile(c, QStringLiteral("imgTile%1").arg(i), pics[i], shapeColors[i], QRect(76 + i * 56, y + 6, 44, 44));
    y += 72;

    caption("Intestazione");
    auto* notch = CardRect(c, "rScheda", QSize(318, 110));
    notch->move(0, y);
    notch->SetNotchText("Scheda applicazione");
    notch->SetNotchColor(KitColor(Accent));
    notch->SetNotchHeight(30);
    notch->SetText("Un rettangolo con la striscia di intestazione");
    notch->SetFontColor(KitColor(Muted));
    y += 124;
}

void TKitGallery::BuildStrip() {
    // exAppUpdate: one card per application, each as tall as the strip.
    auto* ex = CardRect(FTemplates, "exAppUpdate", QSize(236, 200));
    IconTile(ex, "imgApp", "ico_Calculator", 0xFF0073F7, QRect(26, 22, 48, 48));
    Label(ex, "txNome", "Applicazione", QRect(84, 22, 140, 24), 13, true);
    Label(ex, "txFile", "Nome.exe", QRect(84, 46, 140, 20), 9.5, false, Muted);
    Label(ex, "txInstallata", "Installata", QRect(26, 84, 100, 18), 9.5, false, Muted);
    Label(ex, "txVerInst", "", QRect(130, 84, 80, 18), 10, true)->SetHorzAlign(taTrailing);
    Label(ex, "txDisponibile", "Disponibile", QRect(26, 106, 100, 18), 9.5, false, Muted);
    Label(ex, "txVerDisp", "", QRect(130, 106, 80, 18), 10, true)->SetHorzAlign(taTrailing);
    auto* bar = new TProgressBar(ex);
    bar->setObjectName("pbApp");
    bar->setGeometry(26, 134, 184, 6);
    auto* btn = new TuiBtn(ex);
    btn->setObjectName("btAggiorna");
    btn->SetText("Aggiorna");
    btn->SetImageSvg(KitIconSvg("ico_ArrowDown"));
    btn->SetColor(Accent);
    btn->setGeometry(26, 148, 184, 38);
    btn->SetAnchors(TAnchors(akLeft | akBottom));

    FStrip = new TuiList(this);
    FStrip->SetScrollDirections(sdHorizontal);
    FStrip->SetScroll(FStripBox);
    FStrip->GridSize = 8;
    FStrip->GridStart = 4;
    FStrip->NewNodeModel(ex);
    FStrip->BeginUpdate();
    for (const TAppSample& a : Apps) {
        TuiListNode* n = FStrip->Add(ex);
        // The first value is set through the template's child widget, and the rest by child name.
        n->SetsValore(ex->findChild<QWidget*>("txNome"), a.Name);
        n->SetsValoreName("txFile", QString(a.Name) + ".exe");
        n->SetsValoreName("txVerInst", a.Installed);
        n->SetsValoreName("txVerDisp", a.Latest);
        if (auto* tile = qobject_cast<TuiLay*>(n->FindObj("imgApp"))) tile->SetColor(a.Color);
        if (auto* icon = qobject_cast<TImage*>(n->FindObj("imgAppIcon"))) icon->SetSvgData(KitIconSvg(a.Icon));
        // Up-to-date samples get a green button and a full bar. The others start their bar at 0,
        // except one sample shown at 45.
        const bool current = QString(a.Installed) == a.Latest;
        auto* b = qobject_cast<TuiBtn*>(n->FindObj("btAggiorna"));
        auto* p = qobject_cast<TProgressBar*>(n->FindObj("pbApp"));
        if (current) {
            b->SetText("Aggiornato");
            b->SetImageSvg(KitIconSvg("ico_Ok"));
            b->SetColor(0xFF32A852);
            p->SetValue(100);
            p->SetBarColor(KitColor(0xFF32A852));
        } else {
            p->SetValue(QString(a.Name) == "Ebranil" ? 45 : 0);
        }
    }
    FStrip->EndUpdate();
    FStrip->OnNodeTap = [](QObject*, TuiListNode* n, const QString&, QObject*, const QPointF&) {
        // A tap only gives visual feedback on the node; nothing is selected.
        if (n) TapFeedback(n->MainObj(), 0, 0.6);
    };
}

void TKitGallery::BuildGrid() {
    // exAppRowFull: the featured application, full width.
    auto* full = CardRect(FTemplates, "exAppRowFull", QSize(600, 150));
    full->SetFill(0xFF263238);
    IconTile(full, "imgApp", "ico_Calculator", Accent, QRect(30, 30, 72, 72));
    Label(full, "txNome", "", QRect(120, 28, 360, 30), 17, true, 0xFFFFFFFF);
    auto* d = Label(full, "txDescr", "", QRect(120, 60, 340, 44), 10.5, false, 0xFFB0BEC5);
    d->SetWordWrap(true);
    auto* get = new TuiBtn(full);
    get->setObjectName("btScarica");
    get->SetText("Scarica");
    get->SetColor(Accent);
    get->setGeometry(450, 50, 120, 40);
    get->SetAnchors(TAnchors(akTop | akRight));
    // exAppRow: the other applications, two to a line.
    auto* row = CardRect(FTemplates, "exAppRow", QSize(300, 112));
    IconTile(row, "imgApp", "ico_Mail", 0xFF0073F7, QRect(26, 24, 54, 54));
    Label(row, "txNome", "", QRect(94, 20, 150, 24), 12.5, true);
    auto* rd = Label(row, "txDescr", "", QRect(94, 44, 180, 40), 9.5, false, Muted);
    rd->SetWordWrap(true);
    rd->SetVertAlign(taLeading);
    rd->SetAnchors(TAnchors(akLeft | akTop | akRight));
    auto* tag = new TuiRect(row);
    tag->setObjectName("rTag");
    tag->SetStyle(rsTagGreen);
    tag->SetRadius(9);
    QFont tf = tag->font();
    tf.setBold(true);
    tf.setPointSizeF(7.5);
    tag->setFont(tf);
    tag->setGeometry(210, 22, 66, 18);
    tag->SetAnchors(TAnchors(akTop | akRight));

    FGrid = new TuiList(this);
    FGrid->SetScroll(FGridBox);
    FGrid->GridSize = 14;
    FGrid->NewNodeModel(full, 1);
    FGrid->NewNodeModel(row, 2);
    FGrid->BeginUpdate();
    // The featured card comes first, followed by one row per sample.
    TuiListNode* top = FGrid->Add(full);
    top->SetsValoreName("txNome", "Mondrix 21.05");
    top->SetsValoreName("txDescr", "La nuova versione del gestionale: fatture elettroniche più veloci e un archivio più leggero.");
    for (const TAppSample& a : Apps) {
        TuiListNode* n = FGrid->Add(row);
        n->SetsValoreName("txNome", a.Name);
        n->SetsValoreName("txDescr", a.Descr);
        if (auto* tile = qobject_cast<TuiLay*>(n->FindObj("imgApp"))) tile->SetColor(a.Color);
        if (auto* icon = qobject_cast<TImage*>(n->FindObj("imgAppIcon"))) icon->SetSvgData(KitIconSvg(a.Icon));
        const bool current = QString(a.Installed) == a.Latest;
        auto* t = qobject_cast<TuiRect*>(n->FindObj("rTag"));
        // The tag shows whether the sample is up to date.
        t->SetStyle(current ? rsTagGreen : rsTagOrange);
        t->SetText(current ? "INSTALLATA" : "NUOVA");
    }
    FGrid->EndUpdate();
    FGrid->OnNodeTap = [this](QObject*, TuiListNode* n, const QString&, QObject*, const QPointF&) {
        if (!n) return;
        // Unlike the strip, a tap here also selects the node.
        TapFeedback(n->MainObj(), 0, 0.6);
        FGrid->SelectNode(n, 0, true, true);
    };
}

void TKitGallery::BuildTree() {
    auto* group = CardRect(FTemplates, "exGruppo", QSize(300, 60));
    Label(group, "txGruppo", "", QRect(24, 14, 200, 26), 12.5, true);
    auto* count = Label(group, "txConta", "", QRect(200, 14, 76, 26), 10, false, Muted);
    count->SetHorzAlign(taTrailing);
    count->SetAnchors(TAnchors(akTop | akRight));
    auto* item = new TLayout(FTemplates);
    item->setObjectName("exVoce");
    item->resize(300, 50);
    auto* inner = new TuiLay(item);
    inner->setObjectName("layVoce");
    inner->SetColor(Soft);
    inner->SetShape(sRoundedRectangle);
    inner->SetRadius(10);
    inner->SetMargins(QMargins(22, 0, 22, 0));
    inner->SetAlign(alClient);
    Label(inner, "txVoce", "", QRect(14, 0, 160, 48), 10.5)->SetAnchors(TAnchors(akLeft | akTop | akBottom));
    auto* sw = new TwsCheck(inner);
    sw->setObjectName("swVoce");
    sw->setGeometry(200, 15, 44, 22);
    sw->SetAnchors(TAnchors(akTop | akRight));

    FTree = new TuiList(this);
    FTree->SetScroll(FTreeBox);
    FTree->GridSize = 12;
    FTree->GridSizeChild = 6;
    // Group headers come from the first model and their items from the second. Items are added to
    // a header node, so they become that header's children.
    FTree->NewNodeModel(group, 1, true, 16, 0);
    FTree->NewNodeModel(item);
    struct TGroup {
        const char* Name;
        QStringList Items;
    };
    const TGroup groups[] = {{"Aggiornamenti", {"Controllo all'avvio", "Scarica in background", "Versioni beta"}},
                             {"Notifiche", {"Nuove versioni", "Download completati"}},
                             {"Privacy", {"Statistiche anonime"}}};
    FTree->BeginUpdate();
    // The counter runs across all groups, so the switches alternate through the whole list: the
    // first, third and fifth items are on and the rest are off.
    int on = 0;
    for (const TGroup& g : groups) {
        TuiListNode* header = FTree->Add(group);
        header->SetsValoreName("txGruppo", g.Name);
        // Singular for a single item: "1 voce", otherwise, for example, "3 voci".
        header->SetsValoreName("txConta", QString::number(g.Items.size()) + (g.Items.size() == 1 ? " voce" : " voci"));
        for (const QString& i : g.Items) {
            TuiListNode* c = header->Add(item);
            c->SetsValoreName("txVoce", i);
            if (auto* s = qobject_cast<TwsCheck*>(c->FindObj("swVoce"))) s->SetChecked(on++ % 2 == 0);
        }
    }
    FTree->EndUpdate();
}
