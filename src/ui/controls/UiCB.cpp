/*
 * Implements TuiCB on top of a QComboBox whose items keep the description as their text, and the
 * code, further text and object in user roles. When Sorted, Add places items by case-insensitive
 * collation, and it never changes which item is selected. The Get* accessors read those roles at a
 * given index or at the current item. A change of selection saves the code to the settings link
 * and fires OnChange, except while FLoading is set or the form is loading; Add and LoadIni use
 * this to stay silent. A custom delegate draws and sizes the two-line items, and Arrange lays out
 * the caption, the combo and the optional square side button.
 */
#include "ui/controls/UiCB.h"

#include "ui/controls/IniLink.h"
#include "ui/controls/WsCB.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

// Consecutive roles after Qt::UserRole for the code, the further text and the object.
enum TRole { RoleCod = Qt::UserRole, RoleAltro, RoleObj };

// A combo box that tells when its list closes.
class TCBCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> OnHide;
    // The base is called first, so the list is already closed when OnClosePopup runs.
    void hidePopup() override {
        QComboBox::hidePopup();
        if (OnHide) OnHide();
    }
};

// Item text: the description, the code in grey on the right, the further
// text in a smaller grey line below.
class TCBDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style draws the background and selection with the text cleared; the description, code
    // and further text are then drawn by hand over it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString descr = o.text;
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const QRect r = o.rect.adjusted(10, 2, -10, -2);
        const QString cod = index.data(RoleCod).toString();
        const QString altro = index.data(RoleAltro).toString();
        const bool selected = o.state & QStyle::State_Selected;
        const QColor ink = selected ? o.palette.highlightedText().color() : o.palette.text().color();
        QColor grey = ink;
        grey.setAlphaF(0.55);
        p->save();
        // The code width includes 12 px of spacing and is taken off the description's room, so a
        // long description is elided before it reaches the code.
        const int codW = cod.isEmpty() ? 0 : o.fontMetrics.horizontalAdvance(cod) + 12;
        // With further text, the first line takes the top half plus 2 px, and the smaller second
        // line takes the rest.
        const QRect top = altro.isEmpty() ? r : QRect(r.left(), r.top(), r.width(), r.height() / 2 + 2);
        p->setPen(ink);
        p->drawText(top.adjusted(0, 0, -codW, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    o.fontMetrics.elidedText(descr, Qt::ElideRight, top.width() - codW));
        p->setPen(grey);
        if (!cod.isEmpty()) p->drawText(top, Qt::AlignRight | Qt::AlignVCenter, cod);
        if (!altro.isEmpty()) {
            QFont small = o.font;
            small.setPointSizeF(small.pointSizeF() * 0.85);
            p->setFont(small);
            p->drawText(QRect(r.left(), top.bottom(), r.width(), r.bottom() - top.bottom()), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(small).elidedText(altro, Qt::ElideRight, r.width()));
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int line = option.fontMetrics.height();
        // One line gives line height + 14; two lines give 2 × line height + 12. A line height of
        // 16 gives 30 or 44 px.
        return QSize(200, index.data(RoleAltro).toString().isEmpty() ? line + 14 : 2 * line + 12);
    }
};

} // namespace

TuiCB::TuiCB(QWidget* parent) : TControl(parent) {
    FCaption = MakeFieldCaption(this);
    auto* combo = new TCBCombo(this);
    FCombo = combo;
    MarkInternal(FCombo);
    ApplyStyleLookup(FCombo, "editStyleRound");
    FCombo->setItemDelegate(new TCBDelegate(FCombo));
    FCombo->setFocusPolicy(Qt::StrongFocus);
    combo->OnHide = [this] {
        if (OnClosePopup) OnClosePopup(this);
    };
    // Skipped while FLoading is set or the form is loading, so filling by code and LoadIni neither
    // save nor fire OnChange.
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading || IsLoading()) return;
        Ini().Save(GetCod());
        if (OnChange) OnChange(this);
    });
    FButton = new QToolButton(this);
    MarkInternal(FButton);
    FButton->setIcon(QIcon(QPixmap::fromImage(KitIconImage("ico_Search", 18))));
    FButton->setStyleSheet("QToolButton { background: #555D6D; border: none; border-radius: 8px; }");
    // Hidden until ShowButton is set; Arrange toggles its visibility.
    FButton->hide();
    connect(FButton, &QToolButton::clicked, this, [this] {
        if (OnButtonClick) OnButtonClick(this);
    });
    resize(220, 60);
    Arrange();
}

TIniLink TuiCB::Ini() const { return {IniAll, IniSection, FIniItem}; }

int TuiCB::Add(const QString& Descr, const QString& Cod, const QString& Altro, QObject* ItemObj) {
    int at = FCombo->count();
    // The scan stops after the last item whose description collates at or before the new one, so
    // equal descriptions keep their insertion order.
    if (FSorted) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        at = 0;
        while (at < FCombo->count() && collator.compare(FCombo->itemText(at), Descr) <= 0) ++at;
    }
    // FLoading silences the selection handler while the item is inserted and the selection is put
    // back.
    FLoading = true;
    // Remembered before the insert so it can be shifted past the new item. A selection of 2 with
    // an insert at 1 becomes 3; with an insert at 5 it stays 2.
    const int selected = FCombo->currentIndex();
    FCombo->insertItem(at, Descr);
    FCombo->setItemData(at, Cod, RoleCod);
    FCombo->setItemData(at, Altro, RoleAltro);
    FCombo->setItemData(at, QVariant::fromValue(ItemObj), RoleObj);
    // Adding never selects: the first item of an empty list would be taken otherwise.
    FCombo->setCurrentIndex(selected < 0 ? -1 : (selected >= at ? selected + 1 : selected));
    FLoading = false;
    return at;
}

