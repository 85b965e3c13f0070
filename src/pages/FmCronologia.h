#pragma once
// The update history sheet, an overlay page from the menu: every recorded
// update, restore and setup file, newest first, with the restore offered on
// the entries that can still go back.
#include "aggiornamento/Cronologia.h"
#include "ui/frame/FrameView.h"
#include "ui/kit/Layout.h"

class TRectangle;
class TScrollBox;
class TText;
class TuiList;
class TuiListNode;

class TfmCronologia : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmCronologia(QWidget* parent = nullptr);

    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;

    TwsFrame* wsFrame = nullptr;
    TRectangle* rSfondo = nullptr;
    TText* btChiudi = nullptr;
    TScrollBox* psVoci = nullptr;
    TuiList* uiList = nullptr;
    TText* txVuota = nullptr;  // shown when nothing was recorded yet

    // ---- row template ----
    TRectangle* exVoce = nullptr;

    // Lists the history again.
    void Carica();
    void btChiudiClick();

private:
    void CreaModelloVoce();
    void MostraVoce(TuiListNode* riga, const TVoceCronologia& voce, bool ripristinabile);
    void uiListNodeTap(TuiListNode* node, const QString& objName);

    QList<TVoceCronologia> FVoci;
};
