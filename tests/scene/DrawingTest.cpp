/*
 * Draws small scenes and checks single pixels, so draw order, clipping, tinting and blending are
 * judged by what reaches the window. The fixture runs an empty scene; a test adds nodes to it and
 * probes points through at(), which draws one frame on its first call and answers later calls from
 * the stored pixels. After a change to the scene, redraw() has to come before the next probe, or
 * the old picture is read again.
 */
#include "support/RuntimeFixture.h"

#include "platform/director/TransitionCrossFade.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TableView.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;

namespace {

struct Rgb {
    // Ints rather than bytes: a stream writes a byte as a character, and a failed check should
    // show numbers.
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Small frames drawn through the headless renderer, read back pixel by pixel.
class DrawingTest : public testsupport::RuntimeFixture {
protected:
    DrawingTest()
    {
        // Set in the constructor, which GoogleTest runs before SetUp(). The arithmetic in at() has
        // 64 and 48 written into it, so a new size must be changed there too.
        windowSize = {64, 48};
        drawFrames = true;
    }

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene);
    }

    // The colour at window point (x, y), y up, after drawing one frame.
    Rgb at(int x, int y)
    {
        if (!drawn_) {
            runFrames(1);
            drawn_ = true;
            EXPECT_TRUE(renderer()->readFrame(frame_));
        }
        // Rows are stored from the top, four bytes a pixel, so y is flipped: (5, 5) lies in row 42
        // and starts at byte (42 * 64 + 5) * 4 = 10772. The point must lie inside the window;
        // nothing checks it here.
        const std::size_t i = (std::size_t(47 - y) * 64 + std::size_t(x)) * 4;
        return {frame_[i], frame_[i + 1], frame_[i + 2]};
    }
    void redraw() { drawn_ = false; }

    Scene* scene = nullptr;

private:
    bool drawn_ = false;
    std::vector<std::uint8_t> frame_;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST_F(DrawingTest, ChildrenOfNegativeZDrawUnderTheirParent)
{
    LayerColor* parent = LayerColor::create({255, 0, 0, 255}, 20, 20);
    LayerColor* under = LayerColor::create({0, 255, 0, 255}, 40, 10);
    LayerColor* over = LayerColor::create({0, 0, 255, 255}, 10, 40);
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    scene->addChild(parent);
    EXPECT_EQ(at(5, 5), kBlue); // over everything
    EXPECT_EQ(at(5, 30), kBlue);
    EXPECT_EQ(at(15, 5), kRed);   // the parent covers the child below it
    EXPECT_EQ(at(30, 5), kGreen); // the child below shows where the parent is not
    EXPECT_EQ(at(50, 30), kBlack);
}

TEST_F(DrawingTest, AClippingNodeCutsItsChildrenToItsRectangle)
{
    // The rectangle is in the node's own coordinates, so it covers 20 to 30 on both axes of the
    // window. The child reaches far beyond x 35, which is black only because of the cut.
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 10, 10));
    clip->setPosition(20, 20);
    clip->addChild(LayerColor::create({255, 0, 0, 255}, 64, 48));
    scene->addChild(clip);
    EXPECT_EQ(at(25, 25), kRed);
    EXPECT_EQ(at(35, 25), kBlack);
    EXPECT_EQ(at(25, 15), kBlack);
}

TEST_F(DrawingTest, ATableViewDrawsOnlyInsideItsView)
{
    struct Cells : TableViewDataSource {
        Size cellSizeForTable(TableView*) override { return {20, 30}; }
        unsigned numberOfCellsInTableView(TableView*) override { return 3; }
        TableViewCell* tableCellAtIndex(TableView* table, unsigned) override
        {
            TableViewCell* cell = TableViewCell::create();
            cell->addChild(LayerColor::create({0, 255, 0, 255}, 20, 30));
            return cell;
        }
    } cells;
    // The view covers 10 to 30 on both axes, while three cells of 30 make a list 90 high.
    TableView* table = TableView::create(&cells, Size(20, 20));
    table->setPosition(10, 10);
    table->setVerticalFillOrder(TableViewFillOrder::TopDown);
    table->reloadData();
    scene->addChild(table);
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_EQ(at(15, 35), kBlack); // the rest of the list is cut off above the view
    EXPECT_EQ(at(15, 5), kBlack);  // and below it
}

