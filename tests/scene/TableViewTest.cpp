#include "SceneTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/scene/TableView.h"

#include <gmock/gmock.h>

#include <optional>

using namespace engine;
using scenetest::EventLog;
using ::testing::ElementsAre;

namespace {

// Ten cells of 200 x 100 that reuse what the table gives back, made without a size: the table
// gives each the size of its slot.
struct Cells : TableViewDataSource, TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return {200, 100}; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { recycled.push_back(cell->getIdx()); }

    unsigned count = 10;
    int created = 0;
    std::vector<unsigned> touched;
    std::vector<unsigned> recycled;
};

class TableViewTest : public testsupport::RuntimeFixture {
protected:
    // Set in the constructor so that the choice is in place before RuntimeFixture::SetUp runs.
    TableViewTest() { headlessRenderer = false; }

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        scene = Scene::create();
        behind = scenetest::TouchLayer::create("behind", &log, 10, true);
        scene->addChild(behind);
        table = TableView::create(&cells, Size(200, 300));
        table->setDelegate(&cells);
        table->setVerticalFillOrder(TableViewFillOrder::TopDown);
        table->setPosition(100, 200); // the view spans x 100..300, y 200..500
        scene->addChild(table);
        // The delegate and the fill order are set before this call, so the first fill already
        // follows them.
        table->reloadData();
        Director::shared().runWithScene(scene);
        runFrames(1);
    }

    std::vector<unsigned> shownCells() const
    {
        std::vector<unsigned> shown;
        for (unsigned i = 0; i < cells.count; ++i) {
            // cellAtIndex gives null for an index without a live cell, so the list holds just the
            // cells on display.
            if (table->cellAtIndex(i)) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    void tapScene(Vec2 p)
    {
        const Vec2 v = toView(p);
        tap(v.x, v.y);
    }
    void dragScene(Vec2 from, Vec2 to, int steps = 8) { drag(toView(from), toView(to), steps); }

    Cells cells;
    EventLog log;
    Scene* scene = nullptr;
    scenetest::TouchLayer* behind = nullptr;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, FilledTopDownTheFirstCellsShowAtTheTop)
{
    // Ten cells make 1000 points, and 300 - 1000 gives the lowest offset, -700. Cell 0 takes
    // 900..1000 of the content, which lands at 200..300 in the view and at 400..500 in the scene.
    EXPECT_EQ(table->getContentSize(), Size(200, 1000));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
    EXPECT_EQ(table->minContainerOffset(), Vec2(0, -700));
    EXPECT_THAT(shownCells(), ElementsAre(0u, 1u, 2u));
    EXPECT_EQ(cells.created, 3);
    // Cell 0's top edge is the view's top edge.
    EXPECT_EQ(table->cellAtIndex(0)->worldBoundingBox(), Rect(100, 400, 200, 100));
}

TEST_F(TableViewTest, ATapReportsTheCellUnderIt)
{
    // The content's y is the scene's y - 200 + 700. The taps at 480, 210 and 350 thus fall on 980,
    // 710 and 850, in cells 0, 2 and 1.
    tapScene({150, 480});
    tapScene({150, 210});
    tapScene({150, 350});
    EXPECT_THAT(cells.touched, ElementsAre(0u, 2u, 1u));
    // The table does not swallow: the layer behind it hears the taps too.
    EXPECT_TRUE(log.contains("behind ended"));
}

// Rows cut by the view's edges answer over the part that shows and nowhere else: the rest of
// them is not drawn, and what is drawn there belongs to something else.
TEST_F(TableViewTest, ARowCutByTheViewAnswersOnlyWhereItShows)
{
    table->setContentOffset(Vec2(0, -650)); // row 0 spans y 450..550, row 3 150..250
    ASSERT_TRUE(table->cellAtIndex(0));
    ASSERT_TRUE(table->cellAtIndex(3));
    const struct {
        float y;
        std::optional<unsigned> row;
    } cases[] = {
        {475, 0u}, {525, std::nullopt}, // row 0's shown half, then its half above the view
        {225, 3u}, {175, std::nullopt}, // row 3's shown half, then its half below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        cells.touched.clear();
        tapScene({150, c.y});
        EXPECT_EQ(cells.touched.empty() ? std::nullopt : std::optional(cells.touched.front()), c.row);
    }
}

TEST_F(TableViewTest, AWobbleIsStillATapButADragNeverIs)
{
    struct Case {
        const char* name;
        float moveBy;
        // Whether the gesture should count as a tap.
        bool tap;
    };
    for (const Case& c : std::vector<Case>{
             {"wobble", 3, true}, {"just under the slop", kTableTapSlop - 1, true}, {"drag", 40, false}}) {
        SCOPED_TRACE(c.name);
        cells.touched.clear();
        // Each case starts from the top of the list, whatever the one before left behind.
        table->setContentOffset(table->minContainerOffset());
        dragScene({150, 300}, {150, 300 + c.moveBy}, 4);
        EXPECT_EQ(!cells.touched.empty(), c.tap);
        runFrames(120); // let any glide settle
    }
}

TEST_F(TableViewTest, DraggingScrollsThenGlidesToRestWithinTheEnds)
{
    dragScene({150, 250}, {150, 400}); // the finger moves up: later cells come up
    // The content follows the finger point for point: -700 + 150 = -550.
    EXPECT_NEAR(table->getContentOffset().y, -550, 1e-3);
    EXPECT_TRUE(table->isScrolling());
    runFrames(300);
    EXPECT_FALSE(table->isScrolling());
    const float y = table->getContentOffset().y;
    // Resting above -550 proves that the list glided on after the release; 0 is the far end it
    // must not pass.
    EXPECT_GT(y, -550);
    EXPECT_LE(y, 0);
    EXPECT_TRUE(cells.touched.empty());
    // Only the cells in view are alive; the others went back to the queue and were reused.
    EXPECT_LE(shownCells().size(), 4u);
    // A view of 300 points touches at most four cells of 100, two of them cut. Scrolling past more
    // than that while creating no more than five requires reuse.
    EXPECT_FALSE(cells.recycled.empty());
    EXPECT_LE(cells.created, 5);
}

TEST_F(TableViewTest, ReleasedBeyondAnEndItBouncesBack)
{
    dragScene({150, 450}, {150, 350}); // pulled down past the top of the list
    // Asks only that the content went past the end, not how far it follows the finger there.
    EXPECT_LT(table->getContentOffset().y, -700);
    runFrames(120);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
    EXPECT_FALSE(table->isScrolling());
}

TEST_F(TableViewTest, ShortContentRestsAgainstTheTop)
{
    cells.count = 2;
    table->reloadData();
    // Two cells are 200 high in a view of 300, so the offset is 300 - 200 = 100. At 0 they would
    // lie at the bottom of the view.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));
    dragScene({150, 450}, {150, 380});
    runFrames(120);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));
}

TEST_F(TableViewTest, TouchesOutsideTheViewOrOnAHiddenTableLeaveItAlone)
{
    dragScene({50, 300}, {50, 450}); // beside the view
    tapScene({150, 510});            // just above it
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
    table->setVisible(false);
    // Both gestures lie inside the view, so only the table being hidden keeps them from scrolling
    // or tapping.
    dragScene({150, 300}, {150, 450});
    tapScene({150, 300});
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
    EXPECT_TRUE(cells.touched.empty());
}

TEST_F(TableViewTest, ReloadingRecyclesEveryShownCellAndStartsAtTheTopAgain)
{
    // At -300 the view shows 300..600 of the content. Counted from the top at 1000, those are
    // cells 4, 5 and 6.
    table->setContentOffset(Vec2(0, -300));
    EXPECT_THAT(shownCells(), ElementsAre(4u, 5u, 6u));
    // The jump itself can recycle the cells shown before it; clearing here leaves only what the
    // reload gives back.
    cells.recycled.clear();
    table->reloadData();
    EXPECT_EQ(cells.recycled.size(), 3u);
    EXPECT_THAT(shownCells(), ElementsAre(0u, 1u, 2u));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
}

} // namespace
