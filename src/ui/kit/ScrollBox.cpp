/*
 * Moves a content widget under the box by placing it at minus the viewport position. FPos is that
 * position, and ApplyPosition pushes it to the content's geometry and the overlay bars. The
 * content size is refit lazily: an event filter sees children added, removed, moved, resized,
 * shown or hidden, marks the size pending and queues one zero-delay refit, or leaves it to the
 * outermost EndUpdate. Drags, inertia ticks, animations and the wheel all end in
 * SetViewportPosition, which flashes the bars when they are shown.
 */
#include "ui/kit/ScrollBox.h"

#include "ui/kit/Animator.h"

#include <QChildEvent>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

// Thin bars over the content, shown while it moves.
class TScrollBars : public TControl {
public:
    explicit TScrollBars(TScrollBox* box) : TControl(box), Box(box) {
        // Marked internal so the box's ChildPolished handler does not move the bars into the
        // content. Hit-testing is off, so presses pass through them.
        MarkInternal(this);
        SetHitTest(false);
        FadeTimer.setSingleShot(true);
        FadeTimer.setInterval(900);
        // When the timer fires, 900 ms after the last flash, it animates Opacity down to 0.
        connect(&FadeTimer, &QTimer::timeout, this, [this] { AnimateFloat(this, "Opacity", 0, 0.35, atIn, itLinear); });
    }
    // Stops any fade in progress so it cannot finish at 0 over the reset opacity, then raises the
    // bars above the content. With autoHide off they stay visible.
    void Flash(bool autoHide) {
        StopPropertyAnimation(this, "Opacity");
        SetOpacity(1);
        raise();
        update();
        if (autoHide) FadeTimer.start();
    }
    TScrollBox* Box;
    QTimer FadeTimer;

protected:
    void Paint(QPainter& p) override {
        const QSizeF content = Box->ContentSize();
        const QSizeF view = size();
        const QPointF pos = Box->ViewportPosition();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        const qreal t = 4, m = 3;
        // The vertical bar is drawn unless the box scrolls only horizontally, and only when the
        // content is taller than the view by more than half a pixel. That also keeps maxPos
        // positive for the division below.
        if (Box->ScrollDirections() != sdHorizontal && content.height() > view.height() + 0.5) {
            const qreal track = view.height() - 2 * m;
            // Example: view 200, content 800, margin 3 give a track of 194 and a thumb of max(28,
            // 48.5) = 48.5. With maxPos 600 and position 300, y = 3 + 145.5 × 0.5 = 75.75.
            const qreal len = qMax(28.0, track * view.height() / content.height());
            const qreal maxPos = content.height() - view.height();
            const qreal y = m + (track - len) * qBound(0.0, pos.y() / maxPos, 1.0);
            p.drawRoundedRect(QRectF(view.width() - t - m, y, t, len), t / 2, t / 2);
        }
        if (Box->ScrollDirections() != sdVertical && content.width() > view.width() + 0.5) {
            const qreal track = view.width() - 2 * m;
            const qreal len = qMax(28.0, track * view.width() / content.width());
            const qreal maxPos = content.width() - view.width();
            const qreal x = m + (track - len) * qBound(0.0, pos.x() / maxPos, 1.0);
            p.drawRoundedRect(QRectF(x, view.height() - t - m, len, t), t / 2, t / 2);
        }
    }
};

namespace {
constexpr qreal DragStart = 6;        // pixels before a press turns into a drag
constexpr qreal Friction = 0.0022;    // velocity lost per millisecond, as a fraction
// The inertia tick period. Velocity is in pixels per millisecond, so each tick moves the content
// by the velocity times 16.
constexpr int FrameMs = 16;
} // namespace

TScrollBox::TScrollBox(QWidget* parent) : TControl(parent) {
    resize(200, 200);
    FContent = new QWidget(this);
    FContent->setObjectName(QString());
    // The content is internal and unnamed, and its event filter reports children being added and
    // removed.
    MarkInternal(FContent);
    FContent->installEventFilter(this);
    FBars = new TScrollBars(this);
    // The bars start invisible and appear on the first position change.
    FBars->SetOpacity(0);
    FClock.start();
    FInertia.setInterval(FrameMs);
    connect(&FInertia, &QTimer::timeout, this, &TScrollBox::InertiaStep);
    // With touch events refused, touches arrive as the mouse events the drag handlers read.
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    ApplyPosition();
}

// The filter is removed before the base destructor tears down the content, so its child events no
// longer come back into this box.
TScrollBox::~TScrollBox() { FContent->removeEventFilter(this); }

