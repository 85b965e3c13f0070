#pragma once
// TuiMemo: a multi-line text field with a caption, its text linked to a
// settings-file key when asked (saved when the field loses the focus).
#include "ui/controls/CaptionLayout.h"
#include "ui/controls/IniLink.h"
#include "ui/kit/Control.h"

class QPlainTextEdit;

class TuiMemo : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionPosition READ CaptionPositionValue WRITE SetCaptionPositionValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString IniItem READ IniItem WRITE SetIniItem)
public:
    Q_INVOKABLE explicit TuiMemo(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& c);
    TLabPosition CaptionPosition() const { return FCaptionPos; }
    void SetCaptionPosition(TLabPosition p);
    int CaptionPositionValue() const { return int(FCaptionPos); }
    void SetCaptionPositionValue(int v) { SetCaptionPosition(TLabPosition(v)); }
    QString Text() const;
    void SetText(const QString& t);
    QStringList Lines() const { return Text().split('\n'); }

    // Settings file and key the value is loaded from and saved to.
    TIniFile* IniAll = nullptr;
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem() const { return FIniItem; }
    void SetIniItem(const QString& key) { FIniItem = key; }
    void LoadIni();

    QPlainTextEdit* Memo() const { return FMemo; }
    TNotifyEvent OnChange;

    bool SetValueText(const QString& text) override { SetText(text); return true; }
    TInputKind InputKind() const override { return ikEdit; }
    QWidget* FocusTarget() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TText* FCaption = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TLabPosition FCaptionPos = lpTop;
    TIniLink Ini() const { return {IniAll, IniSection, FIniItem}; }
    QString FIniItem;
};
