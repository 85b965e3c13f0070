// The layout routine of the bound list, as tables of cases.
#include "ListFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One row to add in a layout case; parent must index an earlier row, because the loop looks it up
// in nodes while rows are still being added.
struct RowSpec {
    int model = 0;       // 0: exA (100 x 50), 1: exB (100 x 30)
    int height = 0;      // control height after adding (0 = template's)
    int parent = -1;     // index of the parent row, -1 for a top-level row
    // Applied with SetHidden after every row exists; the row's expected rectangle is not checked.
    bool hidden = false;
    // Marked Outside and moved to (7,7); the expected QRect(7,7,100,50) shows layout leaves such a
    // row where it was put, at template size.
    bool outside = false;
    // Applied with SetVisible(false) after every row exists; its expected rectangle is not checked
    // either.
    bool invisible = false;
    bool newLine = false;
};

// One table entry: list settings, the column counts for the two templates, the rows to add and the
// geometry and extent expected after EndUpdate.
struct LayoutCase {
    const char* name;
    // Also picks the fixture size: 400x200 for horizontal, 400x300 for vertical, so horizontal
    // rows expect a height of 200.
    TScrollDirections dir = sdVertical;
    // Column counts passed to NewNodeModel for exA and exB; the "as many columns as fit" case
    // passes 0 for exA.
    int colsA = 1, colsB = 1;
    qreal grid = 10, gridChild = 0, childMargin = 0, gridStart = 0;
    bool compact = true;
    bool belowA = false;
    qreal belowHeight = 0;
    std::vector<RowSpec> rows;
    // Must hold one entry per row (asserted before the check); entries of hidden or invisible rows
    // are placeholders.
    std::vector<QRect> expected;  // control geometry of each row, in row order
    // Compared exactly with NodesHeight(); for horizontal cases it is the extent along x.
    qreal nodesHeight;
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Builds a fresh list per case, adds all rows inside one BeginUpdate/EndUpdate batch and checks
// each placed row and the total extent.
TEST_P(LayoutTable, PlacesEveryRow) {
    const LayoutCase& c = GetParam();
    ListFixture f(c.dir == sdHorizontal ? QSize(400, 200) : QSize(400, 300), c.dir);
    f.list->GridSize = c.grid;
    f.list->GridSizeChild = c.gridChild;
    f.list->ChildMargin = c.childMargin;
    f.list->GridStart = c.gridStart;
    f.list->CompactColumns = c.compact;
    // exA is registered first, with its column count and the below-children settings of the case;
    // exB second with only its column count.
    f.list->NewNodeModel(f.exA, c.colsA, c.belowA, c.belowHeight, 0);
    f.list->NewNodeModel(f.exB, c.colsB);
    std::vector<TuiListNode*> nodes;
    f.list->BeginUpdate();
    for (const RowSpec& r : c.rows) {
        QWidget* model = r.model == 0 ? static_cast<QWidget*>(f.exA) : f.exB;
        // Children go through the parent node's Add, so they are laid out under that parent rather
        // than as top-level rows.
        TuiListNode* n = r.parent < 0 ? f.list->Add(model) : nodes[r.parent]->Add(model);
        // 0 keeps the height the copy takes from its template.
        if (r.height) n->MainObj()->resize(n->MainObj()->width(), r.height);
        n->NewLine = r.newLine;
        if (r.outside) {
            n->Outside = true;
            n->MainObj()->move(7, 7);
        }
        nodes.push_back(n);
    }
    // Flags are set still inside the update batch, so the single layout at EndUpdate sees them.
    for (size_t i = 0; i < c.rows.size(); ++i) {
        if (c.rows[i].hidden) nodes[i]->SetHidden(true);
        if (c.rows[i].invisible) nodes[i]->SetVisible(false);
    }
    f.list->EndUpdate();
    // Guards the indexing of expected in the loop below.
    ASSERT_EQ(nodes.size(), c.expected.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Rows that are hidden or not visible take no room, so their geometry is not checked.
        if (!nodes[i]->Visible() || nodes[i]->Hidden()) continue;
        EXPECT_EQ(f.Geo(nodes[i]), c.expected[i]) << c.name << ", row " << i;
    }
    EXPECT_EQ(f.list->NodesHeight(), c.nodesHeight) << c.name;
}

// Worked numbers from the table: with two columns of 400 wide and grid 10, each column is
// (400-10)/2 = 195 and the second starts at 205. Compacted, row 3 goes under the shorter right row
// (20 high) at y 30, giving an extent of 30+50+10 = 90; without compaction row 2 starts below the
// taller row of the line at 60. With gridChild 5 and childMargin 20, children start at x 20 with
// width 380 and sit 5 apart (50, 85).
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTable,
    ::testing::Values(
        LayoutCase{.name = "one column",
                   .rows = {{}, {}, {}},
                   .expected = {QRect(0, 0, 400, 50), QRect(0, 60, 400, 50), QRect(0, 120, 400, 50)},
                   .nodesHeight = 180},
        LayoutCase{.name = "two columns compacted",
                   .colsA = 2,
                   .rows = {{.height = 50}, {.height = 20}, {.height = 50}, {.height = 50}},
                   .expected = {QRect(0, 0, 195, 50), QRect(205, 0, 195, 20), QRect(0, 60, 195, 50),
                                QRect(205, 30, 195, 50)},
                   .nodesHeight = 90},
        LayoutCase{.name = "two columns without compaction",
                   .colsA = 2,
                   .compact = false,
                   .rows = {{.height = 20}, {.height = 50}, {.height = 50}},
                   .expected = {QRect(0, 0, 195, 20), QRect(205, 0, 195, 50), QRect(0, 60, 195, 50)},
                   .nodesHeight = 120},
        LayoutCase{.name = "another template ends the line",
                   .colsA = 2, .colsB = 2,
                   .rows = {{}, {.model = 1}, {.model = 1}},
                   .expected = {QRect(0, 0, 195, 50), QRect(0, 60, 195, 30), QRect(205, 60, 195, 30)},
                   .nodesHeight = 100},
        LayoutCase{.name = "as many columns as fit",
                   .colsA = 0,
                   .rows = {{}, {}, {}, {}, {}},
                   .expected = {QRect(0, 0, 93, 50), QRect(103, 0, 93, 50), QRect(205, 0, 93, 50),
                                QRect(308, 0, 93, 50), QRect(0, 60, 93, 50)},
                   .nodesHeight = 120},
        LayoutCase{.name = "new line ends a line early",
                   .colsA = 2,
                   .rows = {{.newLine = true}, {}, {}},
                   .expected = {QRect(0, 0, 195, 50), QRect(0, 60, 195, 50), QRect(205, 60, 195, 50)},
                   .nodesHeight = 120},
        LayoutCase{.name = "hidden invisible and outside rows take no room",
                   .rows = {{}, {.hidden = true}, {.outside = true}, {.invisible = true}, {}},
                   .expected = {QRect(0, 0, 400, 50), QRect(), QRect(7, 7, 100, 50), QRect(), QRect(0, 60, 400, 50)},
                   .nodesHeight = 120},
        LayoutCase{.name = "child rows indented below their parent",
                   .gridChild = 5, .childMargin = 20,
                   .rows = {{}, {.model = 1, .parent = 0}, {.model = 1, .parent = 0}, {}},
                   .expected = {QRect(0, 0, 400, 50), QRect(20, 50, 380, 30), QRect(20, 85, 380, 30),
                                QRect(0, 125, 400, 50)},
                   .nodesHeight = 185},
        LayoutCase{.name = "main row stretched around its children",
                   .belowA = true, .belowHeight = 8,
                   .rows = {{}, {.model = 1, .parent = 0}, {.model = 1, .parent = 0}},
                   .expected = {QRect(0, 0, 400, 118), QRect(0, 50, 400, 30), QRect(0, 80, 400, 30)},
                   .nodesHeight = 128},
        LayoutCase{.name = "horizontal strip",
                   .dir = sdHorizontal, .grid = 20, .gridStart = 20,
                   .rows = {{}, {}},
                   .expected = {QRect(20, 0, 100, 200), QRect(140, 0, 100, 200)},
                   .nodesHeight = 240},
        LayoutCase{.name = "horizontal two rows per column",
                   .dir = sdHorizontal, .colsA = 2, .grid = 10,
                   .rows = {{}, {}, {}},
                   .expected = {QRect(0, 0, 100, 95), QRect(0, 105, 100, 95), QRect(110, 0, 100, 95)},
                   .nodesHeight = 220}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so each other character of the
        // case name becomes '_', e.g. "one column" gives "one_column".
        std::string n = info.param.name;
        // The cast keeps isalnum away from negative char values, which it does not accept.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// An empty list reports zero extent; after scrolling 20 rows down to 400, ClearNodes must both
// empty the list and return the viewport to the origin.
TEST(ListLayout, EmptyListHasNoExtentAndClearingReturnsToTheStart) {
    ListFixture f;
    f.list->NodeAlign(0);
    EXPECT_EQ(f.list->NodesHeight(), 0);
    f.list->BeginUpdate();
    for (int i = 0; i < 20; ++i) f.list->Add(f.exA);
    f.list->EndUpdate();
    f.scroll->ScrollTo(QPointF(0, 400), false);
    EXPECT_EQ(f.scroll->ViewportPosition().y(), 400);
    f.list->ClearNodes();
    EXPECT_EQ(f.list->Count(), 0);
    EXPECT_EQ(f.scroll->ViewportPosition(), QPointF(0, 0));
}

TEST(ListLayout, TopDownRowsHugTheBottomEdge) {
    ListFixture f;
    f.list->TopDown = true;
    f.list->BeginUpdate();
    std::vector<TuiListNode*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(f.list->Add(f.exA));
    f.list->EndUpdate();
    // With TopDown the three rows are stacked against the bottom of the 300 high view, so the
    // first starts at 150.
    EXPECT_EQ(rows[0]->MainObj()->y(), 150);
    // bottom() is the last pixel row, so +1 gives the edge that must meet the view's bottom at
    // 300.
    EXPECT_EQ(rows[2]->MainObj()->geometry().bottom() + 1, 300);
}

// next first sits at 110 = 50 (exA) + 30 + 30 (two exB rows).
TEST(ListLayout, CollapsingFoldsTheWholeSubtreeAway) {
    ListFixture f;
    TuiListNode* top = f.list->Add(f.exA);
    TuiListNode* child = top->Add(f.exB);
    TuiListNode* grandChild = child->Add(f.exB);
    TuiListNode* next = f.list->Add(f.exA);
    EXPECT_EQ(next->MainObj()->y(), 110);
    top->Collapse(false);
    // Collapse sets Hidden only on the direct child; the grandchild keeps its flag but its widget
    // is hidden, and next moves up to 50.
    EXPECT_TRUE(child->Hidden());
    EXPECT_FALSE(grandChild->Hidden());
    EXPECT_TRUE(grandChild->MainObj()->isHidden());
    EXPECT_EQ(next->MainObj()->y(), 50);
    top->Expand(false);
    EXPECT_FALSE(grandChild->MainObj()->isHidden());
    EXPECT_EQ(next->MainObj()->y(), 110);
}

} // namespace
