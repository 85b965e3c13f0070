#pragma once
// TwsCheck: an on/off switch with a caption and an explanatory sub-caption.
// A click on the track or the caption toggles it; inside a bound-list row a
// tap on it toggles it too.
#include "ui/kit/Layout.h"

class TCircle;
class TRectangle;
class TText;

class TwsCheck : public TLayout {
    Q_OBJECT
    Q_PROPERTY(bool isChecked READ isChecked WRITE SetChecked)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString SubCaption READ SubCaption WRITE SetSubCaption)
    Q_PROPERTY(QColor ColorChecked READ ColorChecked WRITE SetColorChecked)
    Q_PROPERTY(QColor ColorUnChecked READ ColorUnChecked WRITE SetColorUnChecked)
    Q_PROPERTY(bool CenterChecked READ CenterChecked WRITE SetCenterChecked)
    Q_PROPERTY(qreal CheckScale READ CheckScale WRITE SetCheckScale)
public:
    Q_INVOKABLE explicit TwsCheck(QWidget* parent = nullptr);

    bool isChecked() const { return FChecked; }
    // Re-applies the look even when the value does not change; OnChange only on a change.
    void SetChecked(bool on);
    QString Caption() const;
    void SetCaption(const QString& c);
    QString SubCaption() const;
    void SetSubCaption(const QString& c);
    QColor ColorChecked() const { return FColorChecked; }
    void SetColorChecked(const QColor& c) { FColorChecked = c; ApplyLook(0); }
    QColor ColorUnChecked() const { return FColorUnChecked; }
    void SetColorUnChecked(const QColor& c) { FColorUnChecked = c; ApplyLook(0); }
    bool CenterChecked() const { return FCenter; }
    void SetCenterChecked(bool on) { FCenter = on; Arrange(); }
    qreal CheckScale() const { return FScale; }
    void SetCheckScale(qreal s) { FScale = s; Arrange(); }

    // The settings of the caption and of the sub-caption.
    TText* TextSettingsCaption() const { return FCaption; }
    TText* TextSettingsSubCaption() const { return FSubCaption; }
    TRectangle* Track() const { return FTrack; }
    TCircle* Knob() const { return FKnob; }

    TNotifyEvent OnChange;

    bool SetValueText(const QString& text) override { SetCaption(text); return true; }
    TInputKind InputKind() const override { return ikToggle; }
    void Toggle() override { SetChecked(!FChecked); }
    void Click() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Arrange();
    void ApplyLook(qreal seconds);
    qreal KnobX(bool checked) const;

    bool FChecked = false;
    QColor FColorChecked;
    QColor FColorUnChecked;
    bool FCenter = false;
    qreal FScale = 0;
    TRectangle* FTrack = nullptr;
    TCircle* FKnob = nullptr;
    TText* FCaption = nullptr;
    TText* FSubCaption = nullptr;
};
