// Rows of the bound list: templates and their re-registration, name lookups,
// values, data objects, selection, keyboard, dynamic rows and a switch in a row.
#include "ListFixture.h"
#include "support/Screenshot.h"
#include "ui/controls/UiLay.h"
#include "ui/controls/WsCheck.h"
#include "ui/kit/Animator.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Registering the same template again reuses its index 0 and changes only rows added afterwards;
// rows already made keep what they copied.
TEST(ListTemplates, AReRegisteredTemplateOnlyChangesLaterRows) {
    ListFixture f;
    auto* name = f.exA->findChild<TuiText*>("txName");
    name->SetText("prima");
    // First registration with one column, before the first row is copied.
    f.list->NewNodeModel(f.exA, 1);
    TuiListNode* before = f.list->Add(f.exA);
    // The page changes the template: another text, a new child, two columns.
    name->SetText("dopo");
    auto* extra = new TuiText(f.exA);
    extra->setObjectName("txExtra");
    EXPECT_EQ(f.list->NewNodeModel(f.exA, 2), 0);
    EXPECT_EQ(f.list->Models().size(), 1);
    TuiListNode* after = f.list->Add(f.exA);
    // The earlier row's copy was taken at Add, so it keeps the old text, lacks the new child and
    // keeps one column.
    EXPECT_EQ(before->GetsValoreName("txName"), "prima");
    EXPECT_EQ(before->FindObj("txExtra"), nullptr);
    EXPECT_EQ(before->ColQty, 1);
    EXPECT_EQ(after->GetsValoreName("txName"), "dopo");
    EXPECT_NE(after->FindObj("txExtra"), nullptr);
    EXPECT_EQ(after->ColQty, 2);
    // Registration leaves the template widget itself hidden; only copies are shown.
    EXPECT_TRUE(f.exA->isHidden());
}

// Add registers an unknown template itself (index 0, as no other is registered), makes an ntRDS
// row named after the template's object name and parents a separate copy to the scroll content.
TEST(ListTemplates, AnUnregisteredTemplateIsRegisteredOnFirstUseAndCopiesAreOwned) {
    ListFixture f;
    TuiListNode* n = f.list->Add(f.exB);
    ASSERT_TRUE(n);
    EXPECT_EQ(f.list->FindNodeModel(f.exB), 0);
    EXPECT_EQ(n->NodeType(), ntRDS);
    EXPECT_EQ(n->ModelName, "exB");
    EXPECT_EQ(n->ObjModel(), f.exB);
    EXPECT_NE(n->MainObj(), f.exB);
    EXPECT_EQ(n->MainObj()->parentWidget(), f.scroll->Content());
    // QPointer goes null when the copy is deleted, proving deleting the row also deletes its copy
    // and removes it from the list.
    QPointer<QWidget> copy = n->MainObj();
    delete n;
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(f.list->Count(), 0);
    EXPECT_EQ(f.list->Add(nullptr), nullptr);
}

// A relative-text link inside the template is redirected in the copy to the copy's own sibling,
// not the template's.
TEST(ListTemplates, RelativeTextOfACopyPointsIntoTheCopy) {
    ListFixture f;
    auto* first = f.exA->findChild<TuiText*>("txName");
    auto* second = new TuiText(f.exA);
    second->setObjectName("txSecond");
    first->SetRelativeText(second);
    TuiListNode* n = f.list->Add(f.exA);
    auto* copyFirst = qobject_cast<TuiText*>(n->FindObj("txName"));
    ASSERT_TRUE(copyFirst);
    EXPECT_EQ(copyFirst->RelativeText(), n->FindObj("txSecond"));
    EXPECT_NE(copyFirst->RelativeText(), second);
}