namespace {
// A negative index means the current item. With nothing selected this stays -1, and itemData(-1)
// gives an empty QVariant, so the accessors return empty values.
int Pick(const QComboBox* c, int index) { return index < 0 ? c->currentIndex() : index; }
} // namespace

QString TuiCB::GetCod(int index) const { return FCombo->itemData(Pick(FCombo, index), RoleCod).toString(); }
QString TuiCB::GetDescr(int index) const {
    const int i = Pick(FCombo, index);
    return i < 0 ? QString() : FCombo->itemText(i);
}
QString TuiCB::GetAltro(int index) const { return FCombo->itemData(Pick(FCombo, index), RoleAltro).toString(); }
QObject* TuiCB::GetItemObj(int index) const {
    return FCombo->itemData(Pick(FCombo, index), RoleObj).value<QObject*>();
}

int TuiCB::FindCod(const QString& Cod) const {
    for (int i = 0; i < FCombo->count(); ++i)
        if (FCombo->itemData(i, RoleCod).toString() == Cod) return i;
    return -1;
}

// Goes through setCurrentIndex, so a change saves the code and fires OnChange unless loading is in
// progress.
int TuiCB::SelCod(const QString& Cod) {
    const int i = FindCod(Cod);
    if (i >= 0) FCombo->setCurrentIndex(i);
    return i;
}

// Unlike SelCod, an unknown code sets index -1, which clears the selection.
void TuiCB::SetCod(const QString& Cod) { FCombo->setCurrentIndex(FindCod(Cod)); }

void TuiCB::Clear() { FCombo->clear(); }

QStringList TuiCB::ItemsData() const {
    QStringList out;
    // The item object is not part of the text, so items restored by SetItemsData have none.
    for (int i = 0; i < FCombo->count(); ++i) out << (QStringList{GetDescr(i), GetCod(i), GetAltro(i)}.join('\t'));
    return out;
}

void TuiCB::SetItemsData(const QStringList& items) {
    // Missing tab fields come back empty through value(). Because Add never selects, no item is
    // selected after the restore.
    const bool sorted = FSorted;
    FSorted = false;  // kept in the order they were stored
    Clear();
    for (const QString& item : items) {
        const QStringList parts = item.split('\t');
        Add(parts.value(0), parts.value(1), parts.value(2));
    }
    FSorted = sorted;
}
int TuiCB::Count() const { return FCombo->count(); }
int TuiCB::ItemIndex() const { return FCombo->currentIndex(); }
void TuiCB::SetItemIndex(int index) { FCombo->setCurrentIndex(index); }

void TuiCB::SetShowButton(bool on) {
    FShowButton = on;
    Arrange();
}

QString TuiCB::TextPrompt() const { return FCombo->placeholderText(); }
void TuiCB::SetTextPrompt(const QString& t) { FCombo->setPlaceholderText(t); }

QString TuiCB::Caption() const { return FCaption->Text(); }

void TuiCB::SetCaption(const QString& c) {
    FCaption->SetText(c);
    Arrange();
}

void TuiCB::SetCaptionPosition(TLabPosition p) {
    FCaptionPos = p;
    Arrange();
}

void TuiCB::LoadIni() {
    const auto v = Ini().Load();
    if (!v) return;
    FLoading = true;
    // A code that is not in the list leaves the selection as it was.
    SelCod(*v);
    FLoading = false;
}

bool TuiCB::SetValueText(const QString& text) {
    int i = FindCod(text);
    // Codes are tried before descriptions. If neither matches, the selection is left as it was and
    // the call still reports success.
    if (i < 0) i = FCombo->findText(text);
    if (i >= 0) FCombo->setCurrentIndex(i);
    return true;
}

void TuiCB::DropDown() { FCombo->showPopup(); }

QWidget* TuiCB::InputOwner() {
    QWidget* frame = parentWidget();
    // Applies only when the direct parent is a TRectangle whose own parent is a TwsCB; any other
    // nesting returns this control.
    if (qobject_cast<TRectangle*>(frame) && frame->parentWidget())
        if (auto* framed = qobject_cast<TwsCB*>(frame->parentWidget())) return framed;
    return this;
}

void TuiCB::Arrange() {
    // The caption and combo are placed first; the button then takes a square of the field's height
    // from the field's right end.
    ArrangeCaptioned(FCaption, FCombo, size(), FCaptionPos);
    FButton->setVisible(FShowButton);
    if (!FShowButton) return;
    const QRect field = FCombo->geometry();
    const int side = field.height();
    // For example, a 200×36 field becomes a combo 158 px wide, a 6 px gap, and a 36×36 button at x
    // + 164 with an 18 px icon.
    FCombo->setGeometry(field.adjusted(0, 0, -(side + 6), 0));
    FButton->setGeometry(field.right() - side + 1, field.top(), side, side);
    FButton->setIconSize(QSize(side / 2, side / 2));
}

void TuiCB::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    Arrange();
}
