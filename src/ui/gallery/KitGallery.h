#pragma once
// The kit gallery: every kit control, and a bound list of each kind (a
// two-column grid of cards, a horizontal strip of cards, rows with child
// rows), for looking at the kit by eye. Used by kit-gallery and by the tests
// that take its screenshots.
#include "ui/kit/Control.h"

class TScrollBox;
class TuiList;

class TKitGallery : public TControl {
    Q_OBJECT
public:
    explicit TKitGallery(QWidget* parent = nullptr);

    TScrollBox* ControlsPanel() const { return FControls; }
    TScrollBox* GridBox() const { return FGridBox; }
    TScrollBox* StripBox() const { return FStripBox; }
    TScrollBox* TreeBox() const { return FTreeBox; }
    TuiList* Grid() const { return FGrid; }
    TuiList* Strip() const { return FStrip; }
    TuiList* Tree() const { return FTree; }
    // The section frames around the boxes (for screenshots of one list).
    QWidget* GridSection() const { return FGridSection; }
    QWidget* StripSection() const { return FStripSection; }

private:
    void BuildControls();
    void BuildStrip();
    void BuildGrid();
    void BuildTree();
    QWidget* Section(QWidget* parent, const QString& title, TScrollBox*& box);

    TScrollBox* FControls = nullptr;
    TScrollBox* FGridBox = nullptr;
    TScrollBox* FStripBox = nullptr;
    TScrollBox* FTreeBox = nullptr;
    TuiList* FGrid = nullptr;
    TuiList* FStrip = nullptr;
    TuiList* FTree = nullptr;
    QWidget* FGridSection = nullptr;
    QWidget* FStripSection = nullptr;
    QWidget* FTemplates = nullptr;
};

// The font the kit's screens use (Calibri, or Carlito with the same metrics).
void ApplyKitFont();
