/*
 * Runs named-property animations on QObjects and reads or writes those properties by path. Each
 * running animation is a QVariantAnimation child of its target, named "kitanim:" plus the path, so
 * a lookup among the target's direct children finds it and at most one runs per path. Animate
 * stops any running animation of the path before it starts a new one. It writes each frame through
 * SetPathValue, which tries a declared Qt property first and then the built-in widget paths. The
 * finish handler renames and unparents the animation before calling the caller's callback, so
 * Running no longer sees it from that point on.
 */
#include "ui/kit/Animator.h"

#include "ui/kit/Effects.h"

#include <QVariantAnimation>
#include <QWidget>

namespace {

// Read by every new animation: when off, Animate writes the end value at once and calls onFinish,
// with no QVariantAnimation created.
bool GAnimationsOn = true;

QString AnimName(const QString& path) { return QStringLiteral("kitanim:") + path; }

// "TextSettings.FontColor" becomes "FontColor" rather than "TextSettingsFontColor"; any other path
// just loses its dots, so "Position.X" becomes "PositionX".
QByteArray PropertyName(const QString& path) {
    // Common aliases of nested settings objects.
    if (path == QLatin1String("TextSettings.FontColor")) return "FontColor";
    return QString(path).remove(QLatin1Char('.')).toLatin1();
}

QVariantAnimation* Running(const QObject* target, const QString& path) {
    return target ? target->findChild<QVariantAnimation*>(AnimName(path), Qt::FindDirectChildrenOnly) : nullptr;
}

// Parented to the target, so the animation dies with it. Both connections use the target as their
// context, so no frame or finish handler runs after the target is gone.
void Animate(QObject* target, const QString& path, const QVariant& from, const QVariant& to, qreal durationSec,
             TAnimationType type, TInterpolationType interpolation, std::function<void()> onFinish) {
    if (!target) return;
    // A running animation of the same path jumps to its end value and runs its own onFinish before
    // the new one starts from `from`.
    StopPropertyAnimation(target, path);
    // Truncated, not rounded: 0.0009 s gives 0 ms, which takes the immediate branch.
    const int ms = int(durationSec * 1000);
    if (ms <= 0 || !GAnimationsOn) {
        SetPathValue(target, path, to);
        if (onFinish) onFinish();
        return;
    }
    auto* anim = new QVariantAnimation(target);
    anim->setObjectName(AnimName(path));
    anim->setStartValue(from);
    anim->setEndValue(to);
    anim->setDuration(ms);
    anim->setEasingCurve(KitEasing(type, interpolation));
    QObject::connect(anim, &QVariantAnimation::valueChanged, target,
                     [target, path](const QVariant& v) { SetPathValue(target, path, v); });
    QObject::connect(anim, &QVariantAnimation::finished, target, [anim, onFinish = std::move(onFinish)]() {
        // Renamed first so that the callback may start a new animation of the same property,
        // and let go by its target so that a callback freeing the target does not free it
        // while it is still finishing.
        anim->setObjectName(QString());
        anim->setParent(nullptr);
        anim->deleteLater();
        if (onFinish) onFinish();
    });
    anim->start();
}

} // namespace

QEasingCurve KitEasing(TAnimationType type, TInterpolationType it) {
    using E = QEasingCurve;
    // Rows: interpolation; columns: in, out, in-out.
    static const E::Type table[][3] = {
        {E::Linear, E::Linear, E::Linear},
        {E::InQuad, E::OutQuad, E::InOutQuad},
        {E::InCubic, E::OutCubic, E::InOutCubic},
        {E::InQuart, E::OutQuart, E::InOutQuart},
        {E::InQuint, E::OutQuint, E::InOutQuint},
        {E::InSine, E::OutSine, E::InOutSine},
        {E::InExpo, E::OutExpo, E::InOutExpo},
        {E::InCirc, E::OutCirc, E::InOutCirc},
        {E::InElastic, E::OutElastic, E::InOutElastic},
        {E::InBack, E::OutBack, E::InOutBack},
        {E::InBounce, E::OutBounce, E::InOutBounce},
    };
    // The enum values are used directly as indexes, so their order must match the table: the
    // animation type picks the column, in the order in, out, in-out.
    return E(table[int(it)][int(type)]);
}

