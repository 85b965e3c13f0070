// Cloning a control tree: classes, names, properties, children and references.
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiLay.h"
#include "ui/controls/UiRect.h"
#include "ui/controls/UiText.h"
#include "ui/kit/Cloner.h"
#include "ui/kit/ClassRegistry.h"
#include "ui/kit/Effects.h"
#include "ui/kit/ScrollBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A card: rounded rectangle with a title, a description linked under it, a
// button, a plain Qt label and an edit nested in a layout.
struct CardFixture {
    // Owns the root; every other member is a child of it or of its layout and is deleted with it.
    std::unique_ptr<TuiRect> card{new TuiRect};
    TuiText* title = nullptr;
    TuiText* descr = nullptr;
    TuiBtn* button = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;

    CardFixture() {
        card->setObjectName("exCard");
        card->resize(300, 160);
        card->SetFill(0xFF336699);
        card->SetRadius(12);
        card->SetCorners(TCorners(crTopLeft | crBottomRight));
        card->SetShadow(true);
        card->SetTag(42);
        card->SetMargins(QMargins(1, 2, 3, 4));
        title = new TuiText(card.get());
        title->setObjectName("txTitle");
        title->setGeometry(10, 10, 200, 20);
        title->SetText("Mondrix");
        title->SetHorzAlign(taCenter);
        title->SetAnchors(TAnchors(akLeft | akTop | akRight));
        descr = new TuiText(card.get());
        descr->setObjectName("txDescr");
        descr->setGeometry(10, 40, 200, 20);
        descr->SetText("Gestionale");
        // Links the title to the description inside the same tree, which the reference test
        // expects to be remapped in the copy.
        title->SetRelativeText(descr);
        title->SetRelativeMargin(4);
        auto* lay = new TuiLay(card.get());
        lay->setObjectName("layBottom");
        lay->setGeometry(0, 100, 300, 60);
        lay->SetColor(0x80FFFFFF);
        button = new TuiBtn(lay);
        button->setObjectName("btAggiorna");
        button->SetBtnKind(bkRefresh);
        button->setGeometry(180, 10, 110, 40);
        label = new QLabel("plain", lay);
        label->setObjectName("lbPlain");
        label->setGeometry(10, 10, 60, 20);
        edit = new QLineEdit("typed", lay);
        edit->setObjectName("etNote");
        edit->setGeometry(80, 10, 90, 30);
        // Hidden here so the copy can be checked to keep the hidden state.
        edit->hide();
    }
};

TEST(Clone, CopiesClassesNamesPropertiesAndChildrenInOrder) {
    CardFixture f;
    // The clone is a new tree with no parent, owned by the unique_ptr.
    std::unique_ptr<QWidget> copy(CloneControl(f.card.get()));
    ASSERT_TRUE(copy);
    auto* card = qobject_cast<TuiRect*>(copy.get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), "exCard");
    EXPECT_EQ(card->size(), QSize(300, 160));
    EXPECT_EQ(card->Fill(), 0xFF336699u);
    EXPECT_EQ(card->XRadius(), 12);
    EXPECT_EQ(card->Corners(), TCorners(crTopLeft | crBottomRight));
    EXPECT_TRUE(card->Shadow());
    EXPECT_EQ(card->Tag(), 42);
    EXPECT_EQ(card->Margins(), QMargins(1, 2, 3, 4));
    EXPECT_EQ(card->parent(), nullptr);

    QStringList names;
    // ContentChildren lists the three direct children in creation order; the button, label and
    // edit sit under layBottom, not here.
    for (QWidget* c : ContentChildren(card)) names << c->objectName();
    EXPECT_EQ(names, QStringList({"txTitle", "txDescr", "layBottom"}));

    auto* title = card->findChild<TuiText*>("txTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), "Mondrix");
    EXPECT_EQ(title->HorzAlign(), taCenter);
    EXPECT_EQ(title->Anchors(), TAnchors(akLeft | akTop | akRight));
    EXPECT_EQ(title->geometry(), QRect(10, 10, 200, 20));

    auto* lay = card->findChild<TuiLay*>("layBottom");
    ASSERT_TRUE(lay);
    EXPECT_EQ(lay->Color(), 0x80FFFFFFu);
    auto* button = lay->findChild<TuiBtn*>("btAggiorna");
    ASSERT_TRUE(button);
    // The fixture set only the bkRefresh kind, yet the copy is expected to carry the "Aggiorna"
    // caption and an SVG image.
    EXPECT_EQ(button->Text(), "Aggiorna");
    EXPECT_EQ(button->BtnKind(), bkRefresh);
    EXPECT_FALSE(button->ImageSvg().isEmpty());
    auto* label = lay->findChild<QLabel*>("lbPlain");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "plain");
    auto* edit = lay->findChild<QLineEdit*>("etNote");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "typed");
    EXPECT_TRUE(edit->isHidden());
}

TEST(Clone, ReferenceInsideTheTreePointsIntoTheCopy) {
    CardFixture f;
    std::unique_ptr<QWidget> copy(CloneControl(f.card.get()));
    auto* title = copy->findChild<TuiText*>("txTitle");
    auto* descr = copy->findChild<TuiText*>("txDescr");
    ASSERT_TRUE(title && descr);
    // The copy's title points at the copy's description, not at the fixture's original.
    EXPECT_EQ(title->RelativeText(), descr);
    EXPECT_EQ(title->RelativeMargin(), 4);
}

