/*
 * Draws a rectangle whose fill comes from a preset table, a picture or the base rectangle's style,
 * with a header strip, a centred caption and an optional dialog mode. The setters store their
 * value, may resize through ApplyAutoSize, and repaint. Paint draws the base shape, then the
 * header clipped to it, then the caption below the header. Dialog mode creates an OK and a Back
 * button the first time it is turned on, places them in the header, and lets a left press on the
 * header drag the control.
 */
#include "ui/controls/UiRect.h"

#include "ui/controls/UiBtn.h"
#include "ui/kit/Text.h"

#include <QMouseEvent>
#include <QPainter>

TuiRect::TuiRect(QWidget* parent) : TRectangle(parent) {
    resize(120, 60);
    FStyle.Stroke = Qt::transparent;
}

TAlphaColor TuiRect::StyleFill(TRectStyle s) {
    switch (s) {
    case rsFormBase: return 0xFFC6D4D7;
    case rsFormMenu: return 0xFF57666D;
    case rsFormSection: return 0xFFFFFFFF;
    case rsFormSectionBase: return 0xFFEAEAEA;
    case rsTagOrange: return 0xFFF77715;
    case rsTagGreen: return 0xFFCBD816;
    case rsTagBlue: return 0xFF0073F7;
    case rsTagYellow: return 0xFFF1D20F;
    case rsTagCyan: return 0xFF00BEF7;
    case rsTagViolet: return 0xFFAA47A7;
    case rsTagFuxia: return 0xFFEA418F;
    case rsTagRed: return 0xFFF74746;
    case rsTagPink: return 0xFFF246A7;
    default: return 0;
    }
}

void TuiRect::SetStyle(TRectStyle s) {
    FRectStyle = s;
    // rsNone and rsCustom keep the current fill, stroke and font colour and only repaint.
    if (s == rsNone || s == rsCustom) return update();
    SetFill(StyleFill(s));
    FStyle.Stroke = Qt::transparent;
    // The two section styles get their own caption colour, and every other preset gets white.
    FFontColor = (s == rsFormSection || s == rsFormSectionBase) ? KitColor(0xFFA9A9A9) : QColor(Qt::white);
    update();
}

void TuiRect::SetText(const QString& t) {
    FText = t;
    ApplyAutoSize();
    update();
}

void TuiRect::SetImage(const QImage& img) {
    FImage = img;
    // A null picture leaves the size as it is but still replaces the fill picture.
    if (!img.isNull()) ApplyAutoSize();
    FStyle.FillImage = img;
    FStyle.FillImageCover = true;
    update();
}

void TuiRect::SetAutoSize(bool on) {
    FAutoSize = on;
    ApplyAutoSize();
}

void TuiRect::SetImageFileName(const QString& f) {
    FImageFileName = f;
    QImage img;
    if (!f.isEmpty() && img.load(f)) SetImage(img);
}

QSizeF TuiRect::CaptionSize() const { return MeasureTextSize(font(), FText, 0, Qt::AlignCenter); }

void TuiRect::ApplyAutoSize() {
    if (!FAutoSize || IsLoading()) return;
    // A picture wins over text: the width stays and the height follows the picture's aspect ratio,
    // so a 400×200 image on a 120-wide control gives ratio 2 and height 60.
    if (!FImage.isNull() && FImage.height() > 0) {
        const qreal ratio = qreal(FImage.width()) / FImage.height();
        resize(width(), int(width() / ratio));
    } else if (!FText.isEmpty()) {
        // Text alone keeps the height and sets the width to the measured caption width, rounded
        // up, plus the left and right padding.
        resize(qCeil(CaptionSize().width()) + Padding().left() + Padding().right(), height());
    }
}

void TuiRect::Loaded() {
    TRectangle::Loaded();
    if (FModal) PlaceDialogButtons();
}

qreal TuiRect::HeaderHeight() const {
    if (FModal) return 44;
    // Outside dialog mode the header is NotchHeight, raised to at least 28 when a notch text or
    // image is set. A value of 0 with neither set means no header at all.
    return FNotchText.isEmpty() && FNotchImage.isNull() ? FNotchHeight : qMax(FNotchHeight, 28.0);
}