// A declared property wins over the widget fallbacks. A path that matches neither yields an
// invalid QVariant, which AnimateFloat reads as 0.
QVariant GetPathValue(const QObject* target, const QString& path) {
    if (!target) return {};
    const QByteArray name = PropertyName(path);
    if (target->metaObject()->indexOfProperty(name) >= 0) return target->property(name);
    if (auto* w = qobject_cast<const QWidget*>(target)) {
        if (path == QLatin1String("Opacity")) return OpacityOf(w);
        if (path == QLatin1String("Position.X")) return qreal(w->x());
        if (path == QLatin1String("Position.Y")) return qreal(w->y());
        if (path == QLatin1String("Width")) return qreal(w->width());
        if (path == QLatin1String("Height")) return qreal(w->height());
    }
    return {};
}

bool SetPathValue(QObject* target, const QString& path, const QVariant& value) {
    if (!target) return false;
    const QByteArray name = PropertyName(path);
    if (target->metaObject()->indexOfProperty(name) >= 0) return target->setProperty(name, value);
    auto* w = qobject_cast<QWidget*>(target);
    if (!w) return false;
    // Positions and sizes take the rounded value, and sizes are clamped at 0. Opacity takes the
    // unrounded real value, so 0.37 stays 0.37.
    const int v = qRound(value.toReal());
    if (path == QLatin1String("Opacity")) SetOpacity(w, value.toReal());
    else if (path == QLatin1String("Position.X")) w->move(v, w->y());
    else if (path == QLatin1String("Position.Y")) w->move(w->x(), v);
    else if (path == QLatin1String("Width")) w->resize(qMax(0, v), w->height());
    else if (path == QLatin1String("Height")) w->resize(w->width(), qMax(0, v));
    else return false;
    return true;
}

void AnimateFloat(QObject* target, const QString& path, qreal to, qreal durationSec, TAnimationType type,
                  TInterpolationType interpolation, std::function<void()> onFinish) {
    const QVariant from = GetPathValue(target, path);
    Animate(target, path, QVariant(from.toReal()), QVariant(to), durationSec, type, interpolation, std::move(onFinish));
}

void AnimateColor(QObject* target, const QString& path, TAlphaColor to, qreal durationSec, TAnimationType type,
                  TInterpolationType interpolation, std::function<void()> onFinish) {
    // An unreadable colour starts the fade from transparent, so the colour appears gradually
    // instead of jumping.
    QColor from = GetPathValue(target, path).value<QColor>();
    if (!from.isValid()) from = QColor(Qt::transparent);
    Animate(target, path, from, KitColor(to), durationSec, type, interpolation, std::move(onFinish));
}

// Once finished() has run, the animation is renamed, so a second call, or IsAnimating, no longer
// finds it.
void StopPropertyAnimation(QObject* target, const QString& path) {
    if (auto* anim = Running(target, path)) {
        // Reaching the end finishes a running animation (finished() runs the clean-up).
        anim->setCurrentTime(anim->duration());
        // If jumping to the end did not stop it, it is stopped by hand and finished() is emitted
        // so that the clean-up and the callback still run.
        if (anim->state() != QAbstractAnimation::Stopped) {
            anim->stop();
            emit anim->finished();
        }
    }
}

bool IsAnimating(const QObject* target, const QString& path) { return Running(target, path) != nullptr; }

QVariant AnimationTarget(const QObject* target, const QString& path) {
    const QVariantAnimation* a = Running(target, path);
    return a ? a->endValue() : QVariant();
}

// Example: a width animating from 40 toward 120 reports 120 while it runs; with no animation
// running, it reports the current width.
qreal FinalValue(const QObject* target, const QString& path) {
    const QVariant end = AnimationTarget(target, path);
    return (end.isValid() ? end : GetPathValue(target, path)).toReal();
}

void SetAnimationsEnabled(bool on) { GAnimationsOn = on; }
bool AnimationsEnabled() { return GAnimationsOn; }
