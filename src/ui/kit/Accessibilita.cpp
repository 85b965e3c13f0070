#include "ui/kit/Accessibilita.h"

#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <algorithm>

namespace {

constexpr char kRuolo[] = "qvRuolo";
constexpr char kGruppo[] = "qvGruppo";
constexpr char kAnnulla[] = "qvAnnulla";
constexpr int kMargineVista = 8;

// Whether the user last worked the keyboard rather than the mouse or a finger.
// The focus shows, and brings its control into view, for keyboard users only:
// a tap that hides the focused control passes the focus on unseen.
bool gDallaTastiera = false;

class TModoInput : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* e) override {
        // Our own presses (Enter as a tap) are not the user's hand moving.
        if (!e->spontaneous()) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            if (!SoloModificatore(static_cast<QKeyEvent*>(e)->key())) Imposta(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin: Imposta(false); break;
        default: break;
        }
        return false;
    }

private:
    static bool SoloModificatore(int tasto) {
        return tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt ||
               tasto == Qt::Key_Meta || tasto == Qt::Key_AltGr;
    }
    static void Imposta(bool tastiera) {
        if (gDallaTastiera == tastiera) return;
        gDallaTastiera = tastiera;
        if (QWidget* f = QApplication::focusWidget()) f->update();
    }
};

bool Raggiungibile(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// A kit control as accessibility tools see it.
class TAccessibileKit : public QAccessibleWidget {
public:
    TAccessibileKit(QWidget* w, QAccessible::Role ruolo) : QAccessibleWidget(w, ruolo) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return NomeAccessibile(widget());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = widget()->property("isChecked").toBool();
        } else if (role() == QAccessible::PageTab) {
            s.selectable = true;
            // The chosen tab carries 1 in its tag.
            s.selected = widget()->property("Tag").toInt() == 1;
        }
        return s;
    }

    QStringList actionNames() const override {
        if (!IsOperabile(widget())) return QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames() << (role() == QAccessible::CheckBox ? toggleAction() : pressAction());
    }

    void doAction(const QString& azione) override {
        if (IsOperabile(widget()) && (azione == pressAction() || azione == toggleAction())) PremiComeTocco(widget());
        else QAccessibleWidget::doAction(azione);
    }
};

// The widgets this file describes, known by address. Every object asked about
// passes through the factory, Qt WebEngine's own included, and those are built
// without type information: a cast, or any call on them, is wrong under the
// sanitizers' type check, so the factory looks them up and touches only its own.
// Never destroyed: a widget may outlive the program's static objects.
QSet<const QObject*>& Descritti() {
    static auto* descritti = new QSet<const QObject*>;
    return *descritti;
}

QAccessibleInterface* Fabbrica(const QString&, QObject* object) {
    if (!Descritti().contains(object)) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (IsOperabile(w)) return new TAccessibileKit(w, RuoloOperabile(w));
    if (qobject_cast<TText*>(w)) return new TAccessibileKit(w, QAccessible::StaticText);
    return nullptr;
}

void InstallaFabbrica() {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new TModoInput(app));
        return true;
    }();
    Q_UNUSED(installata);
}

QWidget* Gruppo(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->property(kGruppo).toBool()) return p;
    return nullptr;
}

