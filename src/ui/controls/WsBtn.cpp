/*
 * Paints TwsBtn and handles its clicks. Paint draws in layers: ShapeBox shrinks the widget
 * rectangle to leave room for the shadow, the stroke and a standing-out picture, and BtnOutline
 * turns that box into the button's path. The picture, border, caption, price tag and disabled veil
 * are then drawn over it in that order, so each layer covers the ones before it. Outline builds
 * the same path, so the shape that mouseReleaseEvent tests presses against is the shape that was
 * painted.
 */
#include "ui/controls/WsBtn.h"

#include "ui/controls/TapFeedback.h"
#include "ui/kit/ImageFilters.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Margin kept clear on every side of the shape for the blurred shadow when BtnShadow is on;
// ShapeBox adds half the stroke width to it.
constexpr qreal ShadowRoom = 6;

// A soft shadow of `path`, a little below it.
void PaintSoftShadow(QPainter& p, const QPainterPath& path, const QSize& size) {
    // The shadow is drawn into a separate transparent image the size of the widget and blurred as
    // a whole, then drawn at (0,0), so `path` must be in control coordinates.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before img is handed to BlurImage, so all drawing
        // on the image is finished first.
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setPen(Qt::NoPen);
        ip.setBrush(QColor(0, 0, 0, 90));
        ip.drawPath(path.translated(0, 2.5));
    }
    p.drawImage(0, 0, BlurImage(img, 4));
}

} // namespace

// The caption font is the widget font in bold. The price font is bold at 0.8 of the point size (10
// pt gives 8 pt) and dark, to sit on the light price tag. Both are copies taken now, so a later
// setFont on the widget does not reach them.
TwsBtn::TwsBtn(QWidget* parent) : TLayout(parent) {
    SetHitTest(true);
    setCursor(Qt::PointingHandCursor);
    FTextSettings.Font = font();
    FTextSettings.Font.setBold(true);
    FPriceSettings.Font = font();
    FPriceSettings.Font.setPointSizeF(font().pointSizeF() * 0.8);
    FPriceSettings.Font.setBold(true);
    FPriceSettings.FontColor = QColor(0x20, 0x22, 0x27);
    resize(140, 48);
}

void TwsBtn::SetDataSVG(const QString& text) {
    const QString normal = NormalizeSvg(text);
    // An empty normalized text gives an empty list rather than split's single empty string.
    // FDataSVG keeps the lines for the DataSVG property, and FShapes keeps the parsed shapes that
    // Paint draws.
    FDataSVG = normal.isEmpty() ? QStringList() : normal.split('\n');
    FShapes = SvgShapes(normal);
    update();
}

QRectF TwsBtn::ShapeBox() const {
    // Example: with the shadow on, a stroke 2 wide and a 140×48 widget, room is 6 + 1 = 7, giving
    // a 126×34 box at (7,7). Half the stroke is enough because a pen is centred on the path.
    const qreal room = (FBtnShadow ? ShadowRoom : 0) + (FStroke ? FStrokeThickness / 2 : 0);
    QRectF box = QRectF(rect()).adjusted(room, room, -room, -room);
    // A picture standing out of the button needs room around the button.
    if (FImageShape == bisOutcircle && FImageAlign != biaNone && FImageAlign < biaFull) {
        // Shrinks each edge by 8% of the shorter side, e.g. 2.72 for a 34-high box, so the larger
        // outcircle stays inside the widget.
        const qreal out = qMin(box.width(), box.height()) * 0.08;
        box.adjust(out, out, -out, -out);
    }
    return box;
}

QPainterPath TwsBtn::Outline() const { return BtnOutline(FShape, ShapeBox(), FRadii); }

void TwsBtn::AnimClick() { PressedFlash(this); }

// A disabled button neither flashes nor passes the click on to TLayout::Click.
void TwsBtn::Click() {
    if (!isEnabled()) return;
    AnimClick();
    TLayout::Click();
}

void TwsBtn::mouseReleaseEvent(QMouseEvent* e) {
    // Only presses on the shape itself count (a circle's corners are not the button).
    if (e->button() == Qt::LeftButton && !Outline().contains(e->position())) {
        e->ignore();
        return;
    }
    TLayout::mouseReleaseEvent(e);
}