// AddObj wraps an existing control as an ntObj row: wrapping it again returns the same row, a row
// refuses it as a child, it moves into the scroll content and ClearNodes does not delete it.
TEST(ListRows, WrappedControlsAreNotOwnedAndNotWrappedTwice) {
    ListFixture f;
    auto* panel = new TRectangle(f.form.get());
    panel->resize(120, 40);
    TuiListNode* n = f.list->AddObj(panel);
    EXPECT_EQ(n->NodeType(), ntObj);
    EXPECT_EQ(f.list->AddObj(panel), n);
    EXPECT_EQ(n->AddObj(panel), nullptr);
    EXPECT_EQ(panel->parentWidget(), f.scroll->Content());
    f.list->ClearNodes();
    EXPECT_FALSE(QPointer<QWidget>(panel).isNull());
}

// A child's object name, the name asked of FindObj and whether it must be found.
struct FindCase {
    const char* childName;
    const char* asked;
    bool found;
};

class FindObjNames : public ::testing::TestWithParam<FindCase> {};

// The child is added to the template before Add, so the row's copy contains it; LastFindObj must
// hold the last result, nullptr included.
TEST_P(FindObjNames, FollowsTheNameRules) {
    ListFixture f;
    auto* child = new QLabel(f.exA);
    child->setObjectName(GetParam().childName);
    TuiListNode* n = f.list->Add(f.exA);
    QWidget* hit = n->FindObj(QString::fromLatin1(GetParam().asked));
    EXPECT_EQ(hit != nullptr, GetParam().found) << GetParam().childName << " / " << GetParam().asked;
    if (hit) EXPECT_EQ(hit->objectName(), GetParam().childName);
    EXPECT_EQ(n->LastFindObj, hit);
}

// From the table: lookup ignores case and also matches a name that ends with the asked one after
// the prefixes EX, row or exA, while the prefix x or a trailing 2 makes no match.
INSTANTIATE_TEST_SUITE_P(Names, FindObjNames,
                         ::testing::Values(FindCase{"lbPrezzo", "lbPrezzo", true}, FindCase{"LBPREZZO", "lbprezzo", true},
                                           FindCase{"EXlbPrezzo", "lbPrezzo", true},
                                           FindCase{"rowLbPrezzo", "lbPrezzo", true},
                                           FindCase{"exAlbPrezzo", "lbPrezzo", true},
                                           FindCase{"xlbPrezzo", "lbPrezzo", false},
                                           FindCase{"lbPrezzo2", "lbPrezzo", false}));

// SetsValoreName writes text into each kind of control: TuiText and QLabel text, QLineEdit text
// and the TwsCheck caption; a layout and a missing name are written to without effect.
TEST(ListRows, ValuesGoWhereEachKindTakesText) {
    ListFixture f;
    (new QLabel(f.exA))->setObjectName("lbPlain");
    (new QLineEdit(f.exA))->setObjectName("etEdit");
    (new TwsCheck(f.exA))->setObjectName("swCheck");
    (new TuiLay(f.exA))->setObjectName("layPanel");
    TuiListNode* n = f.list->Add(f.exA);
    n->SetsValoreName("txName", "testo");
    n->SetsValoreName("lbPlain", "etichetta");
    n->SetsValoreName("etEdit", "campo");
    n->SetsValoreName("swCheck", "opzione");
    n->SetsValoreName("layPanel", "niente");
    n->SetsValoreName("missing", "niente");
    EXPECT_EQ(n->GetsValoreName("txName"), "testo");
    EXPECT_EQ(n->GetsValoreName("lbPlain"), "etichetta");
    EXPECT_EQ(qobject_cast<QLineEdit*>(n->FindObj("etEdit"))->text(), "campo");
    EXPECT_EQ(qobject_cast<TwsCheck*>(n->FindObj("swCheck"))->Caption(), "opzione");
    // Reading gives the text of texts only, empty otherwise.
    EXPECT_EQ(n->GetsValoreName("etEdit"), "");
    EXPECT_EQ(n->GetsValoreName("missing"), "");
    EXPECT_FALSE(n->GetValore("missing").isValid());
}