void TScrollBox::SetScrollDirections(TScrollDirections d) {
    FDirections = d;
    // Re-clamps the position for the new directions; SetViewportPosition also zeroes the axis that
    // no longer scrolls.
    SetViewportPosition(Clamp(FPos));
}

void TScrollBox::SetAutoHide(bool on) {
    FAutoHide = on;
    if (FBars) FBars->Flash(on);
}

void TScrollBox::SetShowScrollBars(bool on) {
    FShowBars = on;
    FBars->setVisible(on);
}

QSizeF TScrollBox::ContentSize() const {
    // A const read still flushes a pending refit, so the size is current even before the queued
    // refit has run.
    if (FSizePending) const_cast<TScrollBox*>(this)->UpdateContentSize();
    return FContentSize;
}

void TScrollBox::UpdateContentSize() {
    FSizePending = false;
    qreal right = 0, bottom = 0;
    for (QObject* o : FContent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Explicitly hidden children take no room. QRect::right is inclusive, hence the +1: a
        // child at x 10 with width 100 reaches 110, plus its right margin.
        if (!w || IsExplicitlyHidden(w)) continue;
        right = qMax(right, qreal(w->geometry().right() + 1 + MarginsOf(w).right()));
        bottom = qMax(bottom, qreal(w->geometry().bottom() + 1 + MarginsOf(w).bottom()));
    }
    // Only the right and bottom padding are added; left and top count only through where the
    // children sit.
    right += Padding().right();
    bottom += Padding().bottom();
    FContentSize = QSizeF(qMax(right, FMinContentSize.width()), qMax(bottom, FMinContentSize.height()));
    ApplyPosition();
}

void TScrollBox::SetMinContentSize(const QSizeF& s) {
    if (s == FMinContentSize) return;
    FMinContentSize = s;
    ScheduleContentSize();
}

void TScrollBox::ScheduleContentSize() {
    // Only one refit is pending at a time. Inside BeginUpdate/EndUpdate nothing is queued, and
    // EndUpdate does the work instead.
    if (FSizePending) return;
    FSizePending = true;
    // The flag is checked again because ContentSize or EndUpdate may already have refit the
    // content.
    if (FUpdating == 0) QTimer::singleShot(0, this, [this] { if (FSizePending) UpdateContentSize(); });
}

QPointF TScrollBox::MaxPosition() const {
    const QSizeF c = ContentSize();
    // Content 800 high in a 200-high box gives a maximum y of 600. Content smaller than the box
    // gives 0.
    QPointF m(qMax(0.0, c.width() - width()), qMax(0.0, c.height() - height()));
    if (FDirections == sdVertical) m.setX(0);
    if (FDirections == sdHorizontal) m.setY(0);
    return m;
}

QPointF TScrollBox::Clamp(const QPointF& p) const {
    const QPointF m = MaxPosition();
    return QPointF(qBound(0.0, p.x(), m.x()), qBound(0.0, p.y(), m.y()));
}

// Past an end the content follows the finger at half speed, when bouncing.
QPointF TScrollBox::Rubber(const QPointF& p) const {
    const QPointF c = Clamp(p);
    if (!FBounces) return c;
    // Example: with a maximum of 600, a target of 640 becomes 600 + 40 × 0.5 = 620.
    return c + (p - c) * 0.5;
}

void TScrollBox::SetViewportPosition(const QPointF& p) {
    QPointF np = p;
    if (FDirections == sdVertical) np.setX(0);
    if (FDirections == sdHorizontal) np.setY(0);
    // An unchanged position emits no signal and does not flash the bars.
    if (np == FPos) return;
    const QPointF old = FPos;
    FPos = np;
    ApplyPosition();
    if (FShowBars) FBars->Flash(FAutoHide);
    emit ViewportPositionChanged(old, FPos);
}

void TScrollBox::ApplyPosition() {
    const QSizeF c = FContentSize;
    // The content widget is at least as large as the box, so it fills the view even when its
    // content is small. Ceil keeps a fractional extent from being cut off.
    const int w = qMax(width(), qCeil(c.width()));
    const int h = qMax(height(), qCeil(c.height()));
    // The content is placed at whole pixels, rounded from FPos.
    FContent->setGeometry(-qRound(FPos.x()), -qRound(FPos.y()), w, h);
    FBars->setGeometry(rect());
}

