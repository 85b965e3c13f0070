/*
 * Declares TuiEdit and the data types it formats by. The stored text (Text) and the displayed text
 * are kept apart: ShowValue derives the display from FText, DataType and Decimal. Each typed
 * setter formats a value and passes it through SetText, and each typed getter parses FText back.
 * TuiLabEdit keeps one of these hidden as its editor and reaches its inner line edit through Edit.
 */
#pragma once
// TuiEdit: an edit field with a caption, typed values, formatted display while
// it has no focus, input tips, and an optional link to a settings file key.
#include "ui/controls/CaptionLayout.h"
#include "ui/controls/IniLink.h"
#include "ui/kit/Control.h"

#include <QDateTime>
#include <QStringList>

class QCompleter;
class QLineEdit;
class TIniFile;
class TText;

// TuiLabEdit casts its own data type enum to this one, so both enums must keep the same order.
// DataTypeValue also stores the position as an int.
enum TEditDataType { edtString, edtInteger, edtFloat, edtCurrency, edtTime, edtPercentage, edtDate };

class TuiEdit : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionPosition READ CaptionPositionValue WRITE SetCaptionPositionValue)
    Q_PROPERTY(int DataType READ DataTypeValue WRITE SetDataTypeValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)
    Q_PROPERTY(int Decimal READ Decimal WRITE SetDecimal)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(QStringList Tips READ Tips WRITE SetTips)
    Q_PROPERTY(int AutoTipsCount READ AutoTipsCount WRITE SetAutoTipsCount)
    Q_PROPERTY(QString IniItem READ IniItem WRITE SetIniItem)
public:
    Q_INVOKABLE explicit TuiEdit(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& c);
    TLabPosition CaptionPosition() const { return FCaptionPos; }
    void SetCaptionPosition(TLabPosition p) { FCaptionPos = p; Arrange(); }
    // The int wrappers expose the enum through the Q_PROPERTY system.
    int CaptionPositionValue() const { return int(FCaptionPos); }
    void SetCaptionPositionValue(int v) { SetCaptionPosition(TLabPosition(v)); }
    TEditDataType DataType() const { return FDataType; }
    void SetDataType(TEditDataType t);
    int DataTypeValue() const { return int(FDataType); }
    void SetDataTypeValue(int v) { SetDataType(TEditDataType(v)); }

    // The entered text (the display may show it formatted).
    QString Text() const { return FText; }
    // Sets the stored text, redisplays it, and raises OnEditTextUpdate unless loading.
    void SetText(const QString& t);
    QString TextPrompt() const;
    void SetTextPrompt(const QString& t);
    qint64 ValueI() const;
    void SetValueI(qint64 v);
    // Clamped to MinValue and MaxValue only when MaxValue is greater than MinValue.
    double ValueF() const;
    void SetValueF(double v);
    // Reads the same way as ValueF, so currency values are clamped too.
    double ValueC() const { return ValueF(); }
    void SetValueC(double v);
    QDateTime ValueD() const;
    void SetValueD(const QDateTime& v);
    int Decimal() const { return FDecimal; }
    // -1 means 2 decimals for currency. Setting it redisplays the value.
    void SetDecimal(int d) { FDecimal = d; ShowValue(); }
    double MinValue() const { return FMin; }
    // The limits do not redisplay or change the text; they only affect ValueF and ValueC.
    void SetMinValue(double v) { FMin = v; }
    double MaxValue() const { return FMax; }
    void SetMaxValue(double v) { FMax = v; }
    QStringList Tips() const { return FTips; }
    void SetTips(const QStringList& tips);
    int AutoTipsCount() const { return FAutoTips; }
    // 0 turns automatic tips off; otherwise it caps the length of the tip list.
    void SetAutoTipsCount(int n) { FAutoTips = n; }
    // Remembers the entered value as the first tip (when AutoTipsCount is set).
    void UpdateTips();

    // Settings file and key the value is loaded from and saved to.
    TIniFile* IniAll = nullptr;
    // The section used with IniItem when loading and saving.
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem() const { return FIniItem; }
    // Setting the key does not load it; LoadIni must be called.
    void SetIniItem(const QString& key) { FIniItem = key; }
    void LoadIni();

    // Text made only of whitespace counts as empty.
    bool isEmpty() const { return FText.trimmed().isEmpty(); }
    // True from the line edit's focus-in until its focus-out.
    bool inEnter() const { return FInEnter; }
    void* ItemObj = nullptr;
    // Raised when the user types and when SetText runs outside loading.
    TNotifyEvent OnEditTextUpdate;

    QLineEdit* Edit() const { return FEdit; }
    // How the entered text shows without focus.
    static QString DisplayText(const QString& entered, TEditDataType type, int decimals);

    // Always accepts the text.
    bool SetValueText(const QString& text) override { SetText(text); return true; }
    TInputKind InputKind() const override { return ikEdit; }
    // Returns the inner line edit so focus goes straight to the typed text.
    QWidget* FocusTarget() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Arrange();
    void ShowValue();
    void SaveIni();

    // Caption drawn beside or above the line edit, placed by Arrange.
    TText* FCaption = nullptr;
    QLineEdit* FEdit = nullptr;
    QCompleter* FCompleter = nullptr;
    TLabPosition FCaptionPos = lpTop;
    TEditDataType FDataType = edtString;
    // The text as entered; the line edit may be showing a formatted copy of it.
    QString FText;
    // A negative value means the default of 2 decimals for currency.
    int FDecimal = -1;
    // Both 0 by default, which disables clamping.
    double FMin = 0, FMax = 0;
    QStringList FTips;
    int FAutoTips = 0;
    QString FIniItem;
    bool FInEnter = false;
    // True only while ShowValue rewrites the line edit.
    bool FShowing = false;
};
