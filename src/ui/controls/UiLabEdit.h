#pragma once
// TuiLabEdit: a text that turns into an edit on tap. It shows a caption and
// the value (formatted by its data type, or a prompt when empty) with a small
// edit button; editing shows a field with OK and cancel buttons. Return (or
// leaving the field) keeps the value, Escape or cancel puts the old one back;
// the start, stop and cancel events may change the value.
#include "ui/controls/CaptionLayout.h"
#include "ui/controls/UiEdit.h"
#include "ui/kit/Text.h"

class QToolButton;

enum TLabEditDataType { leString, leInteger, leFloat, leCurrency, leTime, lePercentage, leDate };

using TEventStartStopEdit = std::function<void(QObject* sender, const QString& startValue, QString& value)>;
using TEventTypingEdit = std::function<void(QObject* sender, const QString& value)>;

class TuiLabEdit : public TText {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionPosition READ CaptionPositionValue WRITE SetCaptionPositionValue)
    Q_PROPERTY(qreal LabDistance READ LabDistance WRITE SetLabDistance)
    Q_PROPERTY(int DataType READ DataTypeValue WRITE SetDataTypeValue)
    Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)
    Q_PROPERTY(bool AutoPrompt READ AutoPrompt WRITE SetAutoPrompt)
    Q_PROPERTY(bool ShowEditBtn READ ShowEditBtn WRITE SetShowEditBtn)
    Q_PROPERTY(bool ShowOkBtn READ ShowOkBtn WRITE SetShowOkBtn)
    Q_PROPERTY(bool ShowCancelBtn READ ShowCancelBtn WRITE SetShowCancelBtn)
    Q_PROPERTY(bool KillFocusByReturn READ KillFocusByReturn WRITE SetKillFocusByReturn)
public:
    Q_INVOKABLE explicit TuiLabEdit(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& c) { FCaption = c; Arrange(); }
    TLabPosition CaptionPosition() const { return FCaptionPos; }
    void SetCaptionPosition(TLabPosition p) { FCaptionPos = p; Arrange(); }
    int CaptionPositionValue() const { return int(FCaptionPos); }
    void SetCaptionPositionValue(int v) { SetCaptionPosition(TLabPosition(v)); }
    // Gap between the caption and the value.
    qreal LabDistance() const { return FLabDistance; }
    void SetLabDistance(qreal d) { FLabDistance = d; Arrange(); }
    TLabEditDataType DataType() const { return TLabEditDataType(FEditor->DataType()); }
    void SetDataType(TLabEditDataType t);
    int DataTypeValue() const { return int(DataType()); }
    void SetDataTypeValue(int v) { SetDataType(TLabEditDataType(v)); }
    QString TextPrompt() const { return FTextPrompt; }
    void SetTextPrompt(const QString& t) { FTextPrompt = t; update(); }
    // Without a prompt of its own, an empty value shows the caption as prompt.
    bool AutoPrompt() const { return FAutoPrompt; }
    void SetAutoPrompt(bool on) { FAutoPrompt = on; update(); }
    bool ShowEditBtn() const { return FShowEditBtn; }
    void SetShowEditBtn(bool on) { FShowEditBtn = on; Arrange(); }
    bool ShowOkBtn() const { return FShowOkBtn; }
    void SetShowOkBtn(bool on) { FShowOkBtn = on; Arrange(); }
    bool ShowCancelBtn() const { return FShowCancelBtn; }
    void SetShowCancelBtn(bool on) { FShowCancelBtn = on; Arrange(); }
    bool KillFocusByReturn() const { return FKillFocusByReturn; }
    void SetKillFocusByReturn(bool on) { FKillFocusByReturn = on; }

    // The value as entered; the display formats it by the data type.
    void SetText(const QString& t) override;
    QString DisplayValue() const;
    // Values and limits as in TuiEdit.
    qint64 ValueI() const { return FEditor->ValueI(); }
    void SetValueI(qint64 v) { SetText(QString::number(v)); }
    double ValueF() const { return FEditor->ValueF(); }
    void SetValueF(double v);
    double ValueC() const { return FEditor->ValueC(); }
    void SetValueC(double v);
    QDateTime ValueD() const { return FEditor->ValueD(); }
    void SetValueD(const QDateTime& v);
    int Decimal() const { return FEditor->Decimal(); }
    void SetDecimal(int d) { FEditor->SetDecimal(d); update(); }
    double MinValue() const { return FEditor->MinValue(); }
    void SetMinValue(double v) { FEditor->SetMinValue(v); }
    double MaxValue() const { return FEditor->MaxValue(); }
    void SetMaxValue(double v) { FEditor->SetMaxValue(v); }

    bool IsEditing() const { return FEditing; }
    void StartEdit();
    // Keeps the typed value (cancel = false) or puts the value from the start back.
    void StopEdit(bool cancel = false);

    TEventStartStopEdit OnEditStart;
    TEventStartStopEdit OnEditStop;
    TEventStartStopEdit OnEditCancel;
    TEventTypingEdit OnTyping;

    TuiEdit* Editor() const { return FEditor; }

    TInputKind InputKind() const override { return ikEdit; }
    // A tap from a list row starts the edit and hands the field the focus.
    QWidget* FocusTarget() override;

protected:
    void Paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Arrange();
    QRectF CaptionRect() const;
    QRectF ValueRect() const;
    QRect EditBtnRect() const;
    QToolButton* MakeButton(const QString& icon, const QString& tip, TAlphaColor color);

    QString FCaption;
    TLabPosition FCaptionPos = lpTop;
    qreal FLabDistance = 4;
    QString FTextPrompt;
    bool FAutoPrompt = true;
    bool FShowEditBtn = true;
    bool FShowOkBtn = true;
    bool FShowCancelBtn = true;
    bool FKillFocusByReturn = true;
    bool FEditing = false;
    QString FStartValue;
    TuiEdit* FEditor = nullptr;
    QToolButton* FOk = nullptr;
    QToolButton* FCancel = nullptr;
};
