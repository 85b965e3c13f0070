#pragma once
// Property animations by name, run on the GUI thread without blocking the
// caller. A path names a float property ("Opacity", "Position.X",
// "Position.Y", "Width", "Height", "RotationAngle", "Softness" ...) or a colour
// property ("Fill.Color", "TextSettings.FontColor"); the dot is dropped to find
// the Qt property ("Fill.Color" -> "FillColor"), and plain widgets get
// opacity, position and size without declaring anything.
// Starting an animation of a property replaces a running one of the same property.
#include "ui/kit/KitTypes.h"

#include <QEasingCurve>
#include <QString>
#include <QVariant>
#include <functional>

QEasingCurve KitEasing(TAnimationType type, TInterpolationType interpolation);

// Duration in seconds; 0 sets the value at once (and still calls onFinish).
void AnimateFloat(QObject* target, const QString& path, qreal to, qreal durationSec,
                  TAnimationType type = atIn, TInterpolationType interpolation = itLinear,
                  std::function<void()> onFinish = {});
void AnimateColor(QObject* target, const QString& path, TAlphaColor to, qreal durationSec,
                  TAnimationType type = atIn, TInterpolationType interpolation = itLinear,
                  std::function<void()> onFinish = {});
// Stops a running animation of the property, which jumps to its end value.
void StopPropertyAnimation(QObject* target, const QString& path);
bool IsAnimating(const QObject* target, const QString& path);
// The value a running animation of the property is heading for.
QVariant AnimationTarget(const QObject* target, const QString& path);
// The value the property will have once its running animation ends (its value now when none runs).
qreal FinalValue(const QObject* target, const QString& path);

// Reads and writes a property by its path, as the animations do.
QVariant GetPathValue(const QObject* target, const QString& path);
bool SetPathValue(QObject* target, const QString& path, const QVariant& value);

// Test and benchmark switch: with animations off every animation ends at once.
void SetAnimationsEnabled(bool on);
bool AnimationsEnabled();
