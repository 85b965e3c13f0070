/*
 * Draws and drives the raised button. Mouse presses sink it, and releases lift it unless it is
 * selected. Every real change of state goes through SetDownState, which repaints and fires
 * OnStateChanged.
 */
#include "ui/controls/LineBtn.h"

#include <QMouseEvent>
#include <QPainter>

TLineBtn::TLineBtn(QWidget* parent) : TRectangle(parent) {
    setCursor(Qt::PointingHandCursor);
    SetFill(0xFF555D6D);
    SetStroke(0);
    resize(120, 44);
}

// The line is 12% of the height but never thinner than 3 pixels: a 44-pixel button gets 5.28, and
// a 20-pixel one gets 3.
qreal TLineBtn::LineDepth() const { return qMax(3.0, height() * 0.12); }

void TLineBtn::SetSelected(bool on) {
    FSelected = on;
    SetDownState(on);
}

void TLineBtn::SetDown() { SetDownState(true); }

void TLineBtn::SetUp() {
    // A selected button stays sunk.
    if (!FSelected) SetDownState(false);
}

void TLineBtn::SetDownState(bool down) {
    // Repeated calls with the same state return here, so OnStateChanged fires only on real
    // transitions, not on every press or SetSelected.
    if (down == FDown) return;
    FDown = down;
    update();
    if (OnStateChanged) OnStateChanged(this);
}

void TLineBtn::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && isEnabled()) SetDown();
    TRectangle::mousePressEvent(e);
}

void TLineBtn::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) SetUp();
    TRectangle::mouseReleaseEvent(e);
}

void TLineBtn::Paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal depth = LineDepth();
    // With the default PercDown of 70 and a 5.28 depth, the face drops about 3.7 pixels when down
    // and stays at 0 when up.
    const qreal sunk = FDown ? depth * FPercDown / 100 : 0;
    const QRectF all = QRectF(rect());
    const qreal radius = all.height() * FYRadiusPerc / 100;
    // The face is shorter than the control by the line depth, so the line rectangle, drawn first
    // and shifted down by that depth, shows as a strip below the face; sinking the face covers
    // part of it.
    const QRectF face(all.left(), all.top() + sunk, all.width(), all.height() - depth);
    p.setPen(Qt::NoPen);
    p.setBrush(KitColor(FLineColor));
    p.drawRoundedRect(QRectF(all.left(), all.top() + depth, all.width(), all.height() - depth), radius, radius);
    p.setBrush(FillColor());
    p.drawRoundedRect(face, radius, radius);
    p.setFont(font());
    p.setPen(isEnabled() ? FFontColor : FFontColor.darker(140));
    p.drawText(face.adjusted(6, 2, -6, -2), Qt::AlignCenter | (FWordWrap ? Qt::TextWordWrap : 0), FCaption);
}