TEST_F(DrawingTest, ASpriteIsTintedByItsColour)
{
    // White takes on the tint unchanged, so the expected colour is exactly red.
    writePicture("white.png", 8, 8, {255, 255, 255, 255});
    Sprite* sprite = Sprite::create("white.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(10, 10);
    sprite->setColor({255, 0, 0});
    scene->addChild(sprite);
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(20, 10), kBlack);
}

TEST_F(DrawingTest, AProgressBarShowsItsShareFromTheMidpoint)
{
    writePicture("bar.png", 40, 10, {0, 0, 255, 255});
    ProgressBar* bar = ProgressBar::create(Sprite::create("bar.png"));
    bar->setAnchorPoint({0, 0});
    bar->setPosition(10, 10);
    // The bar spans x 10 to 50. With the midpoint at its left end and a change rate along x only,
    // 50 percent fills 10 to 30 at full height: 28 is blue, 32 is not.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    scene->addChild(bar);
    EXPECT_EQ(at(12, 15), kBlue);
    EXPECT_EQ(at(28, 15), kBlue);
    EXPECT_EQ(at(32, 15), kBlack);

    bar->setMidpoint({1, 0.5f}); // from the right
    redraw();
    EXPECT_EQ(at(12, 15), kBlack);
    EXPECT_EQ(at(48, 15), kBlue);
    // Values above the range are clamped, not refused.
    bar->setPercentage(250);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(DrawingTest, ARenderTexturePicturesNodesAsTheyAppearInTheWindowAndShowsThemUpright)
{
    LayerColor* bottom = LayerColor::create({255, 0, 0, 255}, 64, 10);
    scene->addChild(bottom);
    runFrames(1);
    RenderTexture* picture = RenderTexture::create(64, 48);
    // What is visited between beginWithClear() and end() goes into the picture instead of the
    // window.
    picture->beginWithClear({0, 0, 0, 255});
    bottom->visit();
    picture->end();
    EXPECT_TRUE(picture->saveToFile("picture.jpg"));
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "picture.jpg"));

    // Shown over the scene, one pixel up: the red band is still at the bottom.
    bottom->setVisible(false);
    Sprite* shown = picture->getSprite();
    // A node has one parent at a time, so the sprite is detached before the scene takes it. A
    // picture shown upside down would put the band at the top and turn (30, 5) black.
    shown->removeFromParentAndCleanup(false);
    shown->setPosition(0, 1);
    scene->addChild(shown);
    redraw();
    EXPECT_EQ(at(30, 5), kRed);
    EXPECT_EQ(at(30, 30), kBlack);
}

TEST_F(DrawingTest, ACrossFadeBlendsPicturesOfBothScenes)
{
    scene->addChild(LayerColor::create({255, 0, 0, 255}));
    runFrames(1);
    Scene* next = Scene::create();
    next->addChild(LayerColor::create({0, 0, 255, 255}));
    Director::shared().replaceScene(TransitionCrossFade::create(1.0f, next));
    // Thirty frames come close to half of the one-second fade, where each scene gives about half
    // of its 255. The tolerance of 12 absorbs a small offset in time, such as the extra frame that
    // at() runs.
    runFrames(30);
    redraw();
    const Rgb middle = at(30, 30);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
    // Seventy frames in all go past the end, after which the new scene itself must be running, not
    // the transition.
    runFrames(40);
    redraw();
    EXPECT_EQ(at(30, 30), kBlue);
    EXPECT_EQ(Director::shared().getRunningScene(), next);
}

} // namespace
