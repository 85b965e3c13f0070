#pragma once
// TuiDate: a date field with a caption and a drop-down calendar, dates shown
// as dd/mm/yyyy; its date can be linked to a settings-file key, and it
// carries the fields of a query-filter link for the maker's database forms.
#include "ui/controls/CaptionLayout.h"
#include "ui/controls/IniLink.h"
#include "ui/kit/Control.h"

#include <QDate>

class QDateEdit;

class TuiDate : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionPosition READ CaptionPositionValue WRITE SetCaptionPositionValue)
    Q_PROPERTY(QDate Date READ Date WRITE SetDate)
    Q_PROPERTY(QString IniItem READ IniItem WRITE SetIniItem)
public:
    Q_INVOKABLE explicit TuiDate(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& c);
    TLabPosition CaptionPosition() const { return FCaptionPos; }
    void SetCaptionPosition(TLabPosition p);
    int CaptionPositionValue() const { return int(FCaptionPos); }
    void SetCaptionPositionValue(int v) { SetCaptionPosition(TLabPosition(v)); }
    QDate Date() const;
    void SetDate(const QDate& d);

    TIniFile* IniAll = nullptr;
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem() const { return FIniItem; }
    void SetIniItem(const QString& key) { FIniItem = key; }
    void LoadIni();

    // Query-filter link (the filter component is not part of this program).
    QObject* FilterAll = nullptr;
    QString FilterTableOrAlias;
    QString FilterField;
    int FilterType = 0;

    TNotifyEvent OnChangeDate;
    QDateEdit* DateEdit() const { return FEdit; }

    // A list writes dates as dd/mm/yyyy (or ISO) text.
    bool SetValueText(const QString& text) override;
    TInputKind InputKind() const override { return ikEdit; }
    QWidget* FocusTarget() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TIniLink Ini() const { return {IniAll, IniSection, FIniItem}; }

    TText* FCaption = nullptr;
    QDateEdit* FEdit = nullptr;
    TLabPosition FCaptionPos = lpTop;
    QString FIniItem;
    bool FLoading = false;
};

// A date read from dd/mm/yyyy or ISO text; invalid when it is neither.
QDate ParseKitDate(const QString& text);
