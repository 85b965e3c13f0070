#pragma once
// The new-store page: a store name and an address line, shown live on a
// preview of the shop sign and posted as one signed record. The last values
// sent come back from the settings ("VURO"). Shown as an overlay of the main window.
#include "ui/frame/FrameView.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"

class TCampoDati;
class TRectangle;
class TScrollBox;
class TSwipeMenu;
class TText;
class TuiList;
class TwsFrame;

class TfmRaccoltaDatiVuro : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmRaccoltaDatiVuro(QWidget* parent = nullptr);
    ~TfmRaccoltaDatiVuro() override;

    // ---- page interface ----
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;

    // ---- page state ----
    QString CodiceChiave;
    QString StTx;
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;

    // ---- controls ----
    TRectangle* rSfondo = nullptr;
    TText* btChiudi = nullptr;
    TScrollBox* psDati = nullptr;
    TuiList* uiList = nullptr;
    TLayout* layDati = nullptr;
    TRectangle* rInsegna = nullptr;
    TText* txStoreName = nullptr;
    TText* txAddress = nullptr;
    TCampoDati* etVuroStore = nullptr;
    TCampoDati* etAddress = nullptr;
    TRectangle* btInvia = nullptr;

    // ---- behaviour ----
    void btInviaClick();
    void btChiudiClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaControlli();
    TAlphaColor ColoreAccento() const;
};