void TwsBtn::Paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = ShapeBox();
    const QPainterPath outline = BtnOutline(FShape, box, FRadii);
    // The shadow goes first so that the fill covers the part of it under the button.
    if (FBtnShadow) PaintSoftShadow(p, outline, size());
    p.setPen(Qt::NoPen);
    // A fill of 0 means no brush, which leaves only the outline's later layers visible.
    p.setBrush(FFill ? QBrush(KitColor(FFill)) : Qt::NoBrush);
    p.drawPath(outline);

    // A picture needs a placement and either a bitmap or parsed SVG shapes; when both exist,
    // PaintPicture uses the bitmap.
    const bool picture = FImageAlign != biaNone && (!FImage.isNull() || !FShapes.isEmpty());
    if (picture) {
        const QRectF area = BtnImageArea(FImageAlign, outline.boundingRect(), FImageDimPerc);
        const QPainterPath clip = BtnImageOutline(FImageShape, FImageAlign, area, outline);
        if (FImageShadow) PaintSoftShadow(p, clip, size());
        PaintPicture(p, clip);
        // Round frames and outcircles get a ring 5% of the area's height thick and at least 2 px
        // (a 60-high area gives 3 px). An outcircle's ring uses the fill colour when there is one;
        // every other ring is white.
        if (FImageShape == bisRoundFrame || FImageShape == bisOutcircle) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(FImageShape == bisOutcircle && FFill ? KitColor(FFill) : QColor(Qt::white),
                          qMax(2.0, area.height() * 0.05)));
            p.drawPath(clip);
        }
    }
    // The border is drawn after the picture so it stays on top of pictures that follow the
    // outline.
    if (FStroke && FStrokeThickness > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(KitColor(FStroke), FStrokeThickness));
        p.drawPath(outline);
    }
    // Without a picture, biaNone is passed, so the caption gets the outline's whole bounding
    // rectangle.
    const QRectF textArea = BtnTextArea(picture ? FImageAlign : biaNone, outline.boundingRect(), FImageDimPerc);
    if (FShowCaption && !FText.isEmpty() && !textArea.isEmpty()) {
        // Over a full-size picture, a translucent black band clipped to the outline goes behind
        // the caption. save/restore drops that clip before the caption is drawn.
        if (picture && FImageAlign == biaFull) {
            p.save();
            p.setClipPath(outline);
            p.fillRect(textArea, QColor(0, 0, 0, 110));
            p.restore();
        }
        PaintCaption(p, textArea);
    }
    // The price tag is placed against the shape box, not the outline, so its position does not
    // depend on the shape.
    if (!FPrice.isEmpty()) PaintPrice(p, box);
    // The disabled veil is drawn last so it dims every layer beneath it.
    if (!isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawPath(outline);
    }
}

void TwsBtn::PaintPicture(QPainter& p, const QPainterPath& clip) const {
    const QRectF r = clip.boundingRect();
    p.save();
    // IntersectClip keeps any clip already set, so the picture cannot spill outside either clip.
    p.setClipPath(clip, Qt::IntersectClip);
    if (!FImage.isNull()) {
        QSizeF s = FImage.size();
        // With ImageFit the bitmap is scaled to fit wholly inside; otherwise it covers the bounds
        // and the clip cuts off the overflow. Example: a 200×100 image into a 60×60 area becomes
        // 60×30 when fitted and 120×60 when covering, centred either way.
        s.scale(r.size(), FImageFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
        QRectF target(QPointF(0, 0), s);
        target.moveCenter(r.center());
        p.drawImage(target, FImage);
    } else {
        // A vector picture on the button's own colour, slightly darker, kept clear of the edges.
        p.fillPath(clip, KitColor(FFill).darker(118));
        // The margin is 12% of the shorter side when fitting and 22% otherwise, e.g. 6 or 11 px
        // for a 50 px side.
        const qreal m = qMin(r.width(), r.height()) * (FImageFit ? 0.12 : 0.22);
        // A zero FSvgColor passes a default-constructed QColor, which is invalid.
        PaintSvgShapes(p, FShapes, r.adjusted(m, m, -m, -m), FSvgColor ? KitColor(FSvgColor) : QColor());
    }
    p.restore();
}

void TwsBtn::PaintCaption(QPainter& p, const QRectF& area) const {
    p.setFont(FTextSettings.Font);
    p.setPen(FTextSettings.FontColor);
    const QRectF r = area.adjusted(8, 4, -8, -4);
    // Alignment and word wrap are merged into the one flag set that drawText takes.
    const int flags = int(FTextSettings.Align) | (FTextSettings.WordWrap ? Qt::TextWordWrap : 0);
    p.drawText(r, flags, FText);
}

void TwsBtn::PaintPrice(QPainter& p, const QRectF& box) const {
    const QFontMetricsF fm(FPriceSettings.Font);
    // The tag is the text plus 12 px of width and 4 px of height; e.g. text 30 wide and 16 high
    // gives a 42×20 tag, placed 4 px in from the box's top-right corner.
    const QSizeF s(fm.horizontalAdvance(FPrice) + 12, fm.height() + 4);
    const QRectF tag(box.right() - s.width() - 4, box.top() + 4, s.width(), s.height());
    p.setPen(Qt::NoPen);
    // 0xCC alpha is about 80% opacity, so what lies under the tag shows faintly.
    p.setBrush(QColor(255, 255, 255, 0xCC));
    p.drawRoundedRect(tag, 4, 4);
    p.setFont(FPriceSettings.Font);
    p.setPen(FPriceSettings.FontColor);
    p.drawText(tag, Qt::AlignCenter, FPrice);
}
