// The swipe menu's drawer: the main content slides away from one edge of the
// window to reveal it; a tap outside closes it again.
#include "ui/frame/FrameMenuData.h"
#include "ui/frame/FrameView.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Rectangle.h"

#include <QEvent>
#include <QPainter>

namespace {
// Length in seconds of every slide, both opening and closing.
constexpr double kSlideSec = 0.2;

// Left and right drawers slide along X, top and bottom along Y; CloseDrawer picks the animated
// property from this.
bool isOrizzontale(TSwipeMenuPosition p) { return p == TSwipeMenuPosition::Left || p == TSwipeMenuPosition::Right; }
}  // namespace

// MainRect when it is set, otherwise layPage. The callers check the result for null.
QWidget* TSwipeMenu::SlidingControl() const { return MainRect ? MainRect.data() : layPage.data(); }

void TSwipeMenu::SetShowMenu(bool show) {
    // Repeating the current state does nothing, so the slide is not replayed and OnMenuShowHide
    // does not fire twice.
    if (show == FShowMenu) return;
    if (show) OpenDrawer();
    else CloseDrawer();
}

void TSwipeMenu::PlaceDrawer() {
    QWidget* form = parentWidget();
    QWidget* sliding = SlidingControl();
    const QSize formSize = form ? form->size() : size();
    const QSize slidingSize = sliding ? sliding->size() : formSize;
    switch (MenuPosition) {
    case TSwipeMenuPosition::Left: setGeometry(0, 0, width(), formSize.height()); break;
    // A right or bottom drawer is placed against the far edge of the sliding content. Example:
    // content 800 wide and drawer 250 wide puts the drawer at x 550.
    case TSwipeMenuPosition::Right: setGeometry(slidingSize.width() - width(), 0, width(), formSize.height()); break;
    case TSwipeMenuPosition::Top: setGeometry(0, 0, formSize.width(), height()); break;
    case TSwipeMenuPosition::Bottom: setGeometry(0, slidingSize.height() - height(), formSize.width(), height()); break;
    }
    if (!AutoCloseMenu) {
        // The table is indexed by the position's integer value, so its order must match the enum's
        // values.
        static const TAlignLayout edge[] = {alLeft, alRight, alTop, alBottom};
        SetAlign(edge[int(MenuPosition)]);
    }
}

// The click-catcher covers what the drawer leaves of the window.
void TSwipeMenu::PlaceClickCatcher() {
    QWidget* form = parentWidget();
    if (!FClickCatcher || !form) return;
    QRect r = form->rect();
    switch (MenuPosition) {
    case TSwipeMenuPosition::Left: r.setLeft(width()); break;
    // QRect's right edge is inclusive, so x() - 1 ends the catcher just left of the drawer. For
    // Left, a 250-wide drawer starts the catcher at x 250.
    case TSwipeMenuPosition::Right: r.setRight(x() - 1); break;
    case TSwipeMenuPosition::Top: r.setTop(height()); break;
    case TSwipeMenuPosition::Bottom: r.setBottom(y() - 1); break;
    }
    FClickCatcher->setGeometry(r);
    FClickCatcher->raise();
}

void TSwipeMenu::OpenDrawer() {
    FShowMenu = true;
    if (IFrameView* v = FCurrent ? FCurrent->FrameView() : nullptr) v->MenuOpened();
    PlaceDrawer();
    if (isHidden()) show();
    // Lowered beneath the content, so the drawer is uncovered as the content slides off it.
    lower();

    if (QWidget* sliding = SlidingControl()) {
        const TAlignLayout align = AlignOf(sliding);
        // Any alignment other than alContents or alNone is saved for restoring on close. Clearing
        // it and anchoring all four sides stops the layout from pulling the content back while its
        // position animates.
        FHasSavedAlign = align != alContents && align != alNone;
        if (FHasSavedAlign) FSavedAlign = align;
        SetAlignOf(sliding, alNone);
        SetAnchorsOf(sliding, TAnchors(akLeft | akTop | akRight | akBottom));
        switch (MenuPosition) {
        case TSwipeMenuPosition::Left: AnimateFloat(sliding, QStringLiteral("Position.X"), width(), kSlideSec); break;
        case TSwipeMenuPosition::Right: AnimateFloat(sliding, QStringLiteral("Position.X"), -width(), kSlideSec); break;
        case TSwipeMenuPosition::Top: AnimateFloat(sliding, QStringLiteral("Position.Y"), height(), kSlideSec); break;
        case TSwipeMenuPosition::Bottom: AnimateFloat(sliding, QStringLiteral("Position.Y"), -height(), kSlideSec); break;
        }
        auto* control = qobject_cast<TControl*>(sliding);
        // The filter goes on only when the content has no OnResize of its own. It is moved off the
        // previously watched widget and never installed twice on the same one.
        if ((!control || !control->OnResize) && FSlideWatched != sliding) {
            if (FSlideWatched) FSlideWatched->removeEventFilter(this);
            FSlideWatched = sliding;
            sliding->installEventFilter(this);
        }
    }
    if (AutoCloseMenu && FClickCatcher) {
        PlaceClickCatcher();
        FClickCatcher->show();
    }
    if (OnMenuShowHide) OnMenuShowHide(this, true);
}

void TSwipeMenu::CloseDrawer() {
    FShowMenu = false;
    if (IFrameView* v = FCurrent ? FCurrent->FrameView() : nullptr) v->MenuClosed();
    if (QWidget* sliding = SlidingControl()) {
        const QString path = isOrizzontale(MenuPosition) ? QStringLiteral("Position.X") : QStringLiteral("Position.Y");
        // The values are copied now because FHasSavedAlign is reset here. The callback restores
        // only if the content still exists when the slide ends.
        const bool restore = FHasSavedAlign;
        const TAlignLayout align = FSavedAlign;
        FHasSavedAlign = false;
        QPointer<QWidget> guard(sliding);
        // The alignment comes back once the content is home again, so that it does not jump there.
        AnimateFloat(sliding, path, 0, kSlideSec, atIn, itLinear, [guard, restore, align] {
            if (guard && restore) SetAlignOf(guard, align);
        });
    }
    // A drawer that does not close on its own is undocked from its edge.
    if (!AutoCloseMenu) SetAlign(alNone);
    if (FClickCatcher) FClickCatcher->hide();
    if (OnMenuShowHide) OnMenuShowHide(this, false);
}

bool TSwipeMenu::eventFilter(QObject* watched, QEvent* e) {
    // Only size changes close the drawer; the slide itself only moves the content.
    if (watched == FSlideWatched && e->type() == QEvent::Resize && AutoCloseMenu && FShowMenu) SetShowMenu(false);
    // The event is always passed on, so resizes still reach the layout.
    return TLayout::eventFilter(watched, e);
}

void TSwipeMenu::Paint(QPainter& painter) { painter.fillRect(rect(), KitColor(ColorBkMenu)); }
