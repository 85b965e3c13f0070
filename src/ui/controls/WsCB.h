#pragma once
// TwsCB: a framed drop-down: a rounded frame holding a TuiCB, with the
// selected item's code, description and further text, three integer slots,
// a prompt, validation that marks an empty choice, and self-sizing to its font.
#include "ui/kit/Layout.h"

class TRectangle;
class TuiCB;

class TwsCB : public TLayout {
    Q_OBJECT
    Q_PROPERTY(QStringList ItemsData READ ItemsData WRITE SetItemsData)
    Q_PROPERTY(QString Codice READ Codice WRITE SetCodice)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString TextPrompt READ TextPrompt WRITE SetTextPrompt)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
public:
    Q_INVOKABLE explicit TwsCB(QWidget* parent = nullptr);

    // The selected item's code; setting it selects the item with that code (or none).
    QString Codice() const;
    void SetCodice(const QString& cod);
    QStringList ItemsData() const;
    void SetItemsData(const QStringList& items);
    // Adds an item to the drop-down (see TuiCB::Add).
    int Add(const QString& descr, const QString& cod = {}, const QString& altro = {}, QObject* itemObj = nullptr);
    QString Descr() const;
    QString Altro() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString TextPrompt() const;
    void SetTextPrompt(const QString& t);
    bool Sorted() const;
    void SetSorted(bool on);
    bool Shadow() const;
    void SetShadow(bool on);
    // Integer slots for the page.
    int ID = 0, ID1 = 0, ID2 = 0;

    TuiCB* CB() const { return FCB; }
    TRectangle* Frame() const { return FFrame; }

    TNotifyEvent OnChange;
    TNotifyEvent OnClosePopup;

    // False (and the frame marked) when nothing is chosen; a choice clears the mark.
    bool ValueValidate();
    // Height from the font: one line of text with the frame's padding.
    void AdjustSize();

    bool SetValueText(const QString& text) override;
    TInputKind InputKind() const override { return ikDropDown; }
    void DropDown() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void MarkInvalid(bool on);

    TRectangle* FFrame = nullptr;
    TuiCB* FCB = nullptr;
};
