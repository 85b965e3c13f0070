#pragma once
// TuiCB: a drop-down list whose items carry a description, a code and a
// further text (and an object); kept sorted by description unless asked
// otherwise, with an optional side button, a caption, and its selected code
// linked to a settings-file key.
#include "ui/controls/CaptionLayout.h"
#include "ui/kit/Control.h"

#include <QStringList>

class QComboBox;
class QToolButton;
class TIniFile;
struct TIniLink;

class TuiCB : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionPosition READ CaptionPositionValue WRITE SetCaptionPositionValue)
    Q_PROPERTY(QStringList ItemsData READ ItemsData WRITE SetItemsData)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE SetShowButton)
    Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)
    Q_PROPERTY(QString IniItem READ IniItem WRITE SetIniItem)
public:
    Q_INVOKABLE explicit TuiCB(QWidget* parent = nullptr);

    // Adds an item (at its place by description when Sorted); its index.
    int Add(const QString& Descr, const QString& Cod = {}, const QString& Altro = {}, QObject* ItemObj = nullptr);
    // Of the item at `index`, or of the selected one when index < 0; empty when none.
    QString GetCod(int index = -1) const;
    QString GetDescr(int index = -1) const;
    QString GetAltro(int index = -1) const;
    QObject* GetItemObj(int index = -1) const;
    // Index of the first item with that code, -1 when none.
    int FindCod(const QString& Cod) const;
    // Selects the item with that code; its index, -1 (selection unchanged) when none.
    int SelCod(const QString& Cod);
    // Selects the item with that code, or nothing when no item has it.
    void SetCod(const QString& Cod);
    void Clear();
    // The items as text, one "description\tcode\tfurther text" entry each (kept by copies).
    QStringList ItemsData() const;
    void SetItemsData(const QStringList& items);
    // No item selected.
    bool isEmpty() const { return ItemIndex() < 0; }
    int Count() const;
    int ItemIndex() const;
    void SetItemIndex(int index);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool on) { FSorted = on; }
    bool ShowButton() const { return FShowButton; }
    void SetShowButton(bool on);
    QString TextPrompt() const;
    void SetTextPrompt(const QString& t);
    QString Caption() const;
    void SetCaption(const QString& c);
    TLabPosition CaptionPosition() const { return FCaptionPos; }
    void SetCaptionPosition(TLabPosition p);
    int CaptionPositionValue() const { return int(FCaptionPos); }
    void SetCaptionPositionValue(int v) { SetCaptionPosition(TLabPosition(v)); }

    // The selected code is saved to and loaded from this key.
    TIniFile* IniAll = nullptr;
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem() const { return FIniItem; }
    void SetIniItem(const QString& key) { FIniItem = key; }
    void LoadIni();

    TNotifyEvent OnChange;
    TNotifyEvent OnButtonClick;
    TNotifyEvent OnClosePopup;
    QComboBox* ComboBox() const { return FCombo; }

    // A written value selects the item with that code, else with that description.
    bool SetValueText(const QString& text) override;
    TInputKind InputKind() const override { return ikDropDown; }
    void DropDown() override;
    // Inside a framed drop-down (a rectangle in a TwsCB) the framed control is the one put to use.
    QWidget* InputOwner() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Arrange();
    TIniLink Ini() const;

    TText* FCaption = nullptr;
    QComboBox* FCombo = nullptr;
    QToolButton* FButton = nullptr;
    TLabPosition FCaptionPos = lpTop;
    bool FSorted = true;
    bool FShowButton = false;
    QString FIniItem;
    bool FLoading = false;
};
