// The tab bar of the main window: three tabs on a horizontal bound list, the
// underline that glides under the chosen one, and the Store's search host.
#include "app/MainFrm.h"
#include "app/SpeedButton.h"
#include "common/Contesto.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

namespace {
constexpr int kLarghezzaSenzaRicerca = 700;
const QString kAggiornamenti = QStringLiteral("TfmAggiornamenti");
const QString kSetup = QStringLiteral("TfmSetup");
const QString kStore = QStringLiteral("TfmStore");
}  // namespace

void TMainFrm::CreaMenuTop() {
    ulMenuTop->ClearNodes();
    imgMenu->setVisible(Contesto().isAppPresenti);
    // Without applications the menu does not open: the keyboard passes it by.
    layMasterMenu->setFocusPolicy(Contesto().isAppPresenti ? Qt::TabFocus : Qt::NoFocus);
    for (TSpeedButton* tab : Tabs()) ulMenuTop->AddObj(tab);
    SwipeMenu->HomeFrame = kAggiornamenti;
    TabClick(Contesto().isAppPresenti ? btTabAggiornamenti : btTabSetup);
}

void TMainFrm::TabClick(QObject* sender) {
    auto* chosen = qobject_cast<TSpeedButton*>(sender);
    if (!chosen) return;
    for (TSpeedButton* tab : Tabs()) {
        tab->SetTag(0);
        ::SetOpacity(tab, 0.5);
        QFont f = tab->Didascalia()->font();
        f.setBold(false);
        tab->Didascalia()->setFont(f);
    }
    StopPropertyAnimation(lineSelezione, QStringLiteral("Position.X"));
    StopPropertyAnimation(lineSelezione, QStringLiteral("Width"));
    layClientRicerca->hide();

    chosen->SetTag(1);
    ::SetOpacity(chosen, 1);
    if (chosen == btTabStore) {
        AdattaRicerca();
        // The Store page takes the place for its search box through its "layRicercaMain" property.
        if (QWidget* store = SwipeMenu->GetFrame(kStore))
            store->setProperty("layRicercaMain", QVariant::fromValue<QWidget*>(layClientRicerca));
        SwipeMenu->ShowFrame(kStore, true);
    } else {
        SwipeMenu->ShowFrame(chosen == btTabAggiornamenti ? kAggiornamenti : kSetup, true);
    }

    // The tab bar may still be gliding its tabs into place: the underline goes where the tab ends up.
    const qreal x = FinalValue(chosen, QStringLiteral("Position.X"));
    const qreal w = FinalValue(chosen, QStringLiteral("Width"));
    AnimateFloat(lineSelezione, QStringLiteral("Position.X"), x + 34, 0.2, atIn, itLinear);
    AnimateFloat(lineSelezione, QStringLiteral("Width"), w - 70, 0.2, atIn, itLinear);
}

void TMainFrm::AdattaRicerca() {
    if (!btTabStore || btTabStore->Tag() != 1) return;
    const int larghezza = layTop->width();
    if (larghezza > kLarghezzaSenzaRicerca) {
        layClientRicerca->resize(larghezza - kLarghezzaSenzaRicerca, layClientRicerca->height());
        layClientRicerca->show();
    } else {
        layClientRicerca->hide();
    }
    layTop->Realign();
}
