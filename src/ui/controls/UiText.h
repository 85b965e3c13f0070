#pragma once
// TuiText: a text that can size its height to its content, animate its size
// and position, keep another text right below it, and make its parent follow.
#include "ui/controls/SizeAnimation.h"
#include "ui/kit/Text.h"

#include <QPointer>

class TuiText : public TText {
    Q_OBJECT
    Q_PROPERTY(bool AutoAdaptHeight READ AutoAdaptHeight WRITE SetAutoAdaptHeight)
    Q_PROPERTY(qreal HeightMargin READ HeightMargin WRITE SetHeightMargin)
    Q_PROPERTY(qreal MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(qreal MaxHeight READ MaxHeight WRITE SetMaxHeight)
    Q_PROPERTY(bool AnimationEffect READ AnimationEffect WRITE SetAnimationEffect)
    Q_PROPERTY(bool AutoSizeParent READ AutoSizeParent WRITE SetAutoSizeParent)
    Q_PROPERTY(TuiText* RelativeText READ RelativeText WRITE SetRelativeText)
    Q_PROPERTY(qreal RelativeMargin READ RelativeMargin WRITE SetRelativeMargin)
public:
    Q_INVOKABLE explicit TuiText(QWidget* parent = nullptr);

    bool AutoAdaptHeight() const { return FAutoAdapt; }
    void SetAutoAdaptHeight(bool on);
    qreal HeightMargin() const { return FHeightMargin; }
    void SetHeightMargin(qreal m) { FHeightMargin = m; }
    qreal MinHeight() const { return FMinHeight; }
    void SetMinHeight(qreal h) { FMinHeight = h; }
    qreal MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(qreal h) { FMaxHeight = h; }
    bool AnimationEffect() const { return FAnimation; }
    void SetAnimationEffect(bool on) { FAnimation = on; }
    bool AutoSizeParent() const { return FAutoSizeParent; }
    void SetAutoSizeParent(bool on) { FAutoSizeParent = on; }
    TuiText* RelativeText() const { return FRelative; }
    void SetRelativeText(TuiText* t) { FRelative = t; }
    qreal RelativeMargin() const { return FRelativeMargin; }
    void SetRelativeMargin(qreal m) { FRelativeMargin = m; }

    // The height and Y the text is heading for (its current ones when still).
    qreal HeightText() const { return HasTarget(FTargetHeight) ? FTargetHeight : height(); }
    qreal PosYText() const { return HasTarget(FTargetY) ? FTargetY : y(); }
    qreal TargetHeight() const override { return HeightText(); }

    // Height the text needs (with margin and limits); applied with `apply`.
    qreal AdaptHeight(bool apply);
    void SetHeight(qreal newHeight) override;
    void SetPosY(qreal newPosY, qreal relMargin = 0);

    void Loaded() override;

protected:
    void TextChanged() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ResizeParent(qreal delta);

    bool FAutoAdapt = false;
    qreal FHeightMargin = 0;
    qreal FMinHeight = 0;
    qreal FMaxHeight = 0;
    bool FAnimation = false;
    bool FAutoSizeParent = false;
    QPointer<TuiText> FRelative;
    qreal FRelativeMargin = 0;
    qreal FTargetHeight = NoTarget();
    qreal FTargetY = NoTarget();
};

// Makes the parent of a self-sizing control follow a change of its size: a
// self-sizing layout (the parent or the one above it) adapts, a plain parent
// grows or shrinks by `delta`.
void FollowParentHeight(QWidget* control, qreal delta);
void FollowParentWidth(QWidget* control, qreal delta);
