/*
 * Implements TuiBtn. SetBtnKind asks Preset for an icon name, caption and modal result, then sets
 * a fill colour, rounded corners and anchors to match. The fill is kept in the TRectangle fill,
 * and FRealColor holds the unselected colour so that SetSelected can swap the selected colour in
 * and back out. Paint draws the base rectangle, then the hover and press overlays, the selected
 * bar, the icon and caption laid out by Style, and the price tag. IconImage renders the SVG or
 * raster icon at the screen's pixel ratio. Click plays the pressed flash, runs a handler, then
 * ends the window with the modal result when one is set.
 */
#include "ui/controls/UiBtn.h"

#include "ui/kit/Accessibilita.h"
#include "ui/controls/TapFeedback.h"

#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/ImageFilters.h"
#include "ui/kit/KitIcons.h"

#include <QDialog>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct TKindPreset {
    const char* Icon;
    const char* Caption;
    int ModalResult;  // -1: left alone
};

// Maps a kind to its icon name, caption and modal result; kinds without their own case fall
// through to the icon-only table below.
TKindPreset Preset(TBtnKind k) {
    switch (k) {
    case bkOk: return {"ico_Ok", "OK", 1};
    case bkYes: return {"ico_Ok", "Sì", 6};
    case bkCancel: return {"ico_Cancel", "annulla", 2};
    case bkNo: return {"ico_Cancel", "No", 7};
    case bkAdd: return {"ico_AddNew", "Aggiungi", -1};
    case bkDelete: return {"ico_Delete", "Elimina", -1};
    case bkPrint: return {"ico_Print", "Stampa", -1};
    case bkClose: return {"ico_Exit", "Chiudi", 8};
    case bkFind: return {"ico_Search", "Trova", -1};
    case bkNew: return {"ico_PlusNew", "Nuovo", 4};
    case bkClear: return {"ico_Clear", "Azzera", -1};
    case bkLogin: return {"ico_Key", "Login", -1};
    case bkRefresh: return {"ico_Refresh", "Aggiorna", -1};
    case bkReset: return {"ico_Reset", "Ripristina", -1};
    case bkMail: return {"ico_Mail", "Mail", -1};
    case bkShare: return {"ico_Share", "Condividi", -1};
    case bkConfig: return {"ico_Settings", "Configura", -1};
    case bkBack: return {"ico_Back", "", 8};
    default: break;
    }
    // One icon per kind from bkKeyboard to bkPlus, in enum order: 21 names for 21 kinds, indexed
    // by k - bkKeyboard. For example, bkArrowUp gives index 4, "ico_ArrowUp".
    static const char* icons[] = {"ico_Keyboard", "ico_Calculator", "ico_Barcode", "ico_QrCode", "ico_ArrowUp",
                                  "ico_ArrowDown", "ico_ArrowRight", "ico_ArrowLeft", "ico_Sorting", "ico_SortingAZ",
                                  "ico_SortUp", "ico_SortDown", "ico_SortRight", "ico_SortLeft", "ico_MoveUp",
                                  "ico_MoveDown", "ico_Menu", "ico_Expand", "ico_Collapse", "ico_MenuVertical",
                                  "ico_Plus"};
    if (k >= bkKeyboard && k <= bkPlus) return {icons[k - bkKeyboard], "", -1};
    // Reached by bkNone and by out-of-range values: no icon, no caption, and the modal result left
    // alone.
    return {"", "", -1};
}

} // namespace

TuiBtn::TuiBtn(QWidget* parent) : TRectangle(parent) {
    resize(120, 40);
    SetRadius(8);
    SetColor(0xAA555D6D);
    FStyle.StrokeThickness = 1.5;
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    RendiOperabile(this);
}

void TuiBtn::SetColor(TAlphaColor c) {
    SetFill(c);
    // For example, a fill of 0xAA556D58 gives a 0xCC556D58 stroke. Colour 0 gives a transparent
    // stroke rather than black at alpha 0xCC.
    FStyle.Stroke = c ? QColor::fromRgba((c & 0x00FFFFFF) | 0xCC000000) : QColor(Qt::transparent);
    // Only updated while unselected. While selected, FRealColor keeps the colour that
    // SetSelected(true) saved.
    if (!FSelected) FRealColor = c;
    update();
}

void TuiBtn::SetBtnKindValue(int v) {
    // While the form is loading only the kind is stored, so the preset does not overwrite the
    // colour, caption and icon read from the stream.
    if (IsLoading()) FKind = TBtnKind(v);
    else SetBtnKind(TBtnKind(v));
}

