/*
 * Opens message panels over controls and routes their answers. Msg refuses a null target or a code
 * already open, briefly shows a hidden target, creates a TfmMsg as the target's child, fits and
 * animates it, then fills its properties and calls Start. The panel's OnResult leads to MsgResult,
 * which raises OnMsgClose, hides the target again if Msg showed it, and schedules the panel's
 * deletion. FFrmList is the shared record that the duplicate-code check and MsgResult both use.
 */
#include "ui/msg/MsgFrame.h"

#include "common/Log.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/msg/FmMsg.h"

TMsgFrame::TMsgFrame(QObject* owner) : QObject(owner) {}

// The panels belong to the controls they cover.
TMsgFrame::~TMsgFrame() { FFrmList.clear(); }

bool TMsgFrame::Msg(QWidget* mainRect, TMsgType msgType, const QString& msg, const QString& msgCode, TuiListNode* node,
                    TRDSNode* rdsNode) {
    if (!mainRect) return false;
    // The duplicate check only applies to a non-empty code; panels already deleted are skipped
    // through their null QPointer.
    if (!msgCode.isEmpty())
        for (const QPointer<TfmMsg>& open : FFrmList)
            if (open && open->MsgCode == msgCode) return false;

    // Reset on every call, so it holds only the target of the latest call. Whichever panel closes
    // next hides that target.
    FMakeMainRectInvisible = nullptr;
    if (mainRect->isHidden()) {
        FMakeMainRectInvisible = mainRect;
        mainRect->show();
        mainRect->raise();
    }

    // The panel is a child of the covered control, so it goes with that control.
    auto* panel = new TfmMsg(mainRect);
    panel->OnResult = [this](TfmMsg* p) { MsgResult(p); };
    FFrmList << panel;

    try {
        ::SetOpacity(panel->Card(), 0);
        panel->MainCmp = mainRect;
        panel->ResizeFrame();
        panel->SetAlign(alContents);
        panel->setGeometry(mainRect->rect());
        panel->show();
        panel->raise();
        panel->CentraCard();
        Anima(panel);
    } catch (...) {
        LogEccezione(QStringLiteral("Apertura del messaggio"));
    }

    // These assignments run after the try, so the panel is still filled even if the setup above
    // threw. Start comes last because it reads Title, MsgType and the other properties.
    panel->Card()->SetStroke(Color);
    panel->Card()->SetFill(Color);
    panel->Title = Title;
    panel->ButtonColor = Color;
    panel->MsgType = msgType;
    panel->Msg = msg;
    panel->MsgCode = msgCode;
    panel->Node = node;
    panel->RDSNode = rdsNode;
    panel->Start();
    return true;
}

void TMsgFrame::Anima(TfmMsg* panel) {
    TRectangle* card = panel->Card();
    TRectangle* tint = panel->Tint();
    TImage* picture = panel->Picture();
    StopPropertyAnimation(card, QStringLiteral("Opacity"));
    StopPropertyAnimation(tint, QStringLiteral("Opacity"));

    // Blur starts at 0. Softness is animated to 0.2 over 1 s only when both BlurEffect and
    // AllEffect are set.
    SetBlurEffect(picture, 0);
    if (BlurEffect && AllEffect)
        AnimateFloat(EffectStack(picture), QStringLiteral("Softness"), 0.2, 1.0, atInOut, itSinusoidal);

    if (AllEffect) {
        QPointer<TfmMsg> guard(panel);
        // When the fade ends, the card is centred and refitted again. The guard skips this if the
        // panel has been deleted in the meantime.
        AnimateFloat(card, QStringLiteral("Opacity"), 1, 0.2, atOut, itSinusoidal, [guard] {
            if (!guard) return;
            guard->CentraCard();
            guard->ResizeFrame();
        });
        ::SetOpacity(tint, 0);
        AnimateFloat(tint, QStringLiteral("Opacity"), 1, 0.5, atIn, itLinear);
    } else {
        ::SetOpacity(card, 1);
        ::SetOpacity(tint, 1);
    }
    // The picture goes to the bottom so the tint and card paint over it.
    picture->lower();
}

void TMsgFrame::MsgResult(TfmMsg* panel) {
    if (OnMsgClose) {
        try {
            OnMsgClose(this, panel->MsgCode, panel->EventResult, panel->MsgType, panel->Msg, panel->Node,
                       panel->RDSNode);
        } catch (...) {
            LogEccezione(QStringLiteral("Chiusura del messaggio"));
        }
    }
    if (FMakeMainRectInvisible) {
        FMakeMainRectInvisible->hide();
        FMakeMainRectInvisible = nullptr;
    }
    // Removed from the list first, so the same code can be opened again at once.
    FFrmList.removeAll(QPointer<TfmMsg>(panel));
    // Gone at once for the user; the object goes once its button's click has returned.
    panel->hide();
    // OnResult is cleared so a further press or key on the dying panel does nothing.
    panel->OnResult = nullptr;
    panel->deleteLater();
}