TEST(Clone, ReferenceOutsideTheTreeKeepsTheOriginalWhileItLives) {
    auto other = std::make_unique<TuiText>();
    auto text = std::make_unique<TuiText>();
    text->SetRelativeText(other.get());
    // One written stream is read twice, and each read resolves the reference to the control
    // outside the tree again.
    const QByteArray stream = WriteControlTree(text.get());
    std::unique_ptr<QWidget> first(ReadControlTree(stream));
    EXPECT_EQ(qobject_cast<TuiText*>(first.get())->RelativeText(), other.get());
    other.reset();
    // Read after that control has been deleted, the same stream gives a null reference.
    std::unique_ptr<QWidget> second(ReadControlTree(stream));
    EXPECT_EQ(qobject_cast<TuiText*>(second.get())->RelativeText(), nullptr);
}

TEST(Clone, ScrollBoxContentIsCopiedIntoTheCopysContent) {
    auto box = std::make_unique<TScrollBox>();
    auto* inner = new TuiText(box->Content());
    inner->setObjectName("txInner");
    std::unique_ptr<QWidget> copy(CloneControl(box.get()));
    auto* boxCopy = qobject_cast<TScrollBox*>(copy.get());
    ASSERT_TRUE(boxCopy);
    auto* innerCopy = boxCopy->findChild<TuiText*>("txInner");
    ASSERT_TRUE(innerCopy);
    // The child lands in the copy's content area, which holds exactly one child, so it is not
    // added twice.
    EXPECT_EQ(innerCopy->parentWidget(), boxCopy->Content());
    EXPECT_EQ(boxCopy->Content()->children().size(), 1);
}

TEST(Clone, OpacityAndInversionTravelWithTheCopy) {
    auto rect = std::make_unique<TRectangle>();
    SetOpacity(rect.get(), 0.5);
    SetInvertEffect(rect.get(), true);
    std::unique_ptr<QWidget> copy(CloneControl(rect.get()));
    // Both the opacity and the invert flag of the effect stack are found on the copy.
    EXPECT_DOUBLE_EQ(OpacityOf(copy.get()), 0.5);
    ASSERT_TRUE(StackOf(copy.get()));
    EXPECT_TRUE(StackOf(copy.get())->Invert());
}

TEST(Clone, ABoxLayoutIsRebuiltWithItsStretchesAndAlignments) {
    auto row = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(row.get());
    layout->setContentsMargins(4, 5, 6, 7);
    layout->setSpacing(3);
    auto* left = new QLabel("L", row.get());
    left->setObjectName("left");
    auto* right = new QLabel("R", row.get());
    right->setObjectName("right");
    // right is added first with stretch 2 and top alignment, then a stretch of 1, then left,
    // although left was created first.
    layout->addWidget(right, 2, Qt::AlignTop);  // layout order differs from child order
    layout->addStretch(1);
    layout->addWidget(left);
    std::unique_ptr<QWidget> copy(CloneControl(row.get()));
    ASSERT_TRUE(copy);
    auto* box = qobject_cast<QBoxLayout*>(copy->layout());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(box->contentsMargins(), QMargins(4, 5, 6, 7));
    EXPECT_EQ(box->spacing(), 3);
    ASSERT_EQ(box->count(), 3);
    // The copy follows layout order, right, stretch, left, not the order in which the labels were
    // created.
    EXPECT_EQ(box->itemAt(0)->widget(), copy->findChild<QLabel*>("right"));
    EXPECT_EQ(box->stretch(0), 2);
    EXPECT_EQ(box->itemAt(0)->alignment(), Qt::AlignTop);
    EXPECT_TRUE(box->itemAt(1)->spacerItem());
    EXPECT_EQ(box->stretch(1), 1);
    EXPECT_EQ(box->itemAt(2)->widget(), copy->findChild<QLabel*>("left"));
}

TEST(Clone, DamagedOrUnknownStreamsGiveNothing) {
    CardFixture f;
    QByteArray stream = WriteControlTree(f.card.get());
    // A stream cut in half, arbitrary bytes and an empty array each give nullptr.
    EXPECT_EQ(ReadControlTree(stream.left(stream.size() / 2)), nullptr);
    EXPECT_EQ(ReadControlTree(QByteArray("garbage")), nullptr);
    EXPECT_EQ(ReadControlTree(QByteArray()), nullptr);
}

TEST(Registry, CreatesRegisteredAndInvokableClassesByName) {
    std::unique_ptr<QObject> label(CreateControl("QLabel"));
    EXPECT_TRUE(qobject_cast<QLabel*>(label.get()));
    // An unknown class name gives nullptr instead of an object.
    EXPECT_EQ(CreateControl("TNoSuchClass"), nullptr);
    // Registering TuiLay's meta-object lets CreateControl make it by name.
    RegisterInvokableClass(&TuiLay::staticMetaObject);
    std::unique_ptr<QObject> lay(CreateControl("TuiLay"));
    EXPECT_TRUE(qobject_cast<TuiLay*>(lay.get()));
}

} // namespace