void TuiBtn::SetBtnKind(TBtnKind k) {
    FKind = k;
    // bkNone keeps the current look, icon, caption and modal result.
    if (k == bkNone) return;
    const TKindPreset p = Preset(k);
    // Reset first, so moving from a kind with a modal result to one with -1 leaves 0 (no closing)
    // instead of the old value.
    FModalResult = 0;
    if (p.ModalResult >= 0) FModalResult = p.ModalResult;
    FImageSvg = KitIconSvg(QString::fromLatin1(p.Icon));
    FText = QString::fromUtf8(p.Caption);
    switch (k) {
    case bkOk: case bkYes:
        SetColor(0xAA556D58);
        SetCorners(TCorners(crTopRight | crBottomRight));
        break;
    case bkCancel: case bkNo:
        SetColor(0xAA6D5555);
        SetCorners(TCorners(crTopLeft | crBottomLeft));
        break;
    case bkDelete:
        SetColor(0xAA6D5555);
        SetCorners(TCorners(crTopRight | crBottomRight));
        break;
    case bkAdd:
        SetColor(0xAA555D6D);
        SetCorners(TCorners(crTopLeft | crBottomLeft));
        break;
    case bkPrint: case bkFind:
        SetColor(0xAA6D6C55);
        SetCorners(AllCorners);
        break;
    default:
        SetColor(0xAA555D6D);
        SetCorners(AllCorners);
        break;
    }
    // Cleared after SetColor, which had set a stroke, so preset kinds are drawn without an
    // outline.
    FStyle.Stroke = Qt::transparent;
    // OK, Yes, Cancel and No are anchored top-right; every other preset kind is anchored top-left.
    const bool rightSide = k == bkOk || k == bkYes || k == bkCancel || k == bkNo;
    SetAnchors(rightSide ? TAnchors(akTop | akRight) : AnchorsLeftTop);
    update();
}

void TuiBtn::SetSelected(bool on) {
    // Repeated calls are ignored, so a second SetSelected(true) cannot overwrite FRealColor with
    // the selected colour.
    if (on == FSelected) return;
    if (on) {
        // Saves the current fill before replacing it, so that deselecting restores it.
        FRealColor = Fill();
        FSelected = true;
        SetFill(KitAlphaColor(FSelectedColor));
    } else {
        FSelected = false;
        SetFill(FRealColor);
    }
    update();
}

void TuiBtn::AnimClick() { PressedFlash(this); }

void TuiBtn::Click() {
    // A disabled button ignores Click entirely: no flash, no handler, no modal result.
    if (!isEnabled()) return;
    if (FShowEffect) AnimClick();
    // OnClick takes precedence; Action runs only when OnClick is empty.
    if (OnClick) OnClick(this);
    else if (Action) Action(this);
    // Runs after the handler, so the handler still sees the window open. A QDialog is ended with
    // done(result); any other window only gets a "ModalResult" dynamic property.
    if (FModalResult != 0) {
        if (auto* dlg = qobject_cast<QDialog*>(window())) dlg->done(FModalResult);
        else window()->setProperty("ModalResult", FModalResult);
    }
}

QImage TuiBtn::IconImage(int size) const {
    // A non-positive size, or a button with no icon, gives a null image.
    if (size <= 0) return {};
    const qreal dpr = devicePixelRatioF();
    // Rendered in device pixels: size 22 at ratio 2 gives a 44×44 image. It is tagged with the
    // ratio below, so it is drawn at 22 logical pixels.
    QImage img(QSize(size, size) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(QPointF(0, 0), QSizeF(img.size()));
        // The SVG takes precedence over FImage. The raster image is scaled to fit while keeping
        // its aspect ratio, and centred in the square.
        if (!FImageSvg.isEmpty()) {
            QSvgRenderer r(FImageSvg);
            r.render(&p, box);
        } else if (!FImage.isNull()) {
            QSizeF s = FImage.size();
            s.scale(box.size(), Qt::KeepAspectRatio);
            QRectF r(QPointF(0, 0), s);
            r.moveCenter(box.center());
            p.drawImage(r, FImage);
        } else {
            return {};
        }
    }
    // An invalid colour, or opaque white (the default), leaves the icon in its own colours. Any
    // other colour is passed to FillImageWithColor.
    if (FBitmapColor.isValid() && FBitmapColor.rgba() != 0xFFFFFFFF) FillImageWithColor(img, FBitmapColor);
    img.setDevicePixelRatio(dpr);
    return img;
}