// AddFromItemObj asks OnItemObjNodeCreation for the template of each data object and adds at most
// one row per object pointer.
TEST(ListRows, AddFromItemObjAddsOneRowPerObject) {
    ListFixture f;
    int data[2] = {1, 2};
    int creations = 0;
    // The handler only fills the template out-parameter; the node out-parameter is left untouched.
    f.list->OnItemObjNodeCreation = [&](QObject*, void*, QWidget*& model, TuiListNode*&) { model = f.exA; };
    f.list->OnNodeCreation = [&](QObject*, TuiListNode*, bool) { ++creations; };
    TuiListNode* a = f.list->AddFromItemObj(&data[0]);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ItemObj, &data[0]);
    // A pointer already bound to a row gives nullptr and no second OnNodeCreation call.
    EXPECT_EQ(f.list->AddFromItemObj(&data[0]), nullptr);
    EXPECT_EQ(creations, 1);
    EXPECT_TRUE(f.list->AddFromItemObj(&data[1]));
    EXPECT_EQ(f.list->Count(), 2);
    // The const void* overload finds the row by its bound object.
    EXPECT_EQ(f.list->FindNode(static_cast<const void*>(&data[1]), nullptr), f.list->Items(1));
    f.list->OnItemObjNodeCreation = nullptr;
    EXPECT_EQ(f.list->AddFromItemObj(&data[1]), nullptr);
}

// Selection is single: selecting b deselects a, and selecting the already selected row fires no
// second OnNodeSelected.
TEST(ListSelection, SelectsOnceAndPaintsWithTheListsColour) {
    ListFixture f;
    f.list->BeginUpdate();
    TuiListNode* a = f.list->Add(f.exA);
    TuiListNode* b = f.list->Add(f.exA);
    f.list->EndUpdate();
    int selected = 0, unselected = 0;
    f.list->OnNodeSelected = [&](QObject*, TuiListNode*, const QString&, QObject*, const QPointF&) { ++selected; };
    f.list->OnNodeUnselected = [&](QObject*, TuiListNode*, const QString&, QObject*, const QPointF&) { ++unselected; };
    f.list->SelectNode(a);
    // With the default colour argument the selected row is painted 0xFFFFA500.
    EXPECT_EQ(a->Color(), 0xFFFFA500u);
    f.list->SelectNode(a);
    EXPECT_EQ(selected, 1);
    // Colour 0 leaves the colours of both the newly selected and the deselected row unchanged.
    f.list->SelectNode(b, 0);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(unselected, 1);
    EXPECT_EQ(b->Color(), 0xFFFFFFFFu);  // colour 0 leaves it alone
    EXPECT_EQ(a->Color(), 0xFFFFA500u);  // deselected with colour 0: keeps its colour
    EXPECT_EQ(f.list->SelectedNode(), b);
    f.list->DeselectAll(nullptr, ListSelectedColorDefault);
    EXPECT_FALSE(b->Selected);
}

// Arrow keys walk rows depth first: Down with nothing selected picks the first row, the next Down
// enters its child, and Up with nothing selected picks the last row; Return taps the selected row.
TEST(ListSelection, ArrowKeysWalkDepthFirstAndEnterTaps) {
    ListFixture f;
    TuiListNode* a = f.list->Add(f.exA);
    TuiListNode* child = a->Add(f.exB);
    TuiListNode* b = f.list->Add(f.exA);
    f.list->KeyboardNavigate(Qt::Key_Down);
    EXPECT_EQ(f.list->SelectedNode(), a);
    f.list->KeyboardNavigate(Qt::Key_Down);
    EXPECT_EQ(f.list->SelectedNode(), child);
    f.list->KeyboardNavigate(Qt::Key_Up);
    EXPECT_EQ(f.list->SelectedNode(), a);
    f.list->DeselectAll();
    f.list->KeyboardNavigate(Qt::Key_Up);
    EXPECT_EQ(f.list->SelectedNode(), b);
    TuiListNode* tapped = nullptr;
    f.list->OnNodeTap = [&](QObject*, TuiListNode* n, const QString&, QObject*, const QPointF&) { tapped = n; };
    f.list->KeyboardNavigate(Qt::Key_Return);
    EXPECT_EQ(tapped, b);
}

