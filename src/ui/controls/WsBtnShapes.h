#pragma once
// Geometry of TwsBtn: the button's outline for each shape, where its picture
// goes for each placement, and the outline of the picture for each picture shape.
#include "ui/kit/KitTypes.h"

#include <QPainterPath>
#include <QRectF>

enum TBtnShape { bsSquare, bsRectangle, bsRoundedSquare, bsRoundedRectangle, bsCircle, bsCurvedRectangle, bsHexagon,
                 bsElongatedHexagon, bsLeafSquare, bsLeafRectangle };
enum TBtnImageAlign { biaNone, biaLeft, biaTop, biaRight, biaBottom, biaFull, biaFullOnlyImage };
enum TBtnImageShape { bisTab, bisRectangle, bisRoundedRect, bisCircle, bisRoundFrame, bisBookmark, bisOutcircle,
                      bisLeaf, bisBand, bisSide };

struct TBtnRadii {
    qreal X = 0, Y = 0;
    TCorners Corners = AllCorners;
};

// The button's outline inside `box`; rectangle shapes use the given radii.
QPainterPath BtnOutline(TBtnShape shape, const QRectF& box, const TBtnRadii& radii);
// The part of `box` the picture takes (ImageDimPerc percent along the placement's side).
QRectF BtnImageArea(TBtnImageAlign align, const QRectF& box, qreal dimPerc);
// What is left for the caption.
QRectF BtnTextArea(TBtnImageAlign align, const QRectF& box, qreal dimPerc);
// The picture's outline in its area; `outline` is the button's, which bisSide and bisBand follow.
QPainterPath BtnImageOutline(TBtnImageShape shape, TBtnImageAlign align, const QRectF& area, const QPainterPath& outline);
