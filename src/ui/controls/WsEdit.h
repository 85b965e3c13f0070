#pragma once
// TwsEdit: a framed edit: a rounded frame with a small caption on top and a
// TuiEdit inside it (typed values, formatted display, tips), plus character
// case, allowed characters, length and password settings, a clear button for
// dates, validation hooks that mark a refused value, and key events.
#include "ui/controls/UiEdit.h"
#include "ui/kit/Layout.h"

#include <QDate>

class QToolButton;
class TRectangle;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TVirtualKeyboardType { vktDefault, vktNumbersAndPunctuation, vktNumberPad, vktPhonePad, vktEmailAddress, vktURL };

using TValidatingEvent = std::function<void(QObject* sender, QString& text)>;
using TValidateEvent = std::function<void(QObject* sender, const QString& text, bool& accept)>;
using TKeyEvent = std::function<void(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift)>;

class TwsEdit : public TLayout {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)
    Q_PROPERTY(int DataType READ DataTypeValue WRITE SetDataTypeValue)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool Password READ Password WRITE SetPassword)
    Q_PROPERTY(QString FilterChar READ FilterChar WRITE SetFilterChar)
    Q_PROPERTY(bool ShowClearDateBtn READ ShowClearDateBtn WRITE SetShowClearDateBtn)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
public:
    Q_INVOKABLE explicit TwsEdit(QWidget* parent = nullptr);

    QString Caption() const { return FCaptionText; }
    void SetCaption(const QString& c);
    QString Text() const { return FEdit->Text(); }
    void SetText(const QString& t) { FEdit->SetText(t); ArrangeButtons(); }
    QString TextPrompt() const { return FEdit->TextPrompt(); }
    void SetTextPrompt(const QString& t) { FEdit->SetTextPrompt(t); }
    TEditDataType DataType() const { return FEdit->DataType(); }
    void SetDataType(TEditDataType t);
    int DataTypeValue() const { return int(DataType()); }
    void SetDataTypeValue(int v) { SetDataType(TEditDataType(v)); }

    qint64 ValueI() const { return FEdit->ValueI(); }
    void SetValueI(qint64 v) { FEdit->SetValueI(v); }
    double ValueF() const { return FEdit->ValueF(); }
    void SetValueF(double v) { FEdit->SetValueF(v); }
    double ValueC() const { return FEdit->ValueC(); }
    void SetValueC(double v) { FEdit->SetValueC(v); }
    QDateTime ValueD() const { return FEdit->ValueD(); }
    void SetValueD(const QDateTime& v) { FEdit->SetValueD(v); }
    // The date part; invalid when the field is empty or holds no date.
    QDate Date() const { return ValueD().date(); }
    void SetDate(const QDate& d);
    int Decimal() const { return FEdit->Decimal(); }
    void SetDecimal(int d) { FEdit->SetDecimal(d); }
    double MinValue() const { return FEdit->MinValue(); }
    void SetMinValue(double v) { FEdit->SetMinValue(v); }
    double MaxValue() const { return FEdit->MaxValue(); }
    void SetMaxValue(double v) { FEdit->SetMaxValue(v); }
    int AutoTipsCount() const { return FEdit->AutoTipsCount(); }
    void SetAutoTipsCount(int n) { FEdit->SetAutoTipsCount(n); }

    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase c) { FCharCase = c; }
    TVirtualKeyboardType KeyboardType() const { return FKeyboard; }
    void SetKeyboardType(TVirtualKeyboardType k);
    int MaxLength() const;
    void SetMaxLength(int n);
    bool Password() const;
    void SetPassword(bool on);
    // The characters that may be typed; empty = any.
    QString FilterChar() const { return FFilterChar; }
    void SetFilterChar(const QString& chars);
    bool ShowClearDateBtn() const { return FShowClearDate; }
    void SetShowClearDateBtn(bool on) { FShowClearDate = on; ArrangeButtons(); }

    bool Shadow() const;
    void SetShadow(bool on);
    void SetXRadius(qreal r);
    void SetYRadius(qreal r);
    void SetCorners(TCorners c);
    void SetSides(TSides s);
    void SetStroke(TAlphaColor c);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnTyping;
    // The text differs from what it was when the field took the focus.
    TNotifyEvent OnChange;
    TValidatingEvent OnValidating;
    TValidateEvent OnValidate;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Lets OnValidating adjust the text, keeps numbers within the limits, asks
    // OnValidate; false (and the frame marked) when the value is refused.
    bool ValueValidate();
    // Height from the font: the caption line and one line of text in the frame.
    void AdjustSize();
    bool isEmpty() const { return FEdit->isEmpty(); }

    TuiEdit* Edit() const { return FEdit; }
    TRectangle* Frame() const { return FFrame; }

    bool SetValueText(const QString& text) override { SetText(text); return true; }
    TInputKind InputKind() const override { return ikEdit; }
    QWidget* FocusTarget() override { return FEdit->FocusTarget(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Arrange();
    void ArrangeButtons();
    void MarkInvalid(bool on);
    void ApplyCharCase(const QString& typed);

    TRectangle* FFrame = nullptr;
    TText* FCaption = nullptr;
    TuiEdit* FEdit = nullptr;
    QToolButton* FClear = nullptr;
    QString FCaptionText;
    TEditCharCase FCharCase = ecNormal;
    TVirtualKeyboardType FKeyboard = vktDefault;
    QString FFilterChar;
    bool FShowClearDate = true;
    TAlphaColor FStroke = 0xFFC9D0DA;
    QString FEnterText;
};
