#pragma once
// Effects on a control and its subtree. A widget holds at most one graphics
// effect, so opacity, colour inversion, contrast/brightness, blur and drop
// shadow live together in one effect object that is dropped again as soon as
// it has nothing left to do (a plain widget then paints without indirection).
#include "ui/kit/KitTypes.h"

#include <QGraphicsEffect>
#include <QPointer>

class QWidget;

struct TShadowParams {
    qreal Distance = 3;
    qreal Direction = 45;   // degrees, 0 = to the right, 90 = down
    qreal Softness = 0.3;   // 0..1+, scaled to a blur radius
    qreal Opacity = 0.6;
    QColor ShadowColor = Qt::black;
};

class TEffectStack : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal Opacity READ Opacity WRITE SetOpacity)
    Q_PROPERTY(qreal Contrast READ Contrast WRITE SetContrast)
    Q_PROPERTY(qreal Brightness READ Brightness WRITE SetBrightness)
    Q_PROPERTY(qreal Softness READ Softness WRITE SetSoftness)
public:
    explicit TEffectStack(QObject* parent = nullptr);

    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal v);
    bool Invert() const { return FInvert; }
    void SetInvert(bool v);
    bool HasContrast() const { return FHasContrast; }
    qreal Contrast() const { return FContrast; }
    qreal Brightness() const { return FBrightness; }
    void SetContrast(qreal v);
    void SetBrightness(qreal v);
    void ClearContrast();
    // Blur softness (0 = no blur).
    qreal Softness() const { return FSoftness; }
    void SetSoftness(qreal v);
    bool HasShadow() const { return FHasShadow; }
    const TShadowParams& Shadow() const { return FShadow; }
    void SetShadow(const TShadowParams& p);
    void ClearShadow();

    bool IsIdle() const;
    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    void Changed();
    qreal ShadowRadius() const;

    qreal FOpacity = 1;
    bool FInvert = false;
    bool FHasContrast = false;
    qreal FContrast = 1;
    qreal FBrightness = 0;
    qreal FSoftness = 0;
    bool FHasShadow = false;
    TShadowParams FShadow;
};

// The stack of `w`, made on demand; StackOf gives none when `w` has none.
TEffectStack* EffectStack(QWidget* w);
TEffectStack* StackOf(const QWidget* w);
// Drops the stack of `w` when it does nothing any more.
void TrimEffectStack(QWidget* w);

// Opacity of `w` with its whole subtree.
void SetOpacity(QWidget* w, qreal opacity);
qreal OpacityOf(const QWidget* w);
void SetInvertEffect(QWidget* w, bool on);
void SetContrastEffect(QWidget* w, qreal contrast, qreal brightness);
void ClearContrastEffect(QWidget* w);
void SetBlurEffect(QWidget* w, qreal softness);
void SetShadowEffect(QWidget* w, const TShadowParams& params);
void ClearShadowEffect(QWidget* w);

// Renders `w` with its subtree into a picture (device pixels of the screen).
QImage MakeScreenshot(QWidget* w);
