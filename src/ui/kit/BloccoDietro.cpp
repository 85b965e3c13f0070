#include "ui/kit/BloccoDietro.h"

#include "ui/kit/Accessibilita.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char kBlocchi[] = "qvBlocchi";                      // overlays covering the control now
constexpr char kDisabilitatoPrima[] = "qvDisabilitatoPrima";  // it was disabled by its own code before them
constexpr char kOverlay[] = "qvBloccaDietro";                 // the overlay has its block
constexpr char kInVigore[] = "qvBloccoInVigore";              // and it is in force

void Blocca(QWidget* w) {
    const int n = w->property(kBlocchi).toInt();
    if (n == 0) {
        w->setProperty(kDisabilitatoPrima, w->testAttribute(Qt::WA_ForceDisabled));
        w->setEnabled(false);
    }
    w->setProperty(kBlocchi, n + 1);
}

void Sblocca(QWidget* w) {
    const int n = w->property(kBlocchi).toInt();
    if (n > 1) {
        w->setProperty(kBlocchi, n - 1);
        return;
    }
    if (n < 1) return;
    w->setProperty(kBlocchi, QVariant());
    w->setEnabled(!w->property(kDisabilitatoPrima).toBool());
    w->setProperty(kDisabilitatoPrima, QVariant());
}

QRect AreaNellaFinestra(const QWidget* w, const QWidget* finestra) {
    return QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
}

// At every level from the overlay up to its window: the siblings stacked
// below it whose area meets the overlay's.
QList<QWidget*> Coperti(QWidget* overlay) {
    QList<QWidget*> coperti;
    QWidget* finestra = overlay->window();
    const QRect area = AreaNellaFinestra(overlay, finestra);
    for (QWidget* c = overlay; c != finestra && c->parentWidget(); c = c->parentWidget()) {
        // A widget's children come in stacking order, the lowest first.
        for (QObject* o : c->parentWidget()->children()) {
            if (o == c) break;
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && AreaNellaFinestra(w, finestra).intersects(area)) coperti << w;
        }
    }
    return coperti;
}

bool Dentro(const QWidget* area, const QWidget* w) { return w && (w == area || area->isAncestorOf(w)); }

class TBlocco;
// The blocks in force: an overlay raised over another one makes the other let it go.
QList<TBlocco*> gInVigore;

class TBlocco : public QObject {
public:
    explicit TBlocco(QWidget* overlay) : QObject(overlay), FOverlay(overlay) {
        FVerifica.setSingleShot(true);
        FVerifica.setInterval(0);
        connect(&FVerifica, &QTimer::timeout, this, [this] {
            if (!FOverlay->isVisible()) Libera(true);
        });
        // The focus pushed out of the overlay by its own controls going counts as
        // the overlay's: it comes back where it was before.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
            if (FAttivo && prima && Dentro(FOverlay, prima) && !prima->isVisible() && !Dentro(FOverlay, ora))
                FFuocoDentro = true;
        });
        overlay->installEventFilter(this);
        if (overlay->isVisible()) Applica();
    }
    ~TBlocco() override { Libera(false); }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            FVerifica.stop();
            FFuocoDentro = false;
            Applica();
            break;
        case QEvent::Hide:
            if (FAttivo && Dentro(FOverlay, QApplication::focusWidget())) FFuocoDentro = true;
            // Looked at once the current step is over: an overlay hidden for a
            // moment (to take a picture of what it covers) keeps its block.
            FVerifica.start();
            break;
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
        case QEvent::Move:
        case QEvent::Resize:
            if (FAttivo) Applica();
            break;
        default: break;
        }
        return false;
    }

private:
    void Applica() {
        const bool primo = !FAttivo;
        // The window's own focus: the one it has, or gets when it becomes active.
        QWidget* fuoco = FOverlay->window()->focusWidget();
        if (primo) FFuocoPrima = fuoco && !Dentro(FOverlay, fuoco) ? fuoco : nullptr;
        Copri();
        if (primo) gInVigore << this;
        for (TBlocco* altro : std::as_const(gInVigore))
            if (altro != this) altro->Copri();
        // The keyboard goes on in the overlay, not in what it covers (also
        // when the overlay is raised over the focus after it showed).
        const bool coperto = fuoco && !fuoco->isEnabled();
        if (coperto && !FFuocoPrima) FFuocoPrima = fuoco;
        if (coperto || (primo && !fuoco)) FocusNellArea(FOverlay);
    }

    // Blocks what the overlay covers now, and lets go of what it no longer covers.
    void Copri() {
        const QList<QWidget*> coperti = Coperti(FOverlay);
        for (auto it = FBloccati.begin(); it != FBloccati.end();) {
            if (*it && coperti.contains(it->data())) {
                ++it;
                continue;
            }
            if (*it) Sblocca(*it);
            it = FBloccati.erase(it);
        }
        for (QWidget* w : coperti)
            if (!FBloccati.contains(w)) {
                Blocca(w);
                FBloccati << w;
            }
        FAttivo = true;
        FOverlay->setProperty(kInVigore, true);
    }

    void Libera(bool overlayVivo) {
        if (!FAttivo) return;
        FAttivo = false;
        gInVigore.removeAll(this);
        if (overlayVivo) FOverlay->setProperty(kInVigore, false);
        for (const QPointer<QWidget>& w : std::as_const(FBloccati))
            if (w) Sblocca(w);
        FBloccati.clear();
        QWidget* fuoco = overlayVivo ? FOverlay->window()->focusWidget() : QApplication::focusWidget();
        const bool fuocoPerso = FFuocoDentro || !fuoco || !fuoco->isVisible() || (overlayVivo && Dentro(FOverlay, fuoco));
        FFuocoDentro = false;
        if (FFuocoPrima && fuocoPerso && FFuocoPrima->isVisible() && FFuocoPrima->isEnabled())
            FFuocoPrima->setFocus(Qt::OtherFocusReason);
        FFuocoPrima = nullptr;
    }

    QWidget* FOverlay;
    QList<QPointer<QWidget>> FBloccati;
    QPointer<QWidget> FFuocoPrima;
    bool FFuocoDentro = false;  // the focus was in the overlay when it was hidden
    QTimer FVerifica;
    bool FAttivo = false;
};

}  // namespace

void BloccaDietro(QWidget* overlay) {
    if (!overlay || overlay->property(kOverlay).toBool()) return;
    overlay->setProperty(kOverlay, true);
    new TBlocco(overlay);
}

bool IsBloccato(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property(kBlocchi).toInt() > 0) return true;
    return false;
}

bool IsDentroOverlay(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property(kInVigore).toBool()) return true;
    return false;
}