void TuiBtn::Paint(QPainter& p) {
    TRectangle::Paint(p);
    const QRectF body = ShapeBounds();
    const QPainterPath shape = ShapePath(body, FStyle.XRadius, FStyle.YRadius, FStyle.Corners, FStyle.CornerType);
    // Pressed with ShowEffect on gives a dark overlay (alpha 40). Hover, or a press without the
    // effect, gives a light overlay (alpha 28). Disabled buttons get neither.
    if ((FHover || FDown) && isEnabled()) {
        p.fillPath(shape, FDown && FShowEffect ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 28));
    }
    if (FSelected) {
        p.save();
        p.setClipPath(shape);
        // A 3-pixel bar along the bottom edge, clipped to the shape so that rounded corners cut it
        // off.
        p.fillRect(QRectF(body.left(), body.bottom() - 3, body.width(), 3), FSelectedLine);
        p.restore();
    }
    // The content box sits ImageMargin plus 6 px in from the sides and ImageMargin plus 4 px in
    // from the top and bottom.
    const QRectF inner = body.adjusted(FImageMargin + 6, FImageMargin + 4, -FImageMargin - 6, -FImageMargin - 4);
    QFont f = font();
    p.setFont(f);
    const QFontMetricsF fm(f);
    const bool hasIcon = !FImageSvg.isEmpty() || !FImage.isNull();
    const qreal textW = FText.isEmpty() ? 0 : fm.horizontalAdvance(FText);
    p.setPen(isEnabled() ? FFontColor : QColor(FFontColor.red(), FFontColor.green(), FFontColor.blue(), 120));
    // The stacked layout is used only when there are both an icon and a caption. The side-by-side
    // branch also handles icon-only and text-only buttons.
    if (FLookStyle == 1 && hasIcon && !FText.isEmpty()) {
        // The icon side leaves room for one text line and a 4 px gap, and the whole block is
        // centred vertically. For example, an inner box of 100×60 with line height 16 gives an
        // icon of min(100, 40) = 40 and a top offset of (60-40-4-16)/2 = 0.
        const int icon = int(qMin(inner.width(), inner.height() - fm.height() - 4));
        const qreal top = inner.top() + (inner.height() - icon - 4 - fm.height()) / 2;
        p.drawImage(QPointF(inner.center().x() - icon / 2.0, top), IconImage(icon));
        p.drawText(QRectF(inner.left(), top + icon + 4, inner.width(), fm.height()), Qt::AlignCenter, FText);
    } else {
        // The icon is at most 22 px. Icon, 8 px gap and text are centred as one group, capped at
        // the inner width. For example, inner width 100, icon 22 and text 90 give a total of 100;
        // x starts at the left edge and the text is elided to 70 px.
        const int icon = hasIcon ? int(qMin(inner.height(), 22.0)) : 0;
        const qreal gap = icon > 0 && textW > 0 ? 8 : 0;
        const qreal total = qMin(inner.width(), icon + gap + textW);
        qreal x = inner.center().x() - total / 2;
        if (icon > 0) {
            p.drawImage(QPointF(x, inner.center().y() - icon / 2.0), IconImage(icon));
            x += icon + gap;
        }
        if (textW > 0) {
            const QString shown = fm.elidedText(FText, Qt::ElideRight, inner.right() - x);
            p.drawText(QRectF(x, inner.top(), inner.right() - x, inner.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
    }
    if (!FPrice.isEmpty()) {
        QFont pf = f;
        // 80 % of the caption font, but not below 6 pt. A pixel-sized font reports pointSizeF as
        // -1, which also ends at 6.
        pf.setPointSizeF(qMax(6.0, f.pointSizeF() * 0.8));
        pf.setBold(true);
        const QFontMetricsF pm(pf);
        // A pill in the top-right corner with 5 px of padding on each side of the text; its right
        // edge sits 4 px in from the body.
        const QRectF tag(body.right() - pm.horizontalAdvance(FPrice) - 14, body.top() + 4,
                         pm.horizontalAdvance(FPrice) + 10, pm.height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(KitColor(0xCCFFFFFF));
        p.drawRoundedRect(tag, 4, 4);
        p.setPen(QColor(0x20, 0x22, 0x27));
        p.setFont(pf);
        p.drawText(tag, Qt::AlignCenter, FPrice);
    }
}

void TuiBtn::enterEvent(QEnterEvent* e) {
    FHover = true;
    update();
    TRectangle::enterEvent(e);
}

void TuiBtn::leaveEvent(QEvent* e) {
    FHover = false;
    // Leaving also drops the pressed look, so a press dragged out of the button stops showing it.
    FDown = false;
    update();
    TRectangle::leaveEvent(e);
}

void TuiBtn::mousePressEvent(QMouseEvent* e) {
    FDown = true;
    update();
    TRectangle::mousePressEvent(e);
}

void TuiBtn::mouseReleaseEvent(QMouseEvent* e) {
    FDown = false;
    update();
    TRectangle::mouseReleaseEvent(e);
}
