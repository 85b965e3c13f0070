// The gallery's second page: vector pictures, shaped and line buttons, the
// framed and labelled edits, drop-downs, dates, memos, the record grid, the
// video and a bound list whose rows hold drop-downs and labelled edits, fed
// by notifications.
#include "ui/gallery/KitGallery.h"

#include "ui/controls/LineBtn.h"
#include "ui/controls/RDSScroll.h"
#include "ui/controls/UiCB.h"
#include "ui/controls/UiCheck.h"
#include "ui/controls/UiDate.h"
#include "ui/controls/UiLabEdit.h"
#include "ui/controls/UiMemo.h"
#include "ui/controls/UiPath.h"
#include "ui/controls/UiRect.h"
#include "ui/controls/UiText.h"
#include "ui/controls/UiVideo.h"
#include "ui/controls/WsBtn.h"
#include "ui/controls/WsCB.h"
#include "ui/controls/WsEdit.h"
#include "ui/controls/WsImage.h"
#include "ui/controls/WsNotify.h"
#include "ui/gallery/DemoClip.h"
#include "ui/gallery/GalleryParts.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"
#include "ui/list/UiListNode.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Registers the gallery resource file with Qt, which a static library needs before any
// ":/gallery/" path can be opened; GallerySvg calls it on every read, so the pictures load
// whichever function runs first.
void InitKitGalleryResources() { Q_INIT_RESOURCE(gallery); }

