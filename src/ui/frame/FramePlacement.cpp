/*
 * Helpers for placing hosted pages. Docking reparents the page into the layout's children host,
 * aligns it to the client area, and then lets a TControl realign it or sizes it once by hand.
 */
#include "ui/frame/FramePlacement.h"

#include "ui/kit/Animator.h"
#include "ui/kit/Control.h"
#include "ui/kit/Effects.h"

#include <QWidget>

void RiempiLayout(QWidget* page, QWidget* layout, const QMargins& margins) {
    QWidget* host = ChildrenHostOf(layout);
    if (page->parentWidget() != host) page->setParent(host);
    SetAlignOf(page, alClient);
    SetMarginsOf(page, margins);
    // A plain widget gets its geometry only here and does not follow later resizes.
    if (auto* c = qobject_cast<TControl*>(layout)) c->Realign();
    else page->setGeometry(host->rect().marginsRemoved(margins));
}

void StaccaDalLayout(QWidget* page) {
    page->hide();
    page->setParent(nullptr);
}

void DissolvenzaEntrata(QWidget* control, double sec) {
    // Any running fade is stopped first so that two opacity animations do not fight.
    StopPropertyAnimation(control, QStringLiteral("Opacity"));
    if (sec <= 0) {
        SetOpacity(control, 1);
        return;
    }
    SetOpacity(control, 0);
    AnimateFloat(control, QStringLiteral("Opacity"), 1, sec, atIn, itLinear);
}