// The operable controls of a group in reading order: by rows, then left to right.
QList<QWidget*> Membri(QWidget* gruppo) {
    QList<QWidget*> membri;
    for (QWidget* c : gruppo->findChildren<QWidget*>())
        if (IsOperabile(c) && Raggiungibile(c)) membri << c;
    std::stable_sort(membri.begin(), membri.end(), [gruppo](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(gruppo, QPoint(0, 0));
        const QPoint pb = b->mapTo(gruppo, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return membri;
}

bool Sposta(QWidget* w, int passo) {
    QWidget* gruppo = Gruppo(w);
    if (!gruppo) return false;
    const QList<QWidget*> membri = Membri(gruppo);
    const qsizetype i = membri.indexOf(w);
    if (i < 0) return false;
    const qsizetype j = i + passo;
    if (j >= 0 && j < membri.size()) membri[j]->setFocus(Qt::TabFocusReason);
    return true;
}

void MostraNelloScroll(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* box = qobject_cast<TScrollBox*>(p);
        if (!box) continue;
        const QRect r(w->mapTo(box->Content(), QPoint(0, 0)), w->size());
        const QPointF vista = box->ViewportPosition();
        QPointF meta = vista;
        if (r.left() < vista.x()) meta.setX(r.left() - kMargineVista);
        else if (r.right() > vista.x() + box->width()) meta.setX(r.right() - box->width() + kMargineVista);
        if (r.top() < vista.y()) meta.setY(r.top() - kMargineVista);
        else if (r.bottom() > vista.y() + box->height()) meta.setY(r.bottom() - box->height() + kMargineVista);
        if (meta != vista) box->ScrollTo(QPointF(qMax(0.0, meta.x()), qMax(0.0, meta.y())), false);
        return;
    }
}

}  // namespace

void DescriviAgliStrumenti(QWidget* w) {
    InstallaFabbrica();
    if (Descritti().contains(w)) return;
    Descritti().insert(w);
    QObject::connect(w, &QObject::destroyed, [w] { Descritti().remove(w); });
}

void RendiOperabile(QWidget* w, QAccessible::Role ruolo, const QString& nome) {
    DescriviAgliStrumenti(w);
    w->setProperty(kRuolo, int(ruolo));
    // Taken from the keyboard only: a tap leaves the focus where it was.
    w->setFocusPolicy(Qt::TabFocus);
    if (!nome.isEmpty()) w->setAccessibleName(nome);
}

bool IsOperabile(const QWidget* w) { return w && w->property(kRuolo).isValid(); }

QAccessible::Role RuoloOperabile(const QWidget* w) { return QAccessible::Role(w->property(kRuolo).toInt()); }

void SegnaGruppo(QWidget* w) { w->setProperty(kGruppo, true); }

void SegnaAnnulla(QWidget* w) { w->setProperty(kAnnulla, true); }

void FocusNellArea(QWidget* area) {
    if (QWidget* f = area->focusWidget(); f && f->hasFocus() && area->isAncestorOf(f)) return;
    for (QWidget* c : area->findChildren<QWidget*>())
        if (Raggiungibile(c)) {
            c->setFocus(Qt::TabFocusReason);
            return;
        }
}

QString NomeAccessibile(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (auto* t = qobject_cast<const TText*>(w)) return t->Text();
    QStringList testi;
    for (const TText* t : w->findChildren<TText*>())
        if (!t->isHidden() && !t->Text().trimmed().isEmpty()) testi << t->Text().simplified();
    return testi.join(u' ');
}

void PremiComeTocco(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled()) return;
    MostraNelloScroll(w);
    // A control of its own runs its click; a row's control is tapped, for its list routes the taps of its rows.
    auto* controllo = qobject_cast<TControl*>(w);
    if (controllo && !w->property("kitRiga").toBool()) {
        controllo->Click();
        return;
    }
    QWidget* finestra = w->window();
    const QPoint centro = w->mapTo(finestra, w->rect().center());
    QWidget* colpito = finestra->childAt(centro);
    if (!colpito) colpito = finestra;
    // Something laid over the row takes the tap: nothing to press.
    if (colpito != w && !colpito->isAncestorOf(w) && !w->isAncestorOf(colpito)) return;
    QPointer<QWidget> bersaglio(colpito);
    const QPointF locale = colpito->mapFrom(finestra, centro);
    const QPointF globale = finestra->mapToGlobal(centro);
    QMouseEvent premuto(QEvent::MouseButtonPress, locale, globale, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(colpito, &premuto);
    if (!bersaglio) return;
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, locale, globale, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bersaglio, &rilasciato);
}

bool TastoOperabile(QWidget* w, const QKeyEvent* e) {
    if (!IsOperabile(w)) return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PremiComeTocco(w);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down: return Sposta(w, 1);
    case Qt::Key_Left:
    case Qt::Key_Up: return Sposta(w, -1);
    default: return false;
    }
}

bool TastoAnnulla(QWidget* area, const QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return false;
    for (QWidget* c : area->findChildren<QWidget*>())
        if (c->property(kAnnulla).toBool() && c->isVisible() && c->isEnabled()) {
            PremiComeTocco(c);
            return true;
        }
    return false;
}

void FocusEntrato(QWidget* w) {
    if (!IsOperabile(w) || !gDallaTastiera) return;
    MostraNelloScroll(w);
    w->update();
}

void DisegnaFocus(const QWidget* w, QPainter& p) {
    if (!w->hasFocus() || !IsOperabile(w) || !gDallaTastiera) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Orange stands out on the brands' blues and on white.
    p.setPen(QPen(QColor(0xFF, 0x8C, 0x00), 2.5));
    const qreal raggio = qMin(8.0, qMin(w->width(), w->height()) / 2.0);
    p.drawRoundedRect(QRectF(w->rect()).adjusted(1, 1, -1, -1), raggio, raggio);
    p.restore();
}