void TuiRect::Paint(QPainter& p) {
    TRectangle::Paint(p);
    const QRectF body = ShapeBounds();
    const qreal header = HeaderHeight();
    if (header > 0) {
        // The header strip follows the shape's top corners.
        p.save();
        p.setClipPath(ShapePath(body, FStyle.XRadius, FStyle.YRadius, FStyle.Corners, FStyle.CornerType));
        const QRectF strip(body.left(), body.top(), body.width(), header);
        p.fillRect(strip, FModal ? FNotchColor.darker(110) : FNotchColor);
        qreal textLeft = strip.left() + 12;
        if (!FNotchImage.isNull()) {
            // The notch image is a square inset 4 pixels from the header's top and bottom edges,
            // 36 wide in a 44-high header, and it pushes the title right by its width plus 8.
            const qreal s = header - 8;
            p.drawImage(QRectF(textLeft, strip.top() + 4, s, s), FNotchImage);
            textLeft += s + 8;
        }
        p.setPen(FNotchFont);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(textLeft, strip.top(), strip.right() - textLeft - 8, header), Qt::AlignLeft | Qt::AlignVCenter,
                   FModal ? FFormTitle : FNotchText);
        p.restore();
    }
    if (FText.isEmpty()) return;
    p.save();
    p.setPen(FFontColor);
    p.setFont(font());
    const QRectF area = body.adjusted(0, header, 0, 0);
    if (area.height() > area.width()) {
        // A tall strip reads bottom to top.
        p.translate(area.center());
        p.rotate(270);
        // After the 270-degree turn, the area's height runs along the text line, so the rectangle
        // is centred on the origin with its sides swapped.
        p.drawText(QRectF(-area.height() / 2, -area.width() / 2, area.height(), area.width()), Qt::AlignCenter, FText);
    } else {
        p.drawText(area, Qt::AlignCenter, FText);
    }
    p.restore();
}

void TuiRect::SetModalForm(bool on) {
    FModal = on;
    if (on && !FBtnOk) {
        FBtnOk = new TuiBtn(this);
        FBtnOk->setObjectName("btnOk");
        FBtnOk->SetBtnKind(bkOk);
        FBtnBack = new TuiBtn(this);
        FBtnBack->setObjectName("btnBack");
        FBtnBack->SetBtnKind(bkBack);
        for (TuiBtn* b : {FBtnOk, FBtnBack}) {
            MarkInternal(b);
            b->resize(b == FBtnOk ? 88 : 36, 32);
            b->show();
        }
    }
    if (FBtnOk) {
        FBtnOk->setVisible(on);
        FBtnBack->setVisible(on);
    }
    PlaceDialogButtons();
    update();
}

void TuiRect::PlaceDialogButtons() {
    if (!FBtnOk) return;
    const QRectF body = ShapeBounds();
    // OK sits 6 pixels in from the shape's top right, and Back sits 6 pixels to the left of OK.
    FBtnOk->move(int(body.right() - FBtnOk->width() - 6), int(body.top() + 6));
    FBtnBack->move(int(FBtnOk->x() - FBtnBack->width() - 6), int(body.top() + 6));
}

void TuiRect::resizeEvent(QResizeEvent* e) {
    TRectangle::resizeEvent(e);
    PlaceDialogButtons();
}

void TuiRect::mousePressEvent(QMouseEvent* e) {
    // In dialog mode the title strip drags the rectangle.
    if (FModal && e->button() == Qt::LeftButton && e->position().y() < ShapeBounds().top() + HeaderHeight()) {
        FDragging = true;
        FDragOffset = e->position().toPoint();
        e->accept();
        return;
    }
    TRectangle::mousePressEvent(e);
}

void TuiRect::mouseMoveEvent(QMouseEvent* e) {
    if (FDragging) {
        // Mapping the cursor into parent coordinates and subtracting the press offset keeps the
        // grabbed point under the cursor.
        move(mapToParent(e->position().toPoint()) - FDragOffset);
        e->accept();
        return;
    }
    TRectangle::mouseMoveEvent(e);
}

void TuiRect::mouseReleaseEvent(QMouseEvent* e) {
    if (FDragging) {
        FDragging = false;
        e->accept();
        return;
    }
    TRectangle::mouseReleaseEvent(e);
}
