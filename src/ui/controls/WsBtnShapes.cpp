/*
 * Computes TwsBtn's geometry as pure functions of rectangles. BtnOutline maps a button shape to a
 * path inside the shape box. BtnImageArea and BtnTextArea split the outline's bounds between
 * picture and caption by placement and percentage. BtnImageOutline turns the picture area into the
 * path the picture is clipped to. Square shapes use a square centred on the box's shorter side, so
 * a wide box gives a centred circle or hexagon rather than a stretched one, and the tab, band and
 * side picture shapes are intersected with the button's outline.
 */
#include "ui/controls/WsBtnShapes.h"

#include "ui/kit/ShapePainter.h"

namespace {

// Example: a 126×34 box centred at (70,24) gives a 34×34 square at (53,7).
QRectF Square(const QRectF& box) {
    const qreal s = qMin(box.width(), box.height());
    QRectF r(0, 0, s, s);
    r.moveCenter(box.center());
    return r;
}

// Flat top and bottom, with points at mid-height on the left and right; `cut` is how far the
// slanted edges reach in from each side, e.g. 8.5 on a 34 square.
QPainterPath Hexagon(const QRectF& r, qreal cut) {
    QPainterPath p;
    p.moveTo(r.left() + cut, r.top());
    p.lineTo(r.right() - cut, r.top());
    p.lineTo(r.right(), r.center().y());
    p.lineTo(r.right() - cut, r.bottom());
    p.lineTo(r.left() + cut, r.bottom());
    p.lineTo(r.left(), r.center().y());
    p.closeSubpath();
    return p;
}

QPainterPath Ellipse(const QRectF& r) {
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

// Rounds only the top-right and bottom-left corners, giving a leaf outline.
const TCorners LeafCorners = TCorners(crTopRight | crBottomLeft);

} // namespace

QPainterPath BtnOutline(TBtnShape shape, const QRectF& box, const TBtnRadii& radii) {
    const QRectF sq = Square(box);
    switch (shape) {
    case bsSquare: return ShapePath(sq, 0, 0, AllCorners, ctRound);
    // Corner radius is 20% of the side, e.g. 6.8 on a 34 square.
    case bsRoundedSquare: return ShapePath(sq, sq.width() * 0.2, sq.width() * 0.2, AllCorners, ctRound);
    case bsRoundedRectangle: {
        // Zero radii mean automatic: X falls back to 20% of the box height (6.8 for 34), and Y
        // falls back to X.
        const qreal r = radii.X > 0 ? radii.X : box.height() * 0.2;
        return ShapePath(box, r, radii.Y > 0 ? radii.Y : r, AllCorners, ctRound);
    }
    case bsCircle: return Ellipse(sq);
    // A radius of half the height turns both ends into semicircles.
    case bsCurvedRectangle: return ShapePath(box, box.height() / 2, box.height() / 2, AllCorners, ctRound);
    case bsHexagon: return Hexagon(sq, sq.width() / 4);
    case bsElongatedHexagon: return Hexagon(box, box.height() / 4);
    case bsLeafSquare: return ShapePath(sq, sq.width() * 0.35, sq.width() * 0.35, LeafCorners, ctRound);
    case bsLeafRectangle: return ShapePath(box, box.height() * 0.45, box.height() * 0.45, LeafCorners, ctRound);
    // This also catches any value outside the enum, and it is the only shape that uses all three
    // radius settings as given.
    case bsRectangle: default: return ShapePath(box, radii.X, radii.Y, radii.Corners, ctRound);
    }
}

QRectF BtnImageArea(TBtnImageAlign align, const QRectF& box, qreal dimPerc) {
    // dimPerc is clamped to 0..100 and made a fraction; e.g. 40 with biaLeft on a 126×34 box gives
    // a 50.4×34 strip at the left.
    const qreal f = qBound(0.0, dimPerc, 100.0) / 100;
    switch (align) {
    case biaLeft: return QRectF(box.left(), box.top(), box.width() * f, box.height());
    case biaRight: return QRectF(box.right() - box.width() * f, box.top(), box.width() * f, box.height());
    case biaTop: return QRectF(box.left(), box.top(), box.width(), box.height() * f);
    case biaBottom: return QRectF(box.left(), box.bottom() - box.height() * f, box.width(), box.height() * f);
    // Both full placements give the picture the whole box.
    case biaFull: case biaFullOnlyImage: return box;
    case biaNone: default: return {};
    }
}

QRectF BtnTextArea(TBtnImageAlign align, const QRectF& box, qreal dimPerc) {
    // The caption area is the complement of the picture area along the placement's side.
    const QRectF img = BtnImageArea(align, box, dimPerc);
    switch (align) {
    case biaLeft: return box.adjusted(img.width(), 0, 0, 0);
    case biaRight: return box.adjusted(0, 0, -img.width(), 0);
    case biaTop: return box.adjusted(0, img.height(), 0, 0);
    case biaBottom: return box.adjusted(0, 0, 0, -img.height());
    // Over a full picture the caption sits in a band at the bottom.
    case biaFull: return QRectF(box.left(), box.bottom() - box.height() * 0.32, box.width(), box.height() * 0.32);
    // An image-only placement leaves no caption room, so Paint skips the caption.
    case biaFullOnlyImage: return {};
    case biaNone: default: return box;
    }
}

QPainterPath BtnImageOutline(TBtnImageShape shape, TBtnImageAlign align, const QRectF& area, const QPainterPath& outline) {
    // An empty area gives an empty path, so Paint draws no picture.
    if (area.isEmpty()) return {};
    // A 12% inset of the shorter side; e.g. a 50.4×34 area gets 4.08, leaving an inner
    // 42.24×25.84.
    const qreal m = qMin(area.width(), area.height()) * 0.12;
    const QRectF inner = area.adjusted(m, m, -m, -m);
    const QRectF sq = Square(inner);
    QPainterPath areaPath;
    areaPath.addRect(area);
    switch (shape) {
    case bisTab: {
        // Rounded on the side facing the caption, flush with the button on the other.
        TCorners c = AllCorners;
        if (align == biaLeft) c = TCorners(crTopRight | crBottomRight);
        else if (align == biaRight) c = TCorners(crTopLeft | crBottomLeft);
        else if (align == biaTop) c = TCorners(crBottomLeft | crBottomRight);
        else if (align == biaBottom) c = TCorners(crTopLeft | crTopRight);
        // Corner radius is a quarter of the shorter side, e.g. 8.5 for 34.
        const qreal r = qMin(area.width(), area.height()) * 0.25;
        // Intersecting with the outline keeps the button's own corners on the flush side.
        return ShapePath(area, r, r, c, ctRound).intersected(outline);
    }
    case bisRectangle: return ShapePath(inner, 0, 0, AllCorners, ctRound);
    case bisRoundedRect: return ShapePath(inner, inner.height() * 0.18, inner.height() * 0.18, AllCorners, ctRound);
    case bisCircle: case bisRoundFrame: return Ellipse(sq);
    case bisBookmark: {
        QPainterPath p;
        // The V-shaped notch cut into the bottom edge is 22% of the inner height deep.
        const qreal notch = inner.height() * 0.22;
        p.moveTo(inner.topLeft());
        p.lineTo(inner.topRight());
        p.lineTo(inner.bottomRight());
        p.lineTo(inner.center().x(), inner.bottom() - notch);
        p.lineTo(inner.bottomLeft());
        p.closeSubpath();
        return p;
    }
    case bisOutcircle: {
        // A circle a little larger than the area, standing out of the button.
        const qreal s = qMin(area.width(), area.height()) * 1.08;
        QRectF r(0, 0, s, s);
        r.moveCenter(area.center());
        return Ellipse(r);
    }
    case bisLeaf: return ShapePath(sq, sq.width() * 0.4, sq.width() * 0.4, LeafCorners, ctRound);
    case bisBand: {
        // The side part cut by a slanted edge towards the caption.
        QPainterPath p;
        // The slanted edge cuts a quarter of the shorter side off the corner that faces the
        // caption.
        const qreal slant = qMin(area.width(), area.height()) * 0.25;
        if (align == biaLeft) {
            p.moveTo(area.topLeft());
            p.lineTo(area.right(), area.top());
            p.lineTo(area.right() - slant, area.bottom());
            p.lineTo(area.bottomLeft());
        } else if (align == biaRight) {
            p.moveTo(area.left() + slant, area.top());
            p.lineTo(area.topRight());
            p.lineTo(area.bottomRight());
            p.lineTo(area.bottomLeft());
        } else if (align == biaTop) {
            p.moveTo(area.topLeft());
            p.lineTo(area.topRight());
            p.lineTo(area.right(), area.bottom() - slant);
            p.lineTo(area.bottomLeft());
        } else if (align == biaBottom) {
            p.moveTo(area.left(), area.top() + slant);
            p.lineTo(area.right(), area.top());
            p.lineTo(area.bottomRight());
            p.lineTo(area.bottomLeft());
        } else {
            // With no side placement there is no caption side, so the band is the plain area.
            p.addRect(area);
        }
        p.closeSubpath();
        return p.intersected(outline);
    }
    // The default is the whole area clipped to the button's outline.
    case bisSide: default: return areaPath.intersected(outline);
    }
}
