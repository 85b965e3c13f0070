#pragma once
// TScrollBox: a touch-friendly scroll box. Content placed in Content() moves
// under the view; dragging with the mouse or a finger scrolls with inertia,
// the ends bounce when Bounces is on, thin bars show while scrolling, and the
// wheel scrolls smoothly. Mouse presses on the content reach the box, which
// reports them (rows of a bound list leave hit-testing to the box).
#include "ui/kit/Control.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class QVariantAnimation;
class TScrollBars;

class TScrollBox : public TControl {
    Q_OBJECT
    Q_PROPERTY(Kit::TScrollDirections ScrollDirections READ ScrollDirections WRITE SetScrollDirections)
    Q_PROPERTY(bool Bounces READ Bounces WRITE SetBounces)
    Q_PROPERTY(bool AutoHide READ AutoHide WRITE SetAutoHide)
    Q_PROPERTY(bool TouchTracking READ TouchTracking WRITE SetTouchTracking)
    Q_PROPERTY(bool AnimatedScroll READ AnimatedScroll WRITE SetAnimatedScroll)
    Q_PROPERTY(bool ShowScrollBars READ ShowScrollBars WRITE SetShowScrollBars)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
public:
    Q_INVOKABLE explicit TScrollBox(QWidget* parent = nullptr);
    ~TScrollBox() override;

    QWidget* Content() const { return FContent; }
    QWidget* ChildrenHost() override { return FContent; }

    TScrollDirections ScrollDirections() const { return FDirections; }
    void SetScrollDirections(TScrollDirections d);
    bool Bounces() const { return FBounces; }
    void SetBounces(bool on) { FBounces = on; }
    bool AutoHide() const { return FAutoHide; }
    void SetAutoHide(bool on);
    bool TouchTracking() const { return FTouchTracking; }
    void SetTouchTracking(bool on) { FTouchTracking = on; }
    bool AnimatedScroll() const { return FAnimated; }
    void SetAnimatedScroll(bool on) { FAnimated = on; }
    bool ShowScrollBars() const { return FShowBars; }
    void SetShowScrollBars(bool on);
    QColor BackgroundColor() const { return FBackground; }
    void SetBackgroundColor(const QColor& c) { FBackground = c; update(); }
    // Scrolling by the user switched off and on (a long-tap handler runs meanwhile).
    bool ScrollEnabled() const { return FScrollEnabled; }
    void SetScrollEnabled(bool on) { FScrollEnabled = on; }
    // The platform's long-tap (press and hold) gesture, reported through Gesture.
    bool LongTapGesture() const { return FLongTapGesture; }
    void SetLongTapGesture(bool on);

    QPointF ViewportPosition() const { return FPos; }
    void SetViewportPosition(const QPointF& p);
    // The view in content coordinates.
    QRectF ViewRect() const { return QRectF(FPos, QSizeF(size())); }
    // Extent of the content: its children's bounds plus the padding.
    QSizeF ContentSize() const;
    QPointF MaxPosition() const;
    void ScrollTo(const QPointF& p, bool animated);
    void ScrollBy(qreal dx, qreal dy, bool animated = false);
    void StopScrolling();
    bool IsScrolling() const;

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdating > 0; }
    // Refits the content area to its children (called when they move or resize).
    void UpdateContentSize();
    // A floor for the content size (a list whose rows have no controls yet still has their extent).
    void SetMinContentSize(const QSizeF& s);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& point);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& point);
    void ViewportPositionChanged(const QPointF& oldPosition, const QPointF& newPosition);
    void Resized();
    void Gesture(Kit::TInteractiveGesture gesture, const QPointF& point);
    void DoubleClicked(const QPointF& point);

protected:
    void Paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    QPointF Clamp(const QPointF& p) const;
    QPointF Rubber(const QPointF& p) const;
    void ApplyPosition();
    void InertiaStep();
    void SpringBack();
    void ShowBars();
    void ScheduleContentSize();

    QWidget* FContent = nullptr;
    TScrollBars* FBars = nullptr;
    TScrollDirections FDirections = sdVertical;
    bool FBounces = true;
    bool FAutoHide = true;
    bool FTouchTracking = true;
    bool FAnimated = true;
    bool FShowBars = true;
    bool FScrollEnabled = true;
    bool FLongTapGesture = false;
    QColor FBackground;
    QPointF FPos;
    QSizeF FContentSize;
    QSizeF FMinContentSize;
    int FUpdating = 0;
    bool FSizePending = false;

    // Dragging and inertia.
    bool FPressed = false;
    bool FDragging = false;
    QPointF FPressPoint;
    QPointF FLastPoint;
    QPointF FVelocity;           // pixels per millisecond
    QElapsedTimer FClock;
    qint64 FLastMoveTime = 0;
    QTimer FInertia;
    QVariantAnimation* FScrollAnim = nullptr;
};