// With DynamicNodeCreation only rows near the view get a widget; each creation fills txName from
// ItemID. Rows are 50 high with no gap (extent 200*50): at 0 the window -200..500 holds rows 0..9,
// at 5000 the window 4800..5500 holds rows 96..109, so 14 live, rows 0..9 are destroyed and 10+14
// = 24 were created.
TEST(ListView, DynamicRowsLiveOnlyNearTheView) {
    ListFixture f;
    f.list->DynamicNodeCreation = true;
    int created = 0, destroyed = 0;
    f.list->OnNodeCreation = [&](QObject*, TuiListNode* n, bool) {
        ++created;
        n->SetsValoreName("txName", QString::number(n->ItemID));
    };
    f.list->OnNodeDestroy = [&](QObject*, TuiListNode*, bool) { ++destroyed; };
    f.list->BeginUpdate();
    for (int i = 0; i < 200; ++i) f.list->Add(f.exA)->ItemID = i;
    f.list->EndUpdate();
    // Counts rows that currently have a widget.
    auto live = [&] {
        int n = 0;
        for (TuiListNode* r : f.list->Nodes()) n += r->MainObj() != nullptr;
        return n;
    };
    // 300 high view, 200 tolerance: rows reaching into -200..500.
    EXPECT_EQ(live(), 10);
    EXPECT_EQ(f.list->Items(9)->GetsValoreName("txName"), "9");
    EXPECT_EQ(f.list->NodesHeight(), 200 * 50);
    f.scroll->ScrollTo(QPointF(0, 5000), false);
    // The wait lets the list react to the scroll before counting.
    QTest::qWait(250);
    EXPECT_EQ(live(), 14);
    EXPECT_EQ(f.list->Items(0)->MainObj(), nullptr);
    ASSERT_TRUE(f.list->Items(100)->MainObj());
    EXPECT_EQ(f.list->Items(100)->MainObj()->geometry(), QRect(0, 5000, 400, 50));
    EXPECT_EQ(f.list->Items(100)->GetsValoreName("txName"), "100");
    EXPECT_EQ(destroyed, 10);
    EXPECT_EQ(created, 24);
}

// Visibility changes are reported once per row and per change: scrolling to 100 makes the view
// 100..400, so rows 0 and 1 leave and rows 6 and 7 enter, leaving rows reported before entering
// ones.
TEST(ListView, ChangeOfViewIsReportedOncePerChange) {
    ListFixture f;
    QList<QPair<int, bool>> changes;
    f.list->OnNodeChangeVisible = [&](QObject*, TuiListNode* n, bool v) { changes << qMakePair(n->ItemID, v); };
    f.list->BeginUpdate();
    for (int i = 0; i < 20; ++i) f.list->Add(f.exA)->ItemID = i;
    f.list->EndUpdate();
    EXPECT_EQ(changes.size(), 6);  // rows 0..5 overlap the 300 high view
    changes.clear();
    f.scroll->ScrollTo(QPointF(0, 100), false);
    QTest::qWait(250);
    EXPECT_EQ(changes, (QList<QPair<int, bool>>{{0, false}, {1, false}, {6, true}, {7, true}}));
}

// A tap on the switch's copy in a row reports the switch's name to OnNodeTap and toggles the copy
// while the template's switch stays unchecked.
TEST(ListTap, ASwitchInARowIsToggledByATap) {
    ListFixture f;
    auto* sw = new TwsCheck(f.exA);
    sw->setObjectName("swAttivo");
    sw->setGeometry(300, 10, 60, 30);
    f.exA->resize(100, 60);
    TuiListNode* row = f.list->Add(f.exA);
    QString tappedName;
    f.list->OnNodeTap = [&](QObject*, TuiListNode*, const QString& name, QObject*, const QPointF&) { tappedName = name; };
    f.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.form.get()));
    auto* copy = qobject_cast<TwsCheck*>(row->FindObj("swAttivo"));
    ASSERT_TRUE(copy);
    const QPoint p = copy->mapTo(f.form.get(), QPoint(15, 10));
    QTest::mousePress(f.form->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.form->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(tappedName, "swAttivo");
    EXPECT_TRUE(copy->isChecked());
    EXPECT_FALSE(sw->isChecked());
}

} // namespace
