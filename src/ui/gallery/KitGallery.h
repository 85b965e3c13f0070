#pragma once
// The kit gallery: every kit control, and a bound list of each kind (a
// two-column grid of cards, a horizontal strip of cards, rows with child
// rows), for looking at the kit by eye. Used by kit-gallery and by the tests
// that take its screenshots.
#include "ui/kit/Control.h"

class TLineBtn;
class TRDSScroll;
class TScrollBox;
class TuiList;
class TuiVideo;
class TwsNotify;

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

    // The second page: the kit's other controls.
    void ShowPage(int page);
    QWidget* MorePage() const { return FMore; }
    // The controls shown on the second page, each under its own name (for screenshots).
    const QList<QWidget*>& MoreControls() const { return FMoreControls; }
    TuiList* Orders() const { return FOrders; }
    TRDSScroll* RecordGrid() const { return FRecordGrid; }
    TuiVideo* Video() const { return FVideo; }
    TwsNotify* Notify() const { return FNotify; }

private:
    void BuildControls();
    void BuildStrip();
    void BuildGrid();
    void BuildTree();
    QWidget* Section(QWidget* parent, const QString& title, TScrollBox*& box);
    void BuildMore();
    void BuildPictures(QWidget* content);
    void BuildShapedButtons(QWidget* content);
    void BuildFields(QWidget* content);
    void BuildGridVideoRows(QWidget* content);
    template <class T> T* Showcase(T* control) {
        FMoreControls << control;
        return control;
    }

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
    QWidget* FBody = nullptr;
    QWidget* FMore = nullptr;
    TLineBtn* FTabs[2] = {nullptr, nullptr};
    QList<QWidget*> FMoreControls;
    TuiList* FOrders = nullptr;
    TRDSScroll* FRecordGrid = nullptr;
    TuiVideo* FVideo = nullptr;
    TwsNotify* FNotify = nullptr;
};

// The gallery's pictures (":/gallery/svg/..."), which live in a static library.
void InitKitGalleryResources();

// The font the kit's screens use (Calibri, or Carlito with the same metrics).
void ApplyKitFont();