namespace {

// Loads one gallery picture as UTF-8 text. A name with no matching resource makes the open fail,
// and the function then returns a null QString, which goes on to SetDataSVG unchanged.
QString GallerySvg(const QString& name) {
    InitKitGalleryResources();
    QFile f(QStringLiteral(":/gallery/svg/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One sample order line, all as text. Iva has to match one of the codes that BuildGridVideoRows
// adds to the cbIva drop-down ("22", "10" or "4"). Each entry's address travels with a
// notification as its item object.
struct TOrderSample {
    const char* Articolo;
    const char* Quantita;
    const char* Iva;
};

// These rows are sent as notifications in array order. Their addresses are the keys that FindNode
// looks up, and static storage keeps those addresses valid for as long as the list exists.
const TOrderSample SampleOrders[] = {{"Rotolo carta termica 57 mm", "12", "22"},
                               {"Lettore di codici a barre", "1", "22"},
                               {"Guida rapida al gestionale", "2", "4"}};

// The channel that joins FOrders to FNotify: uiListReg and every NotifyEvent call must pass the
// same value for the events to reach this list.
constexpr int NotifyOrders = 1;

} // namespace

// Builds the second page as a layout filling the client area with four titled sections, then fills
// each section's scroll box. Section hands each box back through its reference parameter, so the
// array is full before the Build calls use Content().
void TKitGallery::BuildMore() {
    auto* more = new TLayout(this);
    FMore = more;
    more->setObjectName("layAltri");
    more->SetAlign(alClient);
    more->SetPadding(QMargins(16, 12, 16, 16));
    TScrollBox* boxes[4] = {};
    const char* titles[] = {"Immagini · pulsanti", "Pulsanti · forme e immagini", "Campi", "Griglia · video · righe"};
    // The first three sections stack to the left with fixed widths and a 14 px right gap; the
    // fourth keeps the alignment Section gave it. The second is 318 wide because its buttons wrap
    // at 306 and its captions are 300 wide, while the others lay out within 280.
    for (int i = 0; i < 4; ++i) {
        QWidget* sec = Section(more, titles[i], boxes[i]);
        sec->setObjectName(QStringLiteral("secAltri%1").arg(i + 1));
        // Assumes that Section always returns a TControl, since SetAlign and SetMargins exist only
        // there.
        auto* s = static_cast<TControl*>(sec);
        if (i < 3) {
            s->SetAlign(alLeft);
            sec->resize(i == 1 ? 318 : 290, 100);
            s->SetMargins(QMargins(0, 0, 14, 0));
        }
    }
    BuildPictures(boxes[0]->Content());
    BuildShapedButtons(boxes[1]->Content());
    BuildFields(boxes[2]->Content());
    BuildGridVideoRows(boxes[3]->Content());
}

// y is a running cursor down the box. Each caption writes an uppercase muted label at y and moves
// y down 22, so captions and groups must be built in the order they appear.
void TKitGallery::BuildPictures(QWidget* c) {
    int y = 4;
    auto caption = [&](const QString& text) {
        Label(c, "txCap", text.toUpper(), QRect(4, y, 280, 18), 8.5, true, Muted);
        y += 22;
    };
    caption("Tracciati da SVG");
    const char* files[] = {"logo.svg", "foglia.svg", "cuore.svg"};
    // Three squares 84 wide at a 92 pitch, so x = 4, 96 and 188, and the last one ends at 272.
    for (int i = 0; i < 3; ++i) {
        auto* path = Showcase(new TuiPath(c));
        path->setObjectName(QStringLiteral("pathSvg%1").arg(i + 1));
        path->setGeometry(4 + i * 92, y, 84, 84);
        path->SetDataSVG(GallerySvg(files[i]));
    }
    y += 96;
    caption("Immagini da SVG");
    // The middle picture gets a blue tint; the other two get a zero color. Only the third one
    // auto-fills its image.
    const TAlphaColor tints[] = {0, 0xFF0073F7, 0};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new TuiRect(c);
        frame->setObjectName(QStringLiteral("rImmagine%1").arg(i + 1));
        frame->setGeometry(4 + i * 92, y, 84, 84);
        frame->SetFill(0xFFFFFFFF);
        frame->SetStroke(0xFFE3E7EE);
        frame->SetRadius(12);
        auto* img = Showcase(new TwsImage(frame));
        img->setObjectName(QStringLiteral("imgSvg%1").arg(i + 1));
        img->setGeometry(8, 8, 68, 68);
        img->SetColor(tints[i]);
        img->SetAutoFillImage(i == 2);
        img->SetDataSVG(GallerySvg(files[i]));
    }
    y += 96;
    caption("Pulsanti a linea");
    const char* lineText[] = {"Normale", "Premuto", "Disabilitato"};
    // One line button per state: index 1 is selected and drawn in the accent color, and index 2 is
    // disabled.
    for (int i = 0; i < 3; ++i) {
        auto* b = Showcase(new TLineBtn(c));
        b->setObjectName(QStringLiteral("lbtEsempio%1").arg(i + 1));
        b->setGeometry(4 + i * 94, y, 86, 42);
        b->SetCaption(lineText[i]);
        b->SetColor(i == 1 ? Accent : 0xFF555D6D);
        b->SetLineColor(i == 1 ? 0xFFB4530A : 0xFF2F343D);
        if (i == 1) b->SetSelected(true);
        b->setEnabled(i != 2);
    }
    y += 52;
    auto* wide = Showcase(new TLineBtn(c));
    wide->setObjectName("lbtAcapo");
    wide->setGeometry(4, y, 280, 54);
    wide->SetCaption("Un pulsante a linea con la didascalia che va a capo su due righe");
    wide->SetWordWrap(true);
    wide->SetColor(0xFF0073F7);
    wide->SetLineColor(0xFF004A9E);
    wide->SetYRadiusPerc(40);
    y += 68;
    caption("Forme dei pulsanti");
    const TBtnShape shapes[] = {bsSquare, bsRectangle, bsRoundedSquare, bsRoundedRectangle, bsCircle,
                                bsCurvedRectangle, bsHexagon, bsElongatedHexagon, bsLeafSquare, bsLeafRectangle};
    const char* shapeText[] = {"Quadrato", "Rettangolo", "Quadrato arr.", "Rettangolo arr.", "Cerchio",
                               "Curvo", "Esagono", "Esagono lungo", "Foglia", "Foglia lunga"};
    const TAlphaColor colors[] = {0xFF0073F7, 0xFF555D6D, Accent, 0xFF32A852, 0xFFAA47A7,
                                  0xFFEA418F, 0xFF00BEF7, 0xFFF74746, 0xFF32CD32, 0xFF263238};
    // Ten buttons in two columns, at x = 4 or 146 and 80 px per row; i = 9 lands in column 1, row
    // 4, at y + 320. A shadow goes on indices 0, 3, 6 and 9. y is not moved on afterwards because
    // nothing follows.
    for (int i = 0; i < 10; ++i) {
        auto* b = Showcase(new TwsBtn(c));
        b->setObjectName(QStringLiteral("wbtForma%1").arg(i + 1));
        b->setGeometry(4 + (i % 2) * 142, y + (i / 2) * 80, 134, 72);
        b->SetBtnShape(shapes[i]);
        b->SetFill(colors[i]);
        b->SetText(shapeText[i]);
        b->TextSettings().Font.setPointSizeF(8.5);
        b->SetBtnShadow(i % 3 == 0);
    }
}

void TKitGallery::BuildShapedButtons(QWidget* c) {
    int y = 4;
    auto caption = [&](const QString& text) {
        Label(c, "txCap", text.toUpper(), QRect(4, y, 300, 18), 8.5, true, Muted);
        y += 22;
    };
    const QString logo = GallerySvg("logo.svg");
    const QString heart = GallerySvg("cuore.svg");
    caption("Posizione dell'immagine");
    struct TAlign {
        TBtnImageAlign Align;
        const char* Text;
        QSize Size;
    };
    const TAlign aligns[] = {{biaLeft, "A sinistra", {146, 56}}, {biaRight, "A destra", {146, 56}},
                             {biaTop, "Sopra", {96, 96}},        {biaBottom, "Sotto", {96, 96}},
                             {biaFull, "Intera", {96, 96}},      {biaFullOnlyImage, "", {146, 72}},
                             {biaNone, "Senza immagine", {146, 72}}};
    // A flow layout. A button that would pass x = 306 starts a new row, placed 8 px below the
    // tallest button in the row before. Traced: left (x 4) and right (x 158, ending at 304) share
    // row 1. Top (x 4) and bottom (x 108) make row 2. Full would end at 212 + 96 = 308, so it
    // wraps and starts row 3 with the image-only button at 108. The button without an image, at
    // 262 + 146, wraps onto row 4.
    int x = 4, rowH = 0;
    for (int i = 0; i < 7; ++i) {
        const TAlign& a = aligns[i];
        if (x + a.Size.width() > 306) {
            x = 4;
            y += rowH + 8;
            rowH = 0;
        }
        auto* b = Showcase(new TwsBtn(c));
        b->setObjectName(QStringLiteral("wbtPosizione%1").arg(i + 1));
        b->setGeometry(x, y, a.Size.width(), a.Size.height());
        b->SetBtnShape(bsRoundedRectangle);
        b->SetRadius(12);
        b->SetFill(i % 2 ? 0xFF263238 : 0xFF0073F7);
        b->SetImageAlign(a.Align);
        b->SetText(a.Text);
        b->TextSettings().Font.setPointSizeF(9.5);
        // Both full alignments show the logo with color 0; the others use kit icons, alternating
        // mail and arrow by index.
        if (a.Align == biaFull || a.Align == biaFullOnlyImage) {
            b->SetImageShape(bisRectangle);
            b->SetDataSVG(logo);
            b->SetImageSVGColor(0);
        } else {
            b->SetDataSVG(KitIconSvg(i % 2 ? "ico_Mail" : "ico_ArrowDown"));
        }
        // Runs after the bisRectangle set above, so the image-only button ends up with bisSide.
        if (a.Align == biaFullOnlyImage) b->SetImageShape(bisSide);
        x += a.Size.width() + 8;
        rowH = qMax(rowH, a.Size.height());
    }
    y += rowH + 14;
    caption("Forma dell'immagine");
    const TBtnImageShape ishapes[] = {bisTab, bisRectangle, bisRoundedRect, bisCircle, bisRoundFrame,
                                      bisBookmark, bisOutcircle, bisLeaf, bisBand, bisSide};
    const char* ishapeText[] = {"Linguetta", "Rettangolo", "Arrotondata", "Cerchio", "Cornice tonda",
                                "Segnalibro", "Cerchio esterno", "Foglia", "Fascia", "Lato"};
    // Ten image shapes in two columns 152 apart, with a row every 64 px. Five rows, so the cursor
    // then moves 5 × 64 + 10. Only the outer circle gets an image shadow.
    for (int i = 0; i < 10; ++i) {
        auto* b = Showcase(new TwsBtn(c));
        b->setObjectName(QStringLiteral("wbtImmagine%1").arg(i + 1));
        b->setGeometry(4 + (i % 2) * 152, y + (i / 2) * 64, 144, 56);
        b->SetBtnShape(bsRoundedRectangle);
        b->SetRadius(10);
        b->SetFill(i % 2 ? 0xFF555D6D : 0xFF37474F);
        b->SetImageAlign(biaLeft);
        b->SetImageShape(ishapes[i]);
        b->SetImageDimPerc(38);
        b->SetText(ishapeText[i]);
        b->TextSettings().Font.setPointSizeF(9);
        b->SetDataSVG(heart);
        b->SetImageSVGColor(0);
        b->SetImageShadow(ishapes[i] == bisOutcircle);
    }
    y += 5 * 64 + 10;
    caption("Prezzo e ombra");
    // A single button that combines a curved shape, a price line, a shadow and a circular icon.
    auto* price = Showcase(new TwsBtn(c));
    price->setObjectName("wbtPrezzo");
    price->setGeometry(4, y, 200, 64);
    price->SetBtnShape(bsCurvedRectangle);
    price->SetFill(Accent);
    price->SetText("Acquista");
    price->SetPrice("19,90 €");
    price->SetBtnShadow(true);
    price->SetImageAlign(biaLeft);
    price->SetImageShape(bisCircle);
    price->SetImageDimPerc(30);
    price->SetDataSVG(KitIconSvg("ico_Share"));
}

void TKitGallery::BuildFields(QWidget* c) {
    int y = 4;
    auto caption = [&](const QString& text) {
        Label(c, "txCap", text.toUpper(), QRect(4, y, 280, 18), 8.5, true, Muted);
        y += 22;
    };
    caption("Campi con cornice");
    auto* name = Showcase(new TwsEdit(c));
    name->setObjectName("wetCliente");
    name->setGeometry(4, y, 276, 58);
    name->SetCaption("Cliente");
    // The sample text is already uppercase, so it matches the upper-case setting whether or not
    // SetText converts it.
    name->SetCharCase(ecUpperCase);
    name->SetText("BOTTEGA VERDI S.R.L.");
    y += 66;
    auto* amount = Showcase(new TwsEdit(c));
    amount->setObjectName("wetImporto");
    amount->setGeometry(4, y, 134, 58);
    amount->SetCaption("Importo");
    amount->SetDataType(edtCurrency);
    amount->SetText("1250.5");
    auto* date = Showcase(new TwsEdit(c));
    date->setObjectName("wetScadenza");
    date->setGeometry(146, y, 134, 58);
    date->SetCaption("Scadenza");
    date->SetDataType(edtDate);
    date->SetDate(QDate(2026, 12, 31));
    y += 66;
    // A password field that accepts only digits and at most six characters; the four-digit sample
    // is within both limits.
    auto* pin = Showcase(new TwsEdit(c));
    pin->setObjectName("wetPin");
    pin->setGeometry(4, y, 134, 58);
    pin->SetCaption("PIN");
    pin->SetPassword(true);
    pin->SetFilterChar("0123456789");
    pin->SetMaxLength(6);
    pin->SetText("2468");
    auto* refused = Showcase(new TwsEdit(c));
    refused->setObjectName("wetSconto");
    refused->setGeometry(146, y, 134, 58);
    refused->SetCaption("Sconto (max 50)");
    refused->SetDataType(edtPercentage);
    refused->SetText("75");
    refused->OnValidate = [](QObject*, const QString& text, bool& accept) { accept = text.toDouble() <= 50; };
    refused->ValueValidate();
    y += 72;

    caption("Testi modificabili");
    auto* lab = Showcase(new TuiLabEdit(c));
    lab->setObjectName("leRagione");
    lab->setGeometry(4, y, 276, 48);
    lab->SetCaption("Ragione sociale");
    lab->SetText("Bottega Verdi s.r.l.");
    y += 56;
    auto* labQty = Showcase(new TuiLabEdit(c));
    labQty->setObjectName("leQuantita");
    labQty->setGeometry(4, y, 134, 48);
    labQty->SetCaption("Quantità");
    labQty->SetDataType(leFloat);
    labQty->SetText("1234.5");
    // Left with no text, to show the empty state beside the filled one.
    auto* labEmpty = Showcase(new TuiLabEdit(c));
    labEmpty->setObjectName("leNote");
    labEmpty->setGeometry(146, y, 134, 48);
    labEmpty->SetCaption("Note");
    y += 56;
    // The caption sits to the left with a 12 px gap, so the field needs only 34 px of height
    // instead of 48.
    auto* labLeft = Showcase(new TuiLabEdit(c));
    labLeft->setObjectName("leOra");
    labLeft->setGeometry(4, y, 276, 34);
    labLeft->SetCaption("Ora di apertura");
    labLeft->SetCaptionPosition(lpLeft);
    labLeft->SetLabDistance(12);
    labLeft->SetDataType(leTime);
    labLeft->SetText("8.30");
    y += 46;

    caption("Elenchi a discesa");
    auto* cb = Showcase(new TuiCB(c));
    cb->setObjectName("cbProvincia");
    cb->setGeometry(4, y, 276, 62);
    cb->SetCaption("Provincia");
    cb->Add("Verona", "VR", "Veneto");
    cb->Add("Brescia", "BS", "Lombardia");
    cb->Add("Trento", "TN", "Trentino-Alto Adige");
    cb->Add("Mantova", "MN", "Lombardia");
    // Selects by the second Add argument, here Verona's "VR".
    cb->SelCod("VR");
    cb->SetShowButton(true);
    y += 70;
    auto* wcb = Showcase(new TwsCB(c));
    wcb->setObjectName("wcbPagamento");
    wcb->setGeometry(4, y, 276, 44);
    wcb->SetTextPrompt("Modalità di pagamento");
    wcb->Add("Bonifico bancario", "BB");
    wcb->Add("Ricevuta bancaria", "RB");
    wcb->Add("Contanti", "CO");
    y += 52;
    // Has no prompt and is preselected by its code "C". AdjustSize may change the height, so the
    // cursor moves by the real height rather than by a fixed 44.
    auto* wcb2 = Showcase(new TwsCB(c));
    wcb2->setObjectName("wcbConsegna");
    wcb2->setGeometry(4, y, 276, 44);
    wcb2->Add("Ritiro in negozio", "R");
    wcb2->Add("Corriere espresso", "C");
    wcb2->SetCodice("C");
    wcb2->SetShadow(true);
    wcb2->AdjustSize();
    y += wcb2->height() + 12;

    caption("Casella, data e note");
    auto* check = Showcase(new TuiCheck(c));
    check->setObjectName("ckNewsletter");
    check->setGeometry(4, y, 276, 26);
    check->setText("Ricevi la newsletter mensile");
    check->setChecked(true);
    y += 32;
    auto* day = Showcase(new TuiDate(c));
    day->setObjectName("dtConsegna");
    day->setGeometry(4, y, 160, 62);
    day->SetCaption("Data di consegna");
    day->SetDate(QDate(2026, 12, 18));
    y += 70;
    auto* memo = Showcase(new TuiMemo(c));
    memo->setObjectName("mmNote");
    memo->setGeometry(4, y, 276, 110);
    memo->SetCaption("Note per il corriere");
    memo->SetText("Consegnare dopo le 14.\nCitofono: Verdi.");
    y += 120;
}

// Builds the record grid, the video and an order list whose rows are copies of a template card.
// Its rows are filled only through FNotify events.
void TKitGallery::BuildGridVideoRows(QWidget* c) {
    int y = 4;
    auto caption = [&](const QString& text) {
        Label(c, "txCap", text.toUpper(), QRect(4, y, 300, 18), 8.5, true, Muted);
        y += 22;
    };
    const int w = 280;
    caption("Griglia di record");
    FRecordGrid = Showcase(new TRDSScroll(c));
    FRecordGrid->setObjectName("gridApp");
    FRecordGrid->setGeometry(4, y, w, 200);
    FRecordGrid->SetColumns("S:APP[Applicazione]{*100*}|S:VER[Versione]{*64*}|C:PREZZO[Prezzo]{*70*}|B:ATTIVA[Attiva]{*50*}");
    // All rows are added between BeginUpdate and EndUpdate. Each string gives four values
    // separated by "|", in column order, with a trailing "|". The F24 row is added to the first
    // record, as its child.
    FRecordGrid->BeginUpdate();
    TRDSNode* first = FRecordGrid->Add("Mondrix|21.05|120.5|1|");
    first->Add("Modulo F24|21.05|35|1|");
    FRecordGrid->Add("Sorvane|20.11|89.9|1|");
    FRecordGrid->Add("Ebranil|19.08|0|0|");
    FRecordGrid->Add("KORVA|22.01|149|1|");
    FRecordGrid->EndUpdate();
    y += 212;

    caption("Video");
    FVideo = Showcase(new TuiVideo(c));
    FVideo->setObjectName("vidDemo");
    // A 16:9 frame: 280 × 9 / 16 = 157 after integer division. The same sum moves y on below.
    FVideo->setGeometry(4, y, w, w * 9 / 16);
    FVideo->SetLoop(true);
    const QString clip = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("quorvane-kit-demo.y4m");
    // The clip is written to the temporary folder first; if the write fails, the video gets no
    // source.
    if (WriteDemoClip(clip)) FVideo->SetFileNameOrUrl(clip);
    y += w * 9 / 16 + 12;

    caption("Righe con campi");
    TScrollBox* box = new TScrollBox(c);
    box->setObjectName("psOrdini");
    box->setGeometry(4, y, w, 260);
    // The row template is built under FTemplates. Its children are named txArticolo, leQuantita
    // and cbIva, and the notify handler writes into a row by these same names, so renaming one
    // breaks the filling.
    auto* ex = CardRect(FTemplates, "exOrdine", QSize(w, 96));
    Label(ex, "txArticolo", "", QRect(16, 8, w - 32, 22), 10.5, true);
    auto* qty = new TuiLabEdit(ex);
    qty->setObjectName("leQuantita");
    qty->setGeometry(16, 34, 100, 48);
    qty->SetCaption("Quantità");
    qty->SetDataType(leInteger);
    auto* iva = new TwsCB(ex);
    iva->setObjectName("cbIva");
    iva->setGeometry(128, 40, w - 144, 42);
    // Turning sorting off keeps the rates in the order added: 22, 10, 4.
    iva->SetSorted(false);
    iva->Add("IVA 22%", "22");
    iva->Add("IVA 10%", "10");
    iva->Add("IVA 4%", "4");
    FOrders = new TuiList(this);
    FOrders->setObjectName("ulOrdini");
    FOrders->SetScroll(box);
    FOrders->GridSize = 8;
    FOrders->NewNodeModel(ex);
    // Every item object gets the same template ex as its row model.
    FOrders->OnItemObjNodeCreation = [ex](QObject*, void*, QWidget*& model, TuiListNode*&) { model = ex; };
    // A tap with an empty name, meaning not on a named child, calls SetNodeSelected(0) on the
    // tapped node.
    FOrders->OnNodeTap = [](QObject*, TuiListNode* n, const QString& name, QObject*, const QPointF&) {
        if (n && name.isEmpty()) n->SetNodeSelected(0);
    };
    // Registers FOrders with the notifier on the NotifyOrders channel before any events are sent.
    FNotify = new TwsNotify(this);
    FNotify->uiListReg(FOrders, NotifyOrders);
    // itemObj is the address of a TOrderSample. The handler finds that item's row and writes its
    // three values into the row's named children. It returns early when there is no item object or
    // no row for it.
    FNotify->OnNotifyEvent = [this](QObject*, const QString&, int, int, const QString&, qint64, void* itemObj,
                                    TwsItemNotify*) {
        const auto* o = static_cast<const TOrderSample*>(itemObj);
        TuiListNode* n = itemObj ? FOrders->FindNode(itemObj, nullptr) : nullptr;
        if (!n || !o) return;
        n->SetsValoreName("txArticolo", o->Articolo);
        n->SetsValoreName("leQuantita", o->Quantita);
        n->SetsValoreName("cbIva", o->Iva);
    };
    // The loop sends one "new order line" event per sample, with ids 1, 2 and 3. The const_cast
    // only fits the void* parameter; the handler reads the sample through a const pointer. The
    // handler is assigned above, before these calls.
    qint64 id = 0;
    for (const TOrderSample& o : SampleOrders)
        FNotify->NotifyEvent(QString(), NotifyOrders, 1, QStringLiteral("Nuova riga d'ordine"), ++id,
                             const_cast<TOrderSample*>(&o));
}