void TScrollBox::ScrollTo(const QPointF& p, bool animated) {
    // Inertia and any earlier animation are cancelled first, so only one driver moves FPos.
    StopScrolling();
    const QPointF target = Clamp(p);
    if (!animated || !FAnimated || !AnimationsEnabled()) {
        SetViewportPosition(target);
        return;
    }
    FScrollAnim = new QVariantAnimation(this);
    FScrollAnim->setStartValue(FPos);
    FScrollAnim->setEndValue(target);
    FScrollAnim->setDuration(300);
    FScrollAnim->setEasingCurve(QEasingCurve::OutCubic);
    connect(FScrollAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { SetViewportPosition(v.toPointF()); });
    // The animation deletes itself when it finishes and clears the pointer that IsScrolling and
    // wheelEvent check.
    connect(FScrollAnim, &QVariantAnimation::finished, this, [this] { FScrollAnim->deleteLater(); FScrollAnim = nullptr; });
    FScrollAnim->start();
}

void TScrollBox::ScrollBy(qreal dx, qreal dy, bool animated) { ScrollTo(FPos + QPointF(dx, dy), animated); }

void TScrollBox::StopScrolling() {
    FInertia.stop();
    if (FScrollAnim) {
        FScrollAnim->stop();
        // A stop by hand does not emit finished, so the animation is released here.
        FScrollAnim->deleteLater();
        FScrollAnim = nullptr;
    }
}

bool TScrollBox::IsScrolling() const { return FInertia.isActive() || FScrollAnim || FDragging; }

void TScrollBox::BeginUpdate() { ++FUpdating; }

void TScrollBox::EndUpdate() {
    // Only the outermost EndUpdate refits the content; an extra EndUpdate at zero is ignored.
    if (FUpdating > 0 && --FUpdating == 0) UpdateContentSize();
}

void TScrollBox::InertiaStep() {
    // Example: 1.5 px/ms moves 24 pixels per tick, and the factor 1 − 0.0022 × 16 = 0.9648 leaves
    // 1.4472 for the next tick.
    const QPointF next = FPos + FVelocity * FrameMs;
    const QPointF clamped = Clamp(next);
    FVelocity *= qMax(0.0, 1.0 - Friction * FrameMs);
    if (next != clamped) {
        // Hitting an end: overshoot a little when bouncing, then spring back.
        if (FBounces) SetViewportPosition(clamped + (next - clamped) * 0.3);
        else SetViewportPosition(clamped);
        FInertia.stop();
        SpringBack();
        return;
    }
    SetViewportPosition(next);
    // Inertia stops below 0.02 px/ms on both axes, which is about a third of a pixel per tick.
    if (qAbs(FVelocity.x()) < 0.02 && qAbs(FVelocity.y()) < 0.02) FInertia.stop();
}

void TScrollBox::SpringBack() {
    const QPointF c = Clamp(FPos);
    if (c != FPos) ScrollTo(c, true);
}

void TScrollBox::mousePressEvent(QMouseEvent* e) {
    StopScrolling();
    // Only a left press can start a drag, but every button is reported through MouseDown.
    FPressed = e->button() == Qt::LeftButton;
    FDragging = false;
    FPressPoint = FLastPoint = e->position();
    FVelocity = {};
    FLastMoveTime = FClock.elapsed();
    emit MouseDown(e->button(), e->modifiers(), e->position());
    e->accept();
}

void TScrollBox::mouseMoveEvent(QMouseEvent* e) {
    if (!FPressed || !FTouchTracking || !FScrollEnabled) return;
    const QPointF pt = e->position();
    if (!FDragging) {
        const QPointF d = pt - FPressPoint;
        // Distance is measured along the allowed axis, or as the Manhattan length otherwise. In a
        // vertical box, a move 10 pixels sideways and 4 down does not start a drag.
        const qreal along = FDirections == sdHorizontal ? qAbs(d.x()) : FDirections == sdVertical ? qAbs(d.y())
                                                                                               : d.manhattanLength();
        if (along < DragStart) return;
        FDragging = true;
        // Measuring restarts from where the drag begins, so the 6-pixel threshold does not make
        // the content jump.
        FLastPoint = pt;
    }
    const qint64 now = FClock.elapsed();
    const QPointF delta = FLastPoint - pt;
    // At least 1 ms, so two moves within the same millisecond do not divide by zero.
    const qreal dt = qMax<qint64>(1, now - FLastMoveTime);
    // Smoothed velocity of the last moves.
    FVelocity = FVelocity * 0.3 + (delta / dt) * 0.7;
    FLastMoveTime = now;
    FLastPoint = pt;
    // The raw (unclamped) target keeps the finger's position; Rubber damps the overshoot.
    const QPointF clamped = Clamp(FPos);
    const QPointF over = FPos - clamped;
    // FPos past an end holds half of the finger's overshoot, because Rubber halved it, so doubling
    // it recovers the raw position before the delta is added and Rubber halves it again. For
    // example, FPos 620 over a maximum of 600 means the finger was at 640.
    const QPointF raw = clamped + (FBounces ? over * 2 : QPointF()) + delta;
    SetViewportPosition(Rubber(raw));
}

void TScrollBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasDragging = FDragging;
    FPressed = false;
    FDragging = false;
    emit MouseUp(e->button(), e->modifiers(), e->position());
    if (wasDragging && FScrollEnabled) {
        // A pause before lifting the finger leaves no inertia.
        if (FClock.elapsed() - FLastMoveTime > 80) FVelocity = {};
        // Springing back from past an end takes precedence over inertia, and inertia runs only
        // when animations are enabled.
        if (Clamp(FPos) != FPos) SpringBack();
        else if (!FVelocity.isNull() && AnimationsEnabled()) FInertia.start();
    }
    e->accept();
}

void TScrollBox::mouseDoubleClickEvent(QMouseEvent* e) {
    emit DoubleClicked(e->position());
    emit Gesture(igiDoubleTap, e->position());
    e->accept();
}

void TScrollBox::wheelEvent(QWheelEvent* e) {
    if (!FScrollEnabled) return;
    // One wheel notch, an angle delta of 120, scrolls 60 pixels. The sign is flipped so turning
    // down scrolls forward, and a device-provided pixel delta takes precedence.
    QPointF d = -QPointF(e->angleDelta()) / 120.0 * 60.0;
    if (!e->pixelDelta().isNull()) d = -QPointF(e->pixelDelta());
    // A horizontal-only box turns a vertical wheel into horizontal scrolling.
    if (FDirections == sdHorizontal && d.x() == 0) d = QPointF(d.y(), 0);
    // Notches add up from the running animation's target rather than the current position, so fast
    // turns do not lose distance.
    const QPointF base = FScrollAnim ? FScrollAnim->endValue().toPointF() : FPos;
    ScrollTo(base + d, true);
    e->accept();
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == FContent && e->type() == QEvent::ChildAdded) {
        // Each new widget child gets this filter, so its moves and resizes reach the box.
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
        ScheduleContentSize();
    } else if (watched == FContent && e->type() == QEvent::ChildRemoved) {
        ScheduleContentSize();
    } else if (watched != FContent && watched->parent() == FContent) {
        switch (e->type()) {
        case QEvent::Move: case QEvent::Resize: case QEvent::Show: case QEvent::Hide:
            ScheduleContentSize();
            break;
        default: break;
        }
    }
    // The filter only observes and never consumes an event.
    return false;
}

void TScrollBox::SetLongTapGesture(bool on) {
    if (on == FLongTapGesture) return;
    FLongTapGesture = on;
    if (on) grabGesture(Qt::TapAndHoldGesture);
    else ungrabGesture(Qt::TapAndHoldGesture);
}

bool TScrollBox::event(QEvent* e) {
    if (e->type() == QEvent::Gesture) {
        auto* ge = static_cast<QGestureEvent*>(e);
        if (auto* hold = static_cast<QTapAndHoldGesture*>(ge->gesture(Qt::TapAndHoldGesture))) {
            ge->accept(hold);
            // The gesture is always accepted, but a long tap is not reported once a drag has
            // started.
            if (hold->state() == Qt::GestureFinished && !FDragging)
                emit Gesture(igiLongTap, mapFromGlobal(hold->position()));
            return true;
        }
    }
    // Controls given to the box itself go into its content.
    if (e->type() == QEvent::ChildPolished) {
        auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child());
        // Widgets given to the box itself, other than the content, the bars, internal widgets and
        // windows, are moved into the content.
        if (w && w != FContent && w != FBars && !IsInternal(w) && !w->isWindow()) {
            const bool hidden = IsExplicitlyHidden(w);
            w->setParent(FContent);
            // setParent hides a widget, so only ones that were not explicitly hidden are shown
            // again.
            if (!hidden) w->show();
        }
    }
    return TControl::event(e);
}

void TScrollBox::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    // Refits the content geometry and the bars to the new box size.
    ApplyPosition();
    emit Resized();
}

void TScrollBox::Paint(QPainter& p) {
    // The background is painted only when it is valid and not fully transparent.
    if (FBackground.isValid() && FBackground.alpha() > 0) p.fillRect(rect(), FBackground);
}
