// Swipes as the paged screens see them: 30 points of horizontal travel make a swipe, 29.9 do
// not, and vertical travel never counts.
#include "ShellFixture.h"

#include "app/GestureLayer.h"

#include <cmath>

namespace {

// A paged screen in miniature: it registers for single touches and hands them to the base.
class PagedLayer : public GestureLayer {
public:
    bool init() override
    {
        if (!GestureLayer::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override
    {
        engine::TouchDispatcher::shared().addTargetedDelegate(this, -129, true);
    }
    bool onTouchBegan(engine::Touch* touch) override { return GestureLayer::onTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override
    {
        GestureLayer::onTouchEnded(touch);
        directions.push_back(getDirection());
    }
    std::vector<int> directions;
};

} // namespace

using GestureLayerTest = shelltest::ShellFixture;

TEST_F(GestureLayerTest, ThirtyPointsAcrossMakeASwipe)
{
    PagedLayer* layer = engine::createWithInit<PagedLayer>();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    EXPECT_EQ(layer->getOpacity(), 0) << "the base is invisible";

    const struct {
        engine::Vec2 from, to; // view coordinates
        int direction;
    } cases[] = {
        {{300, 500}, {270.1f, 500}, GestureLayer::kNoSwipe}, {{300, 500}, {270, 500}, GestureLayer::kSwipeLeft},
        {{300, 500}, {330, 500}, GestureLayer::kSwipeRight}, {{300, 500}, {329.9f, 500}, GestureLayer::kNoSwipe},
        {{300, 100}, {329, 900}, GestureLayer::kNoSwipe}, // far, but up and down
        {{500, 900}, {20, 100}, GestureLayer::kSwipeLeft},   {{300, 500}, {300, 500}, GestureLayer::kNoSwipe}, // a tap
    };
    for (const auto& c : cases) {
        drag(c.from, c.to, 4);
        runFrames(1);
    }
    ASSERT_EQ(layer->directions.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(layer->directions[i], cases[i].direction) << "from " << cases[i].from.x << " to " << cases[i].to.x;
    }
    // Points are kept in drawing coordinates, origin bottom-left.
    EXPECT_EQ(layer->getStartPoint(), engine::Vec2(300, 460));
    EXPECT_EQ(layer->getEndPoint(), engine::Vec2(300, 460));
}

TEST(GestureDirection, TruncatedTravelDecides)
{
    EXPECT_EQ(GestureLayer::directionOf(-29.99f), GestureLayer::kNoSwipe);
    EXPECT_EQ(GestureLayer::directionOf(-30), GestureLayer::kSwipeLeft);
    EXPECT_EQ(GestureLayer::directionOf(30.5f), GestureLayer::kSwipeRight);
    EXPECT_EQ(GestureLayer::directionOf(0), GestureLayer::kNoSwipe);
    EXPECT_EQ(GestureLayer::directionOf(std::nanf("")), GestureLayer::kNoSwipe);
    EXPECT_EQ(GestureLayer::directionOf(1e30f), GestureLayer::kSwipeRight);
}
